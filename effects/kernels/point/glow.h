#pragma once

#include "effects/core/vocabulary/band.h"

namespace ozve::point {

// Brightens the middle of the picture 1.6 times, and dims it towards the corners.
struct Glow {
    // A pixel's gain, in 256ths, is its column's plus its row's. Neither is negative.
    Buffer<int16_t> columnGains, rowGains;

    ZVEResult prepare(EffectCtx& ctx);
    ZVEResult process(const Band& band) const;
    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::point
