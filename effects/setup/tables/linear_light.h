// The sRGB transfer curve, on 0 to 1.
#pragma once

#include <cmath>

#include "effects/core/vocabulary/lut.h"

namespace ozve {

inline double toLinearLight(double x) { return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4); }

inline double fromLinearLight(double y) { return y <= 0.00304 ? y * 12.92 : 1.055 * std::pow(y, 1 / 2.4) - 0.055; }

inline constexpr double kPerLevel = 0.00392156862745098;

// The two on bytes, rounded to nearest.

inline Lut toLinearTable() {
    return tabulate([](int level) { return toLinearLight(level * kPerLevel) * 255 + 0.5; });
}

inline Lut fromLinearTable() {
    return tabulate([](int light) { return fromLinearLight(light * kPerLevel) * 255 + 0.5; });
}

}  // namespace ozve
