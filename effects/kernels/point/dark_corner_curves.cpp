/*
 * Builds the three sets of channel tables by chaining whole curves, so that a pixel later needs
 * one look-up per channel however many steps went in. Each step takes the levels that the one
 * before it gave, so the order of the chain is part of the look. Steps shared by the channels are
 * single tables, and those that tint the picture differ by channel.
 */
#include "effects/kernels/point/dark_corner_curves.h"

#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"

namespace ozve::point {
namespace {

// A shift, and then two straight-sided bumps: down about 64 and up about 192. All but the shift are in 1024ths.
constexpr Lut bentCurve(int shift, int dip, int rise, int riseSlope) {
    constexpr int kDipSlope = 410;
    return tabulate([=](int level) {
        const int v = clampByte(level + shift);
        const int fromBump = v < 128 ? std::max(v - 64, 64 - v) : std::max(v - 192, 192 - v);
        // The halves have to meet at 128, which ties the four constants of a call together. For
        // the warm red curve 127 becomes 111 and 128 becomes 112. Changing a dip or a rise alone
        // would put a jump there.
        return (1024 * v + (v < 128 ? kDipSlope * fromBump - dip : rise - riseSlope * fromBump)) >> 10;
    });
}

// In 256ths.
constexpr Lut line(int slope, int offset) {
    return tabulate([=](int level) { return (slope * level + offset) >> 8; });
}

constexpr CubicSegment kCrossRed[] = {
    {30, 7, 0, 1151181, 0}, {144, -62, 2625, 1450434, 136}, {202, 52, -8268, 1123105, 213}};
constexpr CubicSegment kCrossGreen[] = {
    {0, 11, 0, 844436, 0}, {128, -70, 4592, 1432279, 127}, {200, 64, -10609, 999082, 223}};
constexpr CubicSegment kCrossBlue[] = {
    {0, -166, 0, 1823955, 0}, {25, 52, -12514, 1511081, 41}, {143, -17, 6041, 747250, 127}};
constexpr CubicSegment kCrossContrast[] = {
    {0, 131, 0, 550193, 0}, {31, -79, 12223, 929115, 20}, {103, 10, -4905, 1455993, 116}};

constexpr CubicSegment kFilmLift[] = {{0, -5, 0, 1238286, 0}, {54, 0, -830, 1193442, 63}, {191, 6, -1176, 918535, 202}};
constexpr CubicSegment kFilmFade[] = {
    {0, 28, 0, 456778, 26}, {64, -28, 5468, 806762, 61}, {194, 35, -5542, 797099, 190}, {246, 0, 0, 0, 220}};
constexpr CubicSegment kFilmBlueLift[] = {{0, -4, 0, 1225694, 0}, {115, 0, 0, 0, 128}, {116, 2, -1045, 1047369, 129}};
constexpr CubicSegment kFilmRed[] = {
    {0, 73, 0, 394362, 0}, {62, -125, 13651, 1240777, 40}, {116, 16, -6696, 1616346, 123}};
constexpr CubicSegment kFilmGreen[] = {
    {11, 1, 0, 1227834, 0}, {68, -7, 247, 1241941, 67}, {187, 12, -2481, 976045, 199}};
constexpr CubicSegment kFilmBlue[] = {
    {0, -14, 0, 1315395, 0}, {58, 7, -2579, 1165777, 70}, {192, -1, 257, 854661, 191}};

// Lowers a level by `amount` 32nds of its distance from white.
constexpr Lut deepenShadows(float amount) {
    // The shift drops the fraction of the loss. With 0.71428573, level 128 loses 90 >> 5 = 2,
    // black is lowered by 5, and white stays.
    return tabulate([=](int level) { return level - (toInt(float(255 - level) * amount) >> 5); });
}

// The powers go on one after another, each rounded to whole levels, so a single curve with the
// combined power could give other results.
Lut threePowers(double first, double second, double third) {
    return powerCurve(first).then(powerCurve(second)).then(powerCurve(third));
}

}  // namespace

ChannelTables warmContrastCurves() {
    // Red and green move up by 20 and blue down by 10, which makes the warmth. The bumps then
    // deepen the shadows most in red and lift the highlights most in blue.
    return {bentCurve(20, 41574, 10854, 410), bentCurve(20, 36454, 42189, 819), bentCurve(-10, 31334, 47309, 819)};
}

ChannelTables crossProcessCurves() {
    // The straight lines come first and leave blue alone, then each channel takes its own cubic,
    // and the contrast shared by all three comes last.
    return ChannelTables{line(276, -4978), line(269, -3237), kIdentity}
        .then(ChannelTables{cubicCurve(kCrossRed), cubicCurve(kCrossGreen), cubicCurve(kCrossBlue)})
        .then(cubicCurve(kCrossContrast));
}

ChannelTables fadedFilmCurves() {
    const Lut deepen = deepenShadows(0.71428573f);
    const ChannelTables cast{line(306, -12872).then(deepenShadows(1.4285715f)).then(deepen),
                             deepenShadows(0.2857143f).then(deepen), cubicCurve(kFilmBlueLift).then(line(223, 0))};
    // A gain of about 1.03, for red and green but not blue. Level 248 already gives 255.
    const Lut gain = tabulate([](int level) { return 4228 * level >> 12; });
    const ChannelTables balance{threePowers(0.9729999899864197, 0.9668508768081665, 0.9708738327026367).then(gain),
                                threePowers(1.0277491807937622, 1.0342856645584106, 0.9708738327026367).then(gain),
                                threePowers(1.0277491807937622, 0.9668508768081665, 1.0299999713897705)};
    // Black and white stay, and the middle rises most: 127 becomes 127 + (3810 >> 8) = 141.
    const Lut liftMiddle = tabulate([](int level) { return level + (30 * std::min(level, 255 - level) >> 8); });
    return ChannelTables::all(cubicCurve(kFilmLift).then(cubicCurve(kFilmFade)))
        .then(cast)
        .then(balance)
        .then(liftMiddle)
        .then(ChannelTables{cubicCurve(kFilmRed), cubicCurve(kFilmGreen), cubicCurve(kFilmBlue)});
}

}  // namespace ozve::point
