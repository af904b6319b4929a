/*
 * Turns colour shifts into tables by bending curves and moving their end points. In absolute mode
 * a channel's curves depend on its own shifts alone. In relative mode they depend on the gaps
 * between channels, so adding the same amount to all three changes nothing.
 */
#include "effects/setup/tables/colour_balance.h"

#include "effects/setup/tables/curves.h"

namespace ozve {
namespace {

template <class Builder>
ChannelTables eachChannel(Rgb shifts, Builder build) {
    return {build(shifts.r), build(shifts.g), build(shifts.b)};
}

Lut absoluteWhitePoint(int shift) {
    // Both sides start from exponent 1 at shift 0. A shift of 100 puts white at 155 with exponent
    // 0.7, while -100 leaves white in place and darkens with exponent 1.4.
    return shift < 0 ? powerCurve(1 - 0.004 * shift) : BuildLevelsLUT(0, 255 - shift, 0, 255, 1 - 0.003 * shift);
}

Lut absoluteMidtone(int shift) { return powerCurve(1 - (shift < 0 ? 0.01 : 0.005) * shift); }

Lut absoluteBlackPoint(int shift) {
    return shift < 0 ? BuildLevelsLUT(-shift, 255, 0, 255, 1 - 0.005 * shift) : powerCurve(1 - 0.003 * shift);
}

// The channel that is shifted most is brightened and the one shifted least is darkened as much. The third lies on two
// straight lines between them, which meet at "unchanged" half way.
ChannelTables relativeMidtones(Rgb shifts) {
    const Rgb lifts = shifts - grey(smallest(shifts));
    const int most = largest(lifts);
    const int median = middle(lifts);
    const double brighter = 1 - (most <= 100 ? 0.003 : 0.0025) * most;

    double between = 1;
    // Lifts of 100, 25 and 0 get the exponents 0.7, about 1.21 and about 1.43. Three equal shifts
    // skip both branches, which would divide by 0.
    if (most != 0 && median < most * 0.5) {
        const double rise = 1 / brighter - 1;
        const double run = most * -0.5;
        between = 1 + median * (rise / run) + rise * run / run;
    } else if (most != 0) {
        between = 2 + median * (2 * (brighter - 1) / most) - brighter;
    }
    return eachChannel(lifts, [&](int lift) {
        return powerCurve(lift == median ? between : lift == 0 ? 1 / brighter : brighter);
    });
}

}  // namespace

BalanceCurves balanceCurves(Rgb whiteShifts, Rgb midtoneShifts, Rgb blackShifts, Balance mode) {
    if (mode == Balance::Absolute) {
        return {eachChannel(whiteShifts, absoluteWhitePoint), eachChannel(midtoneShifts, absoluteMidtone),
                eachChannel(blackShifts, absoluteBlackPoint)};
    }
    // White shifts of 30, 10 and -20 give white points of 205, 225 and 255.
    return {eachChannel(whiteShifts, [&](int shift) { return stretchCurve(0, 255 - (shift - smallest(whiteShifts))); }),
            relativeMidtones(midtoneShifts),
            eachChannel(blackShifts, [&](int shift) { return stretchCurve(largest(blackShifts) - shift, 255); })};
}

}  // namespace ozve
