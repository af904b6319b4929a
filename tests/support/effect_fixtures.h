// Pictures to run effects on, and short ways to run them.
#pragma once

#include <gtest/gtest.h>

#include "effects/core/vocabulary/texture.h"
#include "image/rect.h"
#include "presets/effect_instance.h"
#include "tests/support/guarded_memory.h"

namespace ozve {

std::ostream& operator<<(std::ostream& out, const Rgb& pixel);
std::ostream& operator<<(std::ostream& out, const Yuv& pixel);

}  // namespace ozve

std::ostream& operator<<(std::ostream& out, const MRect& rect);

namespace ozve::test {

using presets::EffectInstance;
using presets::ParamBlock;
using presets::Picture;

// Zeroed, with each plane against a guard page.
Picture blankPicture(MPixelFormat format, int width, int height, int padding = 0, Guard guard = Guard::After);

// Ramps, noise, flat patches and the extremes, with a fourth byte that varies. The checksum file depends on it.
Picture testPicture(MPixelFormat format, int width, int height, int padding = 0, Guard guard = Guard::After);

// Of the format's own samples: R, G, B, or Y, U, V.
Picture flatPicture(MPixelFormat format, int width, int height, Rgb samples);

inline Rgb pixelAt(const Picture& picture, int x, int y) {
    const auto [first, second, third] = picture.at(x, y);
    return {first, second, third};
}

// The whole picture through an instance. Any error fails the test.
Picture rendered(const EffectInstance& instance, const Picture& source);
Picture rendered(EffectId id, const ParamBlock& params, const Picture& source);

// For the tests of a built-in filter whose generated code differs by design: takes that code from every step, so that
// ARM runs the filter too.
const EffectInstance& builtIn(const EffectInstance& instance);
Picture renderedBuiltIn(EffectId id, const ParamBlock& params, const Picture& source);

// What an effect makes of one colour, in the middle of a flat picture.
Rgb effectOn(EffectId id, const ParamBlock& params, Rgb samples, MPixelFormat format = MPF_RGB24);

// Repaints a decoded texture, so that a look can be checked on a flat or a coordinate-coded one.
void repaintTexture(const EffectInstance& instance, int slot, const std::function<Texel(int x, int y)>& texelAt);
void fillTexture(const EffectInstance& instance, int slot, Texel texel);

// Compares the samples of two pictures of any formats, and says where they first differ.
testing::AssertionResult samePixels(const Picture& actual, const Picture& expected, const MRect& rect);
testing::AssertionResult samePixels(const Picture& actual, const Picture& expected);

// Compares two pictures of one format byte for byte, padding included.
testing::AssertionResult sameBytes(const Picture& actual, const Picture& expected);

}  // namespace ozve::test
