#pragma once

#include "effects/core/vocabulary/band.h"

namespace ozve::point {

// An ordered dither: a coarse 4 x 4 screen over every channel.
struct Dither {
    static constexpr uint8_t kThresholds[4][4] = {{1, 15, 2, 12}, {9, 5, 10, 6}, {3, 13, 0, 14}, {11, 7, 8, 4}};

    // A level whose remainder is below its place's threshold is quantised; any other is raised.
    static constexpr int kRaise = 16;
    static constexpr Lut kRemainder = tabulate([](int level) {
        return level < 48 ? (level & 7) * 2 : level <= 128 ? level & 15 : ((level & 31) + 1) >> 1;
    });
    static constexpr Lut kQuantised = tabulate([](int level) {
        if (level <= 48) return 2 * level & 0xF0;
        if (level < 64) return 2 * level & 0xE0;
        if (level < 144) return (level & 0xF0) + 48;
        return (level & 0xE0) + (level < 160 ? 48 : level < 192 ? 32 : level < 224 ? 16 : 0);
    });

    Lut byPlace[4][4];  // all of that, for each row and column of the screen

    ZVEResult prepare(const EffectCtx& ctx);
    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::point
