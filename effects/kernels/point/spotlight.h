#pragma once

#include "effects/core/vocabulary/band.h"
#include "effects/kernels/point/circle.h"

namespace ozve::point {

// Dims the picture to 5/16, and lights a disc of it again: 4.5 times at the centre, falling with the squared distance.
struct Spotlight {
    // The share of the squared radius, in 16 bits, at which the light has fallen to nothing: 1 - 1 / 4.5.
    static constexpr int kEdge = 50973;

    Circle circle;
    int spotShift;  // brings the squared radius down to 1024 or less
    int spotScale;  // takes a squared distance, so shifted, to its share

    ZVEResult prepare(const EffectCtx& ctx);
    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::point
