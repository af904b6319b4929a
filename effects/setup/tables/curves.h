// Tone curves that have a formula. All are computed in double precision, and drop the fraction.
#pragma once

#include <span>

#include "effects/core/vocabulary/lut.h"

namespace ozve {

// `low` below `black` and `high` from `white` on; between them a power of the position.
Lut BuildLevelsLUT(int black, int white, int low, int high, double exponent);

// 255 (x / 255)^exponent: brighter below 1.
inline Lut powerCurve(double exponent) { return BuildLevelsLUT(0, 255, 0, 255, exponent); }

// Stretches `black` .. `white` over the whole range, in integers.
constexpr Lut stretchCurve(int black, int white) {
    return tabulate([=](int x) { return x < black ? 0 : x >= white ? 255 : 255 * (x - black) / (white - black); });
}

// A power curve on each half, joined at 128: more contrast above 1.
Lut sCurve(double exponent);

// 255 (1 - (1 - x / 255)^inner)^outer: lifts the whole range, the shadows less.
Lut doublePowerCurve(double inner, double outer);

// Bends each half away from the middle: more contrast for a positive strength, which is in units of 2^-20.
constexpr Lut midtoneBend(int strength) {
    return tabulate([=](int x) { return x + ((x <= 128 ? x : 255 - x) * (x - 128) * strength >> 20); });
}

// Brightness is limited to -150..150 and contrast to -100..100.
Lut BuildBrightnessContrastTable(int brightness, int contrast);

// A power curve by a strength, limited to above -300: 300 gives the square root, and -150 the square.
Lut BuildGammaCurve(int64_t strength);

// Fills an odd number of weights with exp(-x^2 / spread) 2^20 / scale, x being the distance from the middle one.
void gaussianRow(std::span<int> weights, double spread, double scale);

// A step of a colour strip that runs from nothing at entry 0 to `amount` at entry `length`, in steps of 20 bits.
constexpr int stripRamp(int amount, int entry, int length) {
    return int(int64_t{amount} * ((1 << 20) / std::max(length, 1)) * entry >> 20);
}

// A strip's alpha: 255 at entry 0, and 0 from entry `length` on.
constexpr int stripFade(int entry, int length) { return clampByte(stripRamp(255, length - entry, length)); }

}  // namespace ozve
