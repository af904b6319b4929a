// The colour stages as they are defined, with no thought of speed: what the real ones are compared with.
#pragma once

#include "filters/toolkit/stages/hue_bands.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::test::plain {

// `amounts` are those of the nine ranges in their order, for red, green and blue.
Rgb selectiveColour(Rgb pixel, const std::array<Rgb, 9>& amounts, bool dividing);

// The same shift for every hue: `saturation` and `darkening` in 1024ths.
Rgb hsb(Rgb pixel, int turn, int saturation, int darkening);

Rgb hueTurn(Rgb pixel, int degrees);

}  // namespace ozve::test::plain
