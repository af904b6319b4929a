#pragma once

#include "effects/core/vocabulary/band.h"

namespace ozve::point {

// Coloured noise: every sample moves by its own random amount. The generator's state is the context's `effectSeed`.
struct Noise {
    static constexpr uint32_t kFirstSeed = 0xB6F0;

    int amount;  // 1 to 32: a sample moves by up to four times as much

    ZVEResult prepare(EffectCtx& ctx);
    ZVEResult process(const Band& band) const;
    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::point
