// Blends and mixes of one channel: bytes in, a byte out, the upper layer first. Many look alike and differ by a level,
// so each is named for how it rounds: 255 divides by 255, and 256 shifts by 8 (which takes white to 254).
// perChannel() applies one to a pixel.
#pragma once

#include <cmath>

#include "platform/arithmetic.h"

namespace ozve {

// value / 255 for 0 to 65535, and value / 100 for 0 to 43690, in forms that vectorise.
constexpr int over255(int value) { return int(uint32_t(value) * 0x8081 >> 23); }
constexpr int over100(int value) { return value * 5243 >> 19; }

// Blend modes.

constexpr int multiply255(int top, int base) { return over255(top * base); }
constexpr int multiply256(int top, int base) { return top * base >> 8; }
constexpr int screen255(int top, int base) { return 255 - multiply255(255 - top, 255 - base); }
constexpr int screen256(int top, int base) { return 255 - multiply256(255 - top, 255 - base); }

constexpr int overlay255(int top, int base) {
    return base < 128 ? over255(2 * top * base) : 255 - over255(2 * (255 - top) * (255 - base));
}

constexpr int overlay256(int top, int base) {
    return base < 128 ? top * base >> 7 : 255 - ((255 - top) * (255 - base) >> 7);
}

// The same, but 128 counts to the darker half.
constexpr int overlay128(int top, int base) {
    return base <= 128 ? top * base >> 7 : 255 - ((255 - top) * (255 - base) >> 7);
}

// The same darker half. The lighter one moves by the layer's distance from 128, so that 128 changes nothing.
constexpr int overlayFromGrey(int top, int base) {
    return base + ((top - 128) * (base <= 128 ? base : 255 - base) >> 7);
}

// The soft lights take a square root. For a layer that varies, fill a PairTable with one at set-up.

// Single precision, but for the root.
inline int softLightFloat(int top, int base) {
    const float lean = 2 * (float(top) / 255.0f) - 1;
    const float b = float(base) / 255.0f;
    if (top > 128) return toInt((b + double{lean} * (std::sqrt(double{b}) - b)) * 255.0);
    return toInt((b + lean * (b - b * b)) * 255.0f);
}

// Integers for the darker half.
inline int softLightInteger(int top, int base) {
    const int lean = 2 * top - 255;
    if (top > 128) return toByte(base + lean * (16 * std::sqrt(double(base)) - base) / 255);
    return clampByte(base + (base - base * base / 255) * lean / 255);
}

// A byte as the double-precision blends take it: divided in single precision, then widened.
constexpr double unitOf(int value) { return float(value) / 255.0f; }

// On 0 to 1, for a look that goes on in double precision.
inline double softLightUnit(int top, int base) {
    const double a = unitOf(top), b = unitOf(base);
    return b + (2 * a - 1) * (a <= 0.5 ? b - b * b : std::sqrt(b) - b);
}

inline int softLightDouble(int top, int base) { return toByte(softLightUnit(top, base) * 255.0); }

inline int overlayDouble(int top, int base) {
    const double a = unitOf(top), b = unitOf(base);
    return toByte((b <= 0.5 ? 2 * a * b : 1 - 2 * (1 - a) * (1 - b)) * 255.0);
}

inline int screenDouble(int top, int base) { return toByte((1 - (1 - unitOf(top)) * (1 - unitOf(base))) * 255.0); }

// Black stays black, even under white.
inline int dodgeDouble(int top, int base) {
    if (top == 255) return base == 0 ? 0 : 255;
    return toByte(unitOf(base) / (1 - unitOf(top)) * 255.0);
}

// A black layer turns even white to black.
inline int burnDouble(int top, int base) {
    return top == 0 ? 0 : toByte((1 - (1 - unitOf(base)) / unitOf(top)) * 255.0);
}

// Shifts in place of divisions, over a whole-number root.
inline int softLight256(int top, int base) {
    const int room = top > 128 ? int(std::sqrt(255.0 * base)) - base : base - (base * base >> 8);
    return clampByte(base + (room * (2 * top - 255) >> 8));
}

// A layer over a base, by its alpha of 0 to 255.

constexpr int alphaLayer255(int top, int base, int alpha) { return over255(top * alpha + base * (255 - alpha)); }
constexpr int alphaLayer256(int top, int base, int alpha) { return (top * alpha + base * (255 - alpha)) >> 8; }

// A layer over a base, by a weight of 0 to 256.

constexpr int mix256(int top, int base, int weight) { return (top * weight + base * (256 - weight)) >> 8; }

// A layer over a base, by a percentage of 0 to 100.

constexpr int percentMix(int top, int base, int percent) { return over100(top * percent + base * (100 - percent)); }

constexpr int percentMixRounded(int top, int base, int percent) {
    return over100(top * percent + base * (100 - percent) + 50);
}

// 327 / 32768 falls just short of a hundredth, so every level but 0 comes out one lower. Above 100 it extrapolates.
constexpr int strengthMix(int top, int base, int percent) {
    return clampByte((top * percent + base * (100 - percent)) * 327 >> 15);
}

constexpr int halfMixRounded(int top, int base) { return (top + base + 1) >> 1; }

// A layer over a base in single precision, by its alpha and an opacity. Above 1 the opacity extrapolates.

// To the nearest byte; an exact half goes down.
// (Each precision has the wording that the compiler vectorises.)
constexpr int roundHalfDown(float value) { return toByte(value - float(toByte(value)) > 0.5f ? value + 1 : value); }
constexpr int roundHalfDown(double value) { return toByte(value + double(value - toByte(value) > 0.5)); }

constexpr int normalLayer(int top, int base, int alpha, float opacity) {
    const float cover = float(alpha) / 255.0f;
    const float b = float(base);
    return roundHalfDown(b * (1 - opacity) + opacity * ((1 - cover) * b + float(top) * cover));
}

constexpr int screenLayer(int top, int base, int alpha, float opacity) {
    return normalLayer(screen256(top, base), base, alpha, opacity);
}

constexpr int overlayLayer(int top, int base, int alpha, float opacity) {
    return normalLayer(overlay255(top, base), base, alpha, opacity);
}

inline int softLightLayer(int top, int base, int alpha, float opacity) {
    return normalLayer(softLightFloat(top, base), base, alpha, opacity);
}

// The product keeps its fraction.
constexpr int multiplyLayer(int top, int base, int alpha, float opacity) {
    const float cover = float(alpha) / 255.0f;
    const float b = float(base);
    const float product = float(top) * b / 255.0f;
    return roundHalfDown(b * (1 - opacity) + opacity * (b * (1 - cover) + cover * product));
}

// A layer over a base in single precision, by an opacity of 0 to 1 alone, with the fraction dropped.

constexpr float opacityMix(int top, int base, float opacity) {
    return float(top) * opacity + (1 - opacity) * float(base);
}

constexpr int screenAtOpacity(int top, int base, float opacity) {
    return toUnsigned(opacityMix(screen256(top, base), base, opacity)) & 255;
}

constexpr int overlayAtOpacity(int top, int base, float opacity) {
    return toByte(opacityMix(overlay255(top, base), base, opacity));
}

// Here the weight is the base's.
constexpr int overlayFadedToBase(int top, int base, float baseWeight) {
    return toUnsigned(opacityMix(base, overlay255(top, base), baseWeight)) & 255;
}

constexpr int addAtOpacity(int top, int base, float opacity) { return toByte(float(base) + float(top) * opacity); }

// The base multiplied by its own mix with the layer, and mixed in again.
constexpr int multiplyByMix(int top, int base, float weight) {
    const int mixed = toUnsigned(opacityMix(top, base, weight)) & 255;
    return toUnsigned(opacityMix(base * mixed / 255, base, weight)) & 255;
}

}  // namespace ozve
