#pragma once

#include "effects/core/vocabulary/band.h"

namespace ozve::point {

// Moves every channel towards the brightest by a factor with 16 bits of fraction: 65536 leaves a grey, and a negative
// factor deepens the colour.
constexpr Rgb pullToBrightest(Rgb p, int factor) { return clampBytes(p + ((grey(largest(p)) - p) * factor >> 16)); }

// That factor for a change of saturation in percent.
constexpr int pullForSaturation(int percent) { return -(percent * 65536 / 100); }

// Turns the hue, and then deepens or drains the colours.
struct HueSaturation {
    // Hues are in 512ths of a degree.
    static constexpr int kDegree = 512;
    static constexpr int kSector = 60 * kDegree;

    // By the difference of the largest and the smallest channel.
    static constexpr auto kReciprocals = tableOf<int16_t>([](int spread) { return spread ? kSector / spread : 0; });

    int hue;   // in degrees, -180 to 180
    int pull;  // for pullToBrightest

    ZVEResult prepare(const EffectCtx& ctx);
    ZVEResult generic(const Band& band) const;
};

// A cold negative: drained, washed with blue where it is dark, and deepened again.
struct LumaHueSaturation {
    static constexpr int kFirstPull = 62964;
    static constexpr int kSecondPull = -62864;

    ZVEResult generic(const Band& band) const;
};

// A warm fade: red and green rise towards the brightest channel, and then each channel loses a fixed amount.
struct HueSaturationClamp {
    static constexpr int kPull = 45925;
    static constexpr Rgb kLoss{10, 40, 80};

    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::point
