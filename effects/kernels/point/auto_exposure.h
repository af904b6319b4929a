#pragma once

#include "effects/core/vocabulary/band.h"

namespace ozve::point {

// Scales the exposure in linear light, with a shoulder that spares the highlights.
struct AutoExposure {
    bool darkens;
    Lut table;  // a gain in 256ths for each luma if it darkens; otherwise a curve for every channel

    ZVEResult prepare(const EffectCtx& ctx);
    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::point
