#include "effects/kernels/adjustments/colour_ranges.h"

#include <ozve/effects/adjustments.h>

#include <cmath>

namespace ozve::adjustments {
namespace {

// Positions are in degrees from the start of a range.

// position + lead up to `peak`, and end - position beyond.
struct Tent {
    int lead, peak, end;

    int operator()(int position) const { return position <= peak ? position + lead : end - position; }
};

// A hue moves towards a power curve over `span` degrees, by tent / whole of the way.
struct Turn {
    int span;
    double bend;
    Tent tent;
    int whole;
};

struct Range {
    int start;         // the hue at position 0
    int first, last;   // the positions that belong to it
    int slope, peak;   // of its weight
    Turn back, ahead;  // for a negative amount, and for a positive one
};

// The first three have no `whole`: their tents are scaled like their weights.
constexpr Range kRanges[] = {
    {315, 1, 79, 25, 40, {90, 3.2, {5, 35, 75}, 0}, {80, 8.5, {0, 40, 80}, 0}},
    {330, 1, 109, 18, 55, {75, 7.5, {-20, 60, 100}, 0}, {110, 0.8, {0, 55, 110}, 0}},
    {25, 0, 79, 25, 40, {90, 2.9, {25, 25, 75}, 0}, {85, 2.5, {20, 30, 80}, 0}},
    {45, 0, 119, 17, 60, {120, 2.2, {10, 55, 120}, 55}, {130, 3.5, {20, 50, 120}, 60}},
    {120, 0, 99, 20, 50, {110, 1.7000000000000002, {-10, 50, 90}, 50}, {100, 1.7000000000000002, {-10, 50, 90}, 50}},
    {160, 0, 139, 14, 70, {140, 3.0, {-10, 70, 130}, 70}, {155, 2.7, {30, 50, 130}, 70}},
    {200, 0, 139, 14, 70, {160, 4.5, {10, 70, 150}, 70}, {140, 2.7, {10, 60, 130}, 70}},
    {270, 0, 89, 22, 45, {100, 2.2, {0, 45, 90}, 45}, {90, 2.7, {0, 45, 90}, 45}},
};

int poweredPosition(int range, const Turn& turn, int amount, int position) {
    const double exponent = amount * (amount * turn.bend) / 10000 + 1;
    const double span = turn.span;
    if (amount < 0) return toInt(std::pow(position / span, exponent) * span);
    if (range == ZVE_HSL_ORANGES) return toInt(std::pow(position / span, 1 / exponent) * span);
    return toInt(span - std::pow((span - position) / span, exponent) * span);
}

int turnAt(int range, int amount, int position) {
    const Turn& turn = amount < 0 ? kRanges[range].back : kRanges[range].ahead;
    if (amount == 0 || position >= turn.span) return 0;
    const int distance = poweredPosition(range, turn, amount, position) - position;
    const int share = turn.tent(position);

    // The tents of the reds and the yellows sink as the amount falls from 100.
    const auto sunk = [&](int depth) { return share + (amount - 100) * depth / 200; };
    switch (range) {
    case ZVE_HSL_REDS: return distance * sunk(10) * kRanges[range].slope >> 10;
    case ZVE_HSL_ORANGES: return distance * share * kRanges[range].slope >> 10;
    case ZVE_HSL_YELLOWS: return distance * sunk(20) * kRanges[range].slope >> 10;
    default: return distance * share / turn.whole;
    }
}

}  // namespace

std::array<RangeDegree, 360> rangeDegrees(int range, int hueAmount) {
    const Range& shape = kRanges[range];
    const Tent weight{0, shape.peak, 2 * shape.peak};
    std::array<RangeDegree, 360> degrees;
    for (int position = shape.first; position <= shape.last; ++position) {
        const int hue = shape.start + position;
        degrees[hue % 360] = {int16_t(shape.slope * weight(position)),
                              int16_t((hue + turnAt(range, hueAmount, position)) % 360)};
    }
    return degrees;
}

// The palest colours are left alone: of the reds more than of the others, which spares skin.
Lut rangeSaturationCurve(int range, int amount) {
    if (amount == 0) return kIdentity;
    const int first = range == ZVE_HSL_REDS ? 64 : 16;
    const double span = range == ZVE_HSL_REDS ? 192.25 : 240.7;
    const double exponent = amount < 0 ? 1 / (amount * amount * 17 / 10000.0 + 1) : 2 * amount / 100.0 + 1;
    return tabulate([=](int i) { return i < first ? i : 256 - std::pow((256 - i) / span, exponent) * span + 0.5; });
}

Lut rangeLightnessCurve(int range, int amount) {
    if (amount < 0) {
        const double exponent = -amount * (range == ZVE_HSL_ORANGES ? 5.5 : 2.5) / 100 + 1;
        return tabulate([=](int i) { return 0.5 + std::pow(i / 255.0, exponent) * 255; });
    }
    const double exponent = amount * 1.7000000000000002 / 100 + 1;
    return tabulate([=](int i) { return 255 - std::pow((255 - i) / 255.0, exponent) * 255 + 0.5; });
}

}  // namespace ozve::adjustments
