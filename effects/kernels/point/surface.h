#pragma once

#include "effects/core/vocabulary/band.h"

namespace ozve::point {

// Prints the picture on a surface: a grey texture, tiled, adds to its brightness above 128 and takes from it below.
struct Surface {
    Texture texture;  // the host's
    int shift;        // 0 to 2: each halves the relief

    ZVEResult prepare(EffectCtx& ctx);
    ZVEResult process(const Band& band) const;
    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::point
