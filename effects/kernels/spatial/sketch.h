#pragma once

#include "effects/kernels/spatial/luma_rows.h"

namespace ozve::spatial {

// Pencil lines along the edges, on white or over the picture.
struct Sketch {
    // Over the picture, a lighter tone than this draws nothing.
    static constexpr int kLightestLine = 180;

    Lut tones;  // by the strength of an edge
    bool isGrey;
    LumaRows lumas;

    ZVEResult prepare(EffectCtx& ctx);
    ZVEResult on32Bit(const Band& band) const;
    ZVEResult onLuma(const Band& band);
    ZVEResult generic(const Band& band);
};

}  // namespace ozve::spatial
