#pragma once

#include "effects/core/vocabulary/rgb.h"

namespace ozve {

// Rebuilds each channel as a weighted sum of all three. At 100 % a channel comes out one level lower.
class ChannelMixer {
public:
    // Percentages: each of the first three says how much of that input goes into the red, green and blue outputs.
    struct Recipe {
        Rgb fromRed, fromGreen, fromBlue;
        Rgb constant;  // of 255
    };

    constexpr ChannelMixer() = default;
    constexpr explicit ChannelMixer(const Recipe& percent)
        : weights_{weigh(percent.fromRed), weigh(percent.fromGreen), weigh(percent.fromBlue),
                   weigh(percent.constant) * 255} {}

    constexpr Rgb operator()(Rgb p) const {
        return clampBytes(
            (weights_.fromRed * p.r + weights_.fromGreen * p.g + weights_.fromBlue * p.b + weights_.constant) >> 8);
    }

    // Up to here four terms fit an int.
    static constexpr int kMaxPercent = 800000;

private:
    static constexpr Rgb weigh(Rgb percent) { return percent * 255 / 100; }

    Recipe weights_{};
};

}  // namespace ozve
