#pragma once

#include "effects/core/vocabulary/band.h"

namespace ozve::point {

// Scales a pixel's channels together, so that the brightest follows the host's curve and the hue stays.
struct DynamicLighting {
    PairTable scaled;  // by the brightest channel, and then by the channel itself

    ZVEResult prepare(const EffectCtx& ctx);
    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::point
