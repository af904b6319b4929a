// The eight ranges of hue that ZVE_EFFECT_HSLColor can change, and the curves that were fitted to each. A range is one
// of ZVE_HSL_..., and an amount is -100 to 100.
#pragma once

#include "effects/core/vocabulary/lut.h"

namespace ozve::adjustments {

// What a range does to one hue.
struct RangeDegree {
    static constexpr int16_t kOutside = -1;

    int16_t weight = 0;            // from 0 at the range's ends to about 1024 in its middle
    int16_t turnedHue = kOutside;  // or 0 to 359
};

std::array<RangeDegree, 360> rangeDegrees(int range, int hueAmount);

// Where a saturation, and a channel's level, go at full weight.
Lut rangeSaturationCurve(int range, int amount);
Lut rangeLightnessCurve(int range, int amount);

}  // namespace ozve::adjustments
