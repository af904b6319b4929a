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

    // What is to be added to each channel, for a look that adds more before it clamps.
    Rgb change(Rgb pixel) const;

    Rgb operator()(Rgb pixel) const { return clampBytes(pixel + change(pixel)); }
    void operator()(PixelRun& run) const;

private:
    template <bool kDividing>
    Rgb changeOf(Rgb pixel) const;

    std::array<Rgb, 9> amounts_;
    bool dividing_;
};

}  // namespace ozve
