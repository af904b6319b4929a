// Colour at a given brightness, and brightness from colour: the two halves of a tinted monochrome.
#pragma once

#include "effects/core/vocabulary/lut.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/pixel_run.h"

namespace ozve {

// `colour`, moved to the given luma151. Where that would leave the byte range it gives up saturation instead.
Rgb colourAtLuma(Rgb colour, int luma);

// The pixel repainted in `colour`, as bright as it was.
inline Rgb keepLuma(Rgb pixel, Rgb colour) { return colourAtLuma(colour, luma151(pixel)); }

// The same for a run, with a colour for each of its pixels.
void keepLuma(PixelRun& run, const PixelRun& colours);

// One fixed colour at every luma, as a gradient map: tint[luma].
ChannelTables tintByLuma(Rgb colour);

// A grey in which each hue weighs as much as it is told to; 1 is 100 %.
struct BlackAndWhiteMixer {
    double reds, yellows, greens, cyans, blues, magentas;

    // Where two channels tie, the step between them is 0 and its weight does not matter.
    constexpr int greyOf(Rgb p) const {
        const int high = largest(p), low = smallest(p), mid = middle(p);
        const double primary = p.r == high ? reds : p.g == high ? greens : blues;
        const double secondary = p.b == low ? yellows : p.r == low ? cyans : magentas;
        return roundHalfDown((mid - low) * secondary + (high - mid) * primary + low);
    }

    constexpr Rgb operator()(Rgb p) const { return grey(greyOf(p)); }
    void operator()(PixelRun& run) const;
};

inline constexpr BlackAndWhiteMixer kUsualGrey{0.4, 0.6, 0.4, 0.6, 0.2, 0.8};

// BlackAndWhiteMixer in single precision, with the fraction dropped.
struct TruncatingGreyMixer {
    float reds, yellows, greens, cyans, blues, magentas;

    void operator()(PixelRun& run) const;
};

}  // namespace ozve
