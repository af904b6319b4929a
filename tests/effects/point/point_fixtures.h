#pragma once

#include <ozve/effects/point.h>

#include "image/rect.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {

inline ZVEResult creation(EffectId id, const ParamBlock& params, MPixelFormat format = MPF_RGB24) {
    return EffectInstance(id, params, blankPicture(format, 4, 4)).created();
}

// A picture with every pixel of `source` put through a function.
inline Picture mapped(const Picture& source, const std::function<Rgb(Rgb, int x, int y)>& function) {
    Picture result = source;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const Rgb p = function(pixelAt(source, x, y), x, y);
            result.set(x, y, {p.r, p.g, p.b});
        }
    }
    return result;
}

// Every colour whose channels are multiples of 15: all the ties, and every sector of hue.
inline Picture colourCube() {
    constexpr int kSteps = 18;
    return mapped(blankPicture(MPF_RGB24, kSteps * kSteps, kSteps), [](Rgb, int x, int y) {
        return Rgb{x / kSteps, x % kSteps, y} * 15;
    });
}

}  // namespace ozve::test
