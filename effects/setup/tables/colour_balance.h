// Colour balance: three curves for each channel, by shifts of -100 to 100.
#pragma once

#include "effects/core/vocabulary/lut.h"

namespace ozve {

enum class Balance {
    Absolute,  // each shift bends its own channel
    Relative,  // only the differences between the three channels' shifts count
};

struct BalanceCurves {
    ChannelTables whitePoint;  // a positive shift pulls the white point in
    ChannelTables midtone;
    ChannelTables blackPoint;  // a negative shift pushes the black point up

    ChannelTables composed() const { return whitePoint.then(blackPoint).then(midtone); }
};

BalanceCurves balanceCurves(Rgb whiteShifts, Rgb midtoneShifts, Rgb blackShifts, Balance mode);

// By tonal range, as ZVE_EFFECT_ColorBalance takes them. Its shadow shifts are the ones that move the white point.
inline ChannelTables BuildToneBalanceTable(Rgb shadows, Rgb midtones, Rgb highlights, Balance mode) {
    return balanceCurves(shadows, midtones, highlights, mode).composed();
}

struct RangeShifts {
    int shadow, midtone, highlight;
};

// By channel. Here the highlight shifts move the white point.
inline BalanceCurves BuildLevelsRangeTables(RangeShifts red, RangeShifts green, RangeShifts blue, Balance mode) {
    return balanceCurves({red.highlight, green.highlight, blue.highlight}, {red.midtone, green.midtone, blue.midtone},
                         {red.shadow, green.shadow, blue.shadow}, mode);
}

}  // namespace ozve
