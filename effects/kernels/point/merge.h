#pragma once

#include "effects/core/vocabulary/band.h"

namespace ozve::point {

// Blends the picture towards a layer or a fill colour, and less so where a mask is bright.
struct MergeFillColor {
    // Without a mask the weight is strength * kWeight, in 16 bits of fraction. With one it is
    // strength * kMaskedWeight * (255 - mask), in 21.
    static constexpr int kWeight = 648;
    static constexpr int kMaskedWeight = 81;

    int strength;   // 1 to 100
    Rgb fillColor;  // as the image's own samples: Y, U, V unless it is RGB

    ZVEResult prepare(EffectCtx& ctx);
    ZVEResult process(const Band& band) const;
    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::point
