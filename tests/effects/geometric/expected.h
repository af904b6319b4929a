#pragma once

#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/geometric/shared_steps.h"
#include "filters/toolkit/stages/lanes.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {

// Whether every pixel of a picture is what a plain computation says.
inline testing::AssertionResult everyPixelIs(const Picture& actual,
                                             const std::function<Rgb(int x, int y)>& expectedAt) {
    Picture expected = actual;
    expected.paint([&](int x, int y) {
        const Rgb pixel = expectedAt(x, y);
        return Picture::Samples{pixel.r, pixel.g, pixel.b};
    });
    return samePixels(actual, expected);
}

inline Texture textureOf(const EffectInstance& instance, int slot) { return instance.handle()[0]->resources[slot]; }

// The nearest texel, with the texture stretched over a picture.
inline Texel texelUnder(const Texture& texture, const Picture& picture, int x, int y) {
    return texture.at(x * texture.width / picture.width(), y * texture.height / picture.height());
}

}  // namespace ozve::test
