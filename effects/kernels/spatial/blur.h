#pragma once

#include "effects/kernels/spatial/box_mean.h"
#include "effects/kernels/spatial/loops.h"

namespace ozve::spatial {

// A box blur: every sample, chroma too, becomes the mean of the square around it.
struct Blur : CopiesOtherLayouts {
    static constexpr Layouts kLayouts = kAny24Bit | kRgb565 | kPlanar420 | kNv21;

    int side;  // 3 to 65536
    BoxSums boxes;

    ZVEResult prepare(EffectCtx& ctx);
    ZVEResult process(const Band& band);
};

}  // namespace ozve::spatial
