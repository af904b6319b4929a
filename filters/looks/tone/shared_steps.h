// What several of the tone looks have in common.
#pragma once

#include "effects/core/vocabulary/lut.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/pixel_run.h"

namespace ozve::tone {

// A colour cast: a powerCurve for each channel.
ChannelTables powerCurves(double red, double green, double blue);

// A doublePowerCurve for the brightness, and then a midtoneBend for the contrast.
Lut masterCurve(double inner, double outer, int bend);

// By `amount` 256ths of the way.
constexpr Lut liftTowardsWhite(int amount) {
    return tabulate([=](int x) { return x + (amount * (255 - x) >> 8); });
}

// A layer of one colour, blended and then mixed in by alphaLayer256.
template <class Blend>
constexpr ChannelTables solidLayer(Blend blend, Rgb colour, int alpha) {
    return tabulateChannels(
        [&](Rgb base) { return perChannel(alphaLayer256, perChannel(blend, colour, base), base, alpha); });
}

// Pulls every channel towards the lightness, by 0 to 1024 1024ths: scaleSaturation by a negative amount.
void desaturate(PixelRun& run, int amount);

// The colours that a gradient map has for the luma150 of a run's pixels.
PixelRun mappedByLuma(PixelRun run, const ChannelTables& gradient);

// Blends a layer in by overlay256, and mixes that with the run by mix256.
void layOverlay(PixelRun& run, PixelRun layer, int weight);

}  // namespace ozve::tone
