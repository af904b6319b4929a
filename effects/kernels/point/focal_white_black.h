#pragma once

#include "effects/core/vocabulary/band.h"
#include "effects/kernels/point/circle.h"

namespace ozve::point {

// Keeps the colour within half a circle's radius, and drains it to a light grey by the full radius.
struct FocalWhiteBlack {
    // Between the two, the factor for pullToBrightest is (squared distance * slope >> 10) - kThird.
    static constexpr int kThird = 21845;

    Circle circle;
    int slope;

    ZVEResult prepare(const EffectCtx& ctx);
    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::point
