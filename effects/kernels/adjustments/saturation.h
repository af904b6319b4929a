#pragma once

#include "filters/toolkit/pixel_run.h"

namespace ozve::adjustments {

// For an amount of 1 to 512: divides the HSL saturation by what is left of 1024, but stops at full saturation. It
// multiplies by truncated reciprocals, and so differs by a level from pushSaturation.
void raiseSaturation(PixelRun& run, int amount);

}  // namespace ozve::adjustments
