#pragma once

#include "effects/kernels/spatial/loops.h"

namespace ozve::spatial {

// A relief lit from the top left: middle grey, plus how much brighter a pixel is than one further down the diagonal.
struct Emboss {
    int depth;  // how much further: 1 to 255
    bool isGrey;

    ZVEResult prepare(EffectCtx& ctx);
    ZVEResult on32Bit(const Band& band) const;
    ZVEResult onLuma(const Band& band) const;
    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::spatial
