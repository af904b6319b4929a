#pragma once

#include "filters/toolkit/pixel_run.h"

namespace ozve {

// Turns the hue through an integer trip to hue, saturation and value, on which the two lesser channels lose a level.
struct HueTurn {
    int degrees;  // 0 to 359

    Rgb operator()(Rgb pixel) const;
    void operator()(PixelRun& run) const;
};

}  // namespace ozve
