// The photo adjustment's parameters, as tables.
#pragma once

#include <ozve/effects/retouch.h>

#include "effects/core/vocabulary/lut.h"

namespace ozve::retouch {

ChannelTables gainTables(const Effect5400Params& params);

// Brightness, levels, the linear correction and the lift.
ChannelTables toneTables(const Effect5400Params& params);

// What is taken from each channel, by the luma.
std::array<int16_t, 256> lumaCurve(const Effect5400Params& params);

// The gains as they act on Y, U - 128 and V - 128, in 1024ths.
struct GainMatrix {
    Yuv fromY, fromU, fromV;
};

GainMatrix gainMatrix(const Effect5400Params& params);

// Brightness and levels, for Y and for U and V. Both stretch the chroma, to keep up with the luma.
Lut lumaTone(const Effect5400Params& params);
Lut chromaTone(const Effect5400Params& params);

}  // namespace ozve::retouch
