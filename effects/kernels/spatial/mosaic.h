#pragma once

#include "effects/kernels/spatial/loops.h"

namespace ozve::spatial {

// Square tiles of flat colour, on a grid that starts at the image's top-left corner.
struct Mosaic {
    int cellSize;  // 1 to ZVE_MAX_IMAGE_SIDE

    // Of the row of cells in progress, for each channel and column: first the sum down the column, then the colour.
    Buffer<int> columns;

    ZVEResult prepare(EffectCtx& ctx);
    ZVEResult process(const Band& band);
    ZVEResult generic(const Band& band);
};

}  // namespace ozve::spatial
