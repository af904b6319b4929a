// What several of the tone looks have in common.
#pragma once

#include "effects/core/vocabulary/lut.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/layers.h"
#include "filters/toolkit/pixel_run.h"
#include "filters/toolkit/stages/saturation_runs.h"

namespace ozve::tone {

// A colour cast: a powerCurve for each channel.
ChannelTables powerCurves(double red, double green, double blue);

// A doublePowerCurve for the brightness, and then a midtoneBend for the contrast.
Lut masterCurve(double inner, double outer, int bend);

// By `amount` 256ths of the way.
constexpr Lut liftTowardsWhite(int amount) {
    return tabulate([=](int x) { return x + (amount * (255 - x) >> 8); });
}

// Blends a layer in by overlay256, and mixes that with the run by mix256.
void layOverlay(PixelRun& run, PixelRun layer, int weight);

}  // namespace ozve::tone
