#pragma once

#include "effects/core/vocabulary/band.h"

namespace ozve::point {

// A darkened monochrome in cold blue.
struct MoonLight {
    static constexpr int kDarkening = 35;
    static constexpr Rgb kTint{-24, 6, 34};
    static constexpr int kTintU = 147, kTintV = 110;

    ZVEResult prepare(EffectCtx& ctx);
    ZVEResult process(const Band& band) const;
    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::point
