#pragma once

#include "effects/core/vocabulary/band.h"

namespace ozve::point {

// Takes the cast of a light source out of the picture, by a matrix in linear light.
struct WhiteBalance {
    ZVEWhiteBalanceTransform wbTransform;
    Lut toLinear, fromLinear;

    ZVEResult prepare(const EffectCtx& ctx);
    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::point
