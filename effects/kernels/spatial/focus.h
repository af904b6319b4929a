#pragma once

#include "effects/kernels/spatial/loops.h"

namespace ozve::spatial {

// A sharp disc, and around it three rings of ever more sideways blur.
struct Focus {
    static constexpr int kWidestReach = 4;

    int centreX, centreY;

    // Up to the first of these squared distances a pixel stays; beyond each it is the mean of 5, 7 and then 9.
    int sharpRadiusSquared, innerRadiusSquared, outerRadiusSquared;

    ZVEResult prepare(EffectCtx& ctx);
    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::spatial
