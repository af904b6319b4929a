// Selective colour: more or less cyan, magenta and yellow ink in each of nine ranges of colour.
#pragma once

#include <array>

#include "filters/toolkit/pixel_run.h"

namespace ozve {

// Percentages. Cyan acts on red, magenta on green and yellow on blue; a positive amount lowers the channel.
struct Inks {
    int cyan, magenta, yellow, black;
};

struct RangeInks {
    Inks reds, yellows, greens, cyans, blues, magentas, whites, neutrals, blacks;
};

class SelectiveColour {
public:
    enum class Form {
        // As ZVE_EFFECT_SelectiveColor: amounts are limited to -100..100, and black is folded into the other three.
        Adjustment,
        // The same arithmetic on amounts of -100 to 300 as they stand. Black is not read.
        Direct,
        // Direct, but a positive amount is divided by its ratio plus one, where the others multiply by a reciprocal.
        Dividing,
    };

    void build(const RangeInks& inks, Form form);

    // Replaces each pixel by what is to be added to it, for a look that adds more before it clamps.
    void findChanges(PixelRun& run) const;
    Rgb change(Rgb pixel) const;

    Rgb operator()(Rgb pixel) const { return clampBytes(pixel + change(pixel)); }
    void operator()(PixelRun& run) const;

    // What one channel gets.
    struct Channel {
        // A positive amount is a percentage, and a negative one a fraction in 16384ths.
        std::array<int16_t, 6> hues;
        int16_t neutrals;

        // The whole term of the whites and the blacks, which depends on two levels alone.
        std::array<int16_t, 1 + 128 * 129> extremes;
        bool hasExtremes;

        // Which terms can be other than 0, and whether any needs the level's ratio: only more ink does.
        bool hasPrimaries, hasSecondaries, hasNeutrals, measures;
    };

private:
    template <class Combine>
    void combineWithChanges(PixelRun& run, Combine combine) const;

    std::array<Channel, 3> channels_;
    bool dividing_;
};

}  // namespace ozve
