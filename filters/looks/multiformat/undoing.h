// What the filters that undo others share with the painter, which derives their embedded tables from these.
#pragma once

#include "effects/core/vocabulary/lut.h"
#include "filters/toolkit/blends.h"

namespace ozve::multiformat {

// For each level, the input that `forward` takes nearest to it. Of several the smallest wins.
constexpr Lut nearestInverse(const Lut& forward) {
    constexpr int kNone = 256;
    auto firstInput = tableOf<int>([](int) { return kNone; });
    for (int input = 255; input >= 0; --input) {
        firstInput[forward[input]] = input;
    }

    // The nearest levels that are reached: at or below each level, and then at or above it.
    struct Match {
        int distance, input;
        constexpr auto operator<=>(const Match&) const = default;
    };
    std::array<Match, 256> below{};
    Match match{kNone, kNone};
    const auto advanceTo = [&](int level) {
        return match =
                   firstInput[level] != kNone ? Match{0, firstInput[level]} : Match{match.distance + 1, match.input};
    };
    for (int level = 0; level < 256; ++level) {
        below[level] = advanceTo(level);
    }
    Lut inverse{};
    match = {kNone, kNone};
    for (int level = 255; level >= 0; --level) {
        inverse.entries[level] = uint8_t(std::min(below[level], advanceTo(level)).input);
    }
    return inverse;
}

// A table of 65536 bytes, with a row for each level of the picture and a column for each of the texture.
struct TexelTable {
    const uint8_t* entries;

    int operator()(int texel, int level) const { return entries[256 * level + texel]; }
};

// One channel of the soft pink filter.
struct SoftPinkChannel {
    const Lut& glow;
    TexelTable blend;
    const Lut& pink;
    int glowStrength, pinkStrength;

    int operator()(int texel, int level) const {
        const int lit = strengthMix(glow[level], level, glowStrength);
        return strengthMix(pink[blend(texel, lit)], lit, pinkStrength);
    }
};

// The parabolas that undo the reversal curves. They are not limited to a byte: blue is negative up to 53.
constexpr Rgb undoReversal(Rgb p) {
    return Rgb{p.r * (59 * p.r + 5266) + 1974940, p.g * (102 * p.g + 6947) + 814583,
               p.b * (144 * p.b + 13235) - 1127059} >>
           15;
}

}  // namespace ozve::multiformat
