#pragma once

#include "effects/kernels/spatial/loops.h"

namespace ozve::spatial {

// A pinch or a bulge inside the ellipse that touches the image's edges.
struct Warping {
    // Squared distances from the centre are in these units: this one is the ellipse's.
    static constexpr int kRim = 1024;
    static constexpr int kUnitScale = 1 << 14;

    std::array<int, kRim + 1> scales;   // of a pixel's offset from the centre, by squared distance; 1 at the rim
    Buffer<int> columnTerms, rowTerms;  // a pixel's squared distance is the sum of its two

    ZVEResult prepare(EffectCtx& ctx);
    ZVEResult onNv21(const Band& band) const;
    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::spatial
