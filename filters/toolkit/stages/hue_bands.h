// The HSB adjustment: hue, saturation and lightness, for the whole picture and for six soft-edged bands of hue.
#pragma once

#include <array>

#include "effects/core/vocabulary/lut.h"
#include "filters/toolkit/pixel_run.h"

namespace ozve {

struct HsbShift {
    int hue;                    // degrees
    int saturation, lightness;  // percent
};

// A trapezoid on the hue circle, in degrees: nothing at a, all from b to c, nothing again at d. It may pass through 0.
struct HueRange {
    int a, b, c, d;
};

// The looks' bands. The first runs the long way round, from 15 to 345: it covers everything but red.
inline constexpr std::array<HueRange, 6> kLookHueRanges{{{15, 45, 315, 345},
                                                         {15, 45, 75, 105},
                                                         {75, 105, 135, 165},
                                                         {135, 165, 195, 225},
                                                         {195, 225, 255, 285},
                                                         {255, 285, 315, 345}}};

// The usual bands: reds, yellows, greens, cyans, blues and magentas.
inline constexpr std::array<HueRange, 6> kRedFirstHueRanges = [] {
    auto ranges = kLookHueRanges;
    ranges[0] = {315, 345, 15, 45};
    return ranges;
}();

struct HueBandSettings {
    HsbShift master;
    std::array<HsbShift, 6> bands;
    std::array<HueRange, 6> ranges = kLookHueRanges;
    bool hasMasterLightness = true;  // without that step, no level is taken off
};

// Even with nothing set it takes a level off every channel, and rebuilds the middle one from a whole-degree hue.
class HueBands {
public:
    void build(const HueBandSettings& settings);

    Rgb operator()(Rgb pixel) const;
    void operator()(PixelRun& run) const;

private:
    using ByHue = std::array<int16_t, 360>;

    Lut masterLightness_;
    int lightnessBase_, lightnessScale_;  // the same curve as (base + x * scale) >> 8, where it stays in range
    bool lightnessInLanes_;
    ByHue turns_;        // 0 to 360
    ByHue saturations_;  // -255 to 255
    ByHue darkenings_;   // -1024 pulls every channel up to the largest, 1024 down to the smallest
    bool hasMasterLightness_, darkens_, saturates_, raisesSaturation_;
    bool sameForEveryHue_;
};

}  // namespace ozve
