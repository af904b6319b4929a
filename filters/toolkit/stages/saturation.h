// Saturation about a pixel's lightness, and whole-degree hues. Amounts are in 1024ths.
#pragma once

#include <cstdlib>

#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/stages/reciprocals.h"

namespace ozve {

// Moves every channel away from the lightness by `amount` of its distance; a negative amount pulls it in.
constexpr Rgb scaleSaturation(Rgb p, int amount) { return clampBytes(p + ((p - grey(lightness(p))) * amount >> 10)); }

// The saturation of the HSL model, 0 to 1020.
constexpr int saturationOf(Rgb p) {
    const int sum = largest(p) + smallest(p);
    return divideSmall((largest(p) - smallest(p)) * 1024, sum < 256 ? sum + 1 : 512 - sum);
}

// For an amount of 1 to 1024: divides the saturation by what is left of 1024, but stops at full saturation.
constexpr Rgb pushSaturation(Rgb p, int amount) {
    return scaleSaturation(p, divideSmall(1 << 20, std::max(saturationOf(p), 1024 - amount) + 1) - 1024);
}

// Pushes for a positive amount, and pulls for a negative one.
constexpr Rgb changeSaturation(Rgb p, int amount) {
    return amount > 0 ? pushSaturation(p, amount) : scaleSaturation(p, amount);
}

// 0 to 359, by exact division. A grey has no hue, and gives 120.
constexpr int hueInDegrees(Rgb p) {
    const int high = largest(p);
    const int spread = std::max(high - smallest(p), 1);
    const int rise = p.g == high ? p.b - p.r : p.b == high ? p.r - p.g : p.g - p.b;
    const int hue = (p.g == high ? 120 : p.b == high ? 240 : 0) + divideSmallSigned(60 * rise, spread);
    return hue < 0 ? hue + 360 : hue;
}

// The pixel at another hue, of 0 to 359. Its value and its HSV saturation are kept, in 1024ths; a grey stays as it is.
constexpr Rgb atHue(Rgb p, int hue) {
    const int value = largest(p);
    const int saturation = 1024 - divideSmall(smallest(p) * 1024, std::max(value, 1));
    const int position = hue * 1024 / 60;

    // A channel is at the value for a sector on each side of its own hue, and falls away over the next one.
    const auto channel = [=](int ownSector) {
        const int apart = std::abs(position - 1024 * ownSector);
        const int fall = clampTo(std::min(apart, 6 * 1024 - apart) - 1024, 0, 1024);
        return value * ((1 << 20) - saturation * fall) >> 20;
    };
    return {channel(0), channel(2), channel(4)};
}

// Turns the hue by -359 to 359 degrees. Unlike HueTurn, it divides exactly.
constexpr Rgb turnHueExactly(Rgb p, int degrees) {
    const int hue = hueInDegrees(p) + degrees;
    return atHue(p, hue < 0 ? hue + 360 : hue >= 360 ? hue - 360 : hue);
}

// An amount in percent, feathered over 30 degrees of hue: what is left of it `degrees` from where it ends.
constexpr int hueRamp(int percent, int degrees) { return percent * degrees / 30 * 1024 / 100; }

}  // namespace ozve
