#pragma once

#include "effects/kernels/spatial/luma_rows.h"

namespace ozve::spatial {

// Dabs of flat colour: each pixel takes the colour of one nearby whose brightness is the commonest there.
struct OilPaint : CopiesOtherLayouts {
    static constexpr int kMaxSize = 50;

    int size;  // the side of the window: 1 to kMaxSize
    LumaRows levels;

    ZVEResult prepare(EffectCtx& ctx);
    ZVEResult process(const Band& band);
};

}  // namespace ozve::spatial
