// The steps of saturation.h that divide, as stages: the same bytes, several times as quickly.
#pragma once

#include <array>

#include "filters/toolkit/pixel_run.h"

namespace ozve {

// pushSaturation, by an amount of 1 to 960.
struct SaturationPush {
    int amount;

    void operator()(PixelRun& run) const;
};

// Pulls every channel towards the lightness, by 0 to 1024 1024ths: scaleSaturation by a negative amount.
void desaturate(PixelRun& run, int amount);

// turnHueExactly.
struct ExactHueTurn {
    int degrees;

    void operator()(PixelRun& run) const;
};

// An amount for each hueInDegrees, and the steps that it can drive. They leave a grey as it is.
class AmountByHue {
public:
    template <class Rule>
    constexpr explicit AmountByHue(Rule amountAt) {
        for (int hue = 0; hue < 360; ++hue) {
            amounts_[hue] = int16_t(amountAt(hue));
            pushes_ |= amounts_[hue] > 0;
        }
    }

    // changeSaturation, by an amount of -1024 to 960.
    void saturate(PixelRun& run) const;

    // Moves every channel towards the smallest by that many 1024ths, rounded down. No amount may be negative.
    void darken(PixelRun& run) const;

    // turnHueExactly by the amount as degrees, of -359 to 359; a pixel whose amount is 0 stays as it is.
    void turn(PixelRun& run) const;

private:
    std::array<int16_t, 360> amounts_{};
    bool pushes_ = false;
};

}  // namespace ozve
