#pragma once

#include "effects/kernels/spatial/luma_rows.h"

namespace ozve::spatial {

// Dabs of flat colour: each pixel takes the colour of one nearby whose brightness is the commonest there.
struct OilPaint : CopiesOtherLayouts {
    static constexpr int kMaxSize = 50;
    static constexpr int kLevelCount = 32;

    int size;  // the side of the window: 1 to kMaxSize
    LumaRows levels;

    // Generated code's, for the row in progress: how often each level of each channel is in the window. Halfwords,
    // since a window can hold more than 255 samples of a level.
    std::array<uint16_t, 3 * kLevelCount> channelCounts;

    ZVEResult prepare(EffectCtx& ctx);
    ZVEResult process(const Band& band);
};

}  // namespace ozve::spatial
