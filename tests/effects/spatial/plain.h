// For plain computations of an effect, one pixel at a time.
#pragma once

#include <ozve/effects/spatial.h>

#include <cmath>

#include "effects/core/vocabulary/context.h"
#include "filters/toolkit/colour_space.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {

// Wider than one run of pixels, and odd both ways.
inline Picture widePicture(MPixelFormat format) { return testPicture(format, 263, 15); }

// A picture whose edges are repeated for ever.
struct Endless {
    const Picture& picture;

    Rgb operator()(int x, int y) const {
        return pixelAt(picture, clampTo(x, 0, picture.width() - 1), clampTo(y, 0, picture.height() - 1));
    }

    Rgb sumAround(int x, int y, int radius) const {
        Rgb sum{};
        for (int i = 0, side = 2 * radius + 1; i < side * side; ++i) {
            sum = sum + (*this)(x - radius + i % side, y - radius + i / side);
        }
        return sum;
    }

    // Twice the steeper diagonal gradient of each channel.
    Rgb edgeAt(int x, int y) const {
        const auto p = [&](int i) { return (*this)(x - 1 + i % 3, y - 1 + i / 3); };
        return perChannel([](int a, int b) { return 2 * std::max(std::abs(a), std::abs(b)); },
                          p(5) + p(7) + p(8) - p(0) - p(1) - p(3), p(3) + p(6) + p(7) - p(1) - p(2) - p(5));
    }
};

inline void put(Picture& picture, int x, int y, Rgb samples) { picture.set(x, y, {samples.r, samples.g, samples.b}); }

// A picture like `source`, set in reading order: of the pixels that share chroma, the last gives it its value.
inline Picture computed(const Picture& source, const std::function<Rgb(int x, int y)>& samplesAt) {
    Picture result = source;
    for (int i = 0; i < source.width() * source.height(); ++i) {
        put(result, i % source.width(), i / source.width(), samplesAt(i % source.width(), i / source.width()));
    }
    return result;
}

inline Rgb withLuma(Rgb samples, int luma) { return {luma, samples.g, samples.b}; }

inline Window windowOf(EffectId id, const ParamBlock& params, const Picture& like) {
    return EffectInstance(id, params, like).handle()[0]->window;
}

}  // namespace ozve::test

// Expects a built-in filter to make of `source` what a function of (x, y) gives. Generated code has tests of its own.
#define EXPECT_COMPUTES(id, params, source, ...)                                                \
    EXPECT_TRUE(samePixels(renderedBuiltIn(id, params, source), computed(source, __VA_ARGS__))) \
        << "in format 0x" << std::hex << (source).format()
