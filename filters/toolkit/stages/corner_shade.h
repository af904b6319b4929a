#pragma once

#include "effects/setup/tables/vignette.h"
#include "filters/toolkit/pixel_run.h"

namespace ozve {

// The usual use of a vignette: clear out to 0.7 of its radius, then ever darker, and black from 1.8 radii on.
inline void shadeCorners(PixelRun& run, const Vignette& vignette) {
    constexpr int kClear = 128;
    const int rowTerm = vignette.row(run.y) - kClear;
    run.apply([&](Rgb pixel, int x) {
        const int beyond = std::max(vignette.column(x) + rowTerm, 0);
        return pixel * std::max(512 - (beyond * beyond >> 10), 0) >> 9;
    });
}

}  // namespace ozve
