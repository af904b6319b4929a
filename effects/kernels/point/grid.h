#pragma once

#include "effects/core/vocabulary/band.h"

namespace ozve::point {

// Square tiles with bevelled edges: dark along the top and the right, light along the left and the foot.
struct Grid3D {
    static constexpr int kBevel = 92;

    int cell;                      // the side of a tile, at least 2
    Buffer<uint16_t> placeInCell;  // for every column or row of the image

    ZVEResult prepare(EffectCtx& ctx);
    ZVEResult process(const Band& band) const;
    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::point
