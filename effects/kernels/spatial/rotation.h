#pragma once

#include "effects/kernels/spatial/loops.h"

namespace ozve::spatial {

// The picture turned about its centre, and enlarged until no corner of the frame is empty.
struct Rotation {
    // An offset from the centre times the sine, or the cosine, over the enlargement; in 16.16. Each has an entry for
    // every pixel of the image's longer side, with the offset 0 at `centreEntry`.
    Buffer<int> sines, cosines;
    int centreEntry;
    bool interpolates;

    ZVEResult prepare(EffectCtx& ctx);
    ZVEResult process(const Band& band) const;
    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::spatial
