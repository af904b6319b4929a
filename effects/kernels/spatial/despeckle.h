#pragma once

#include "effects/kernels/spatial/loops.h"

namespace ozve::spatial {

// Smooths specks away, and leaves alone what has an edge along either diagonal.
struct Despeckle {
    static constexpr int kMaxGradient = 63;

    ZVEResult prepare(EffectCtx& ctx);
    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::spatial
