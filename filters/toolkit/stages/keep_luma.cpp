#include "filters/toolkit/stages/keep_luma.h"

#include "filters/toolkit/stages/reciprocals.h"

namespace ozve {
namespace {

struct Order {
    int Rgb::*high;
    int Rgb::*mid;
    int Rgb::*low;
};

constexpr Rgb kWeights{77, 151, 28};

// Ties go to the first order that fits.
Order orderOf(Rgb c) {
    if (c.r >= c.g && c.g >= c.b) return {&Rgb::r, &Rgb::g, &Rgb::b};
    if (c.r >= c.b && c.b >= c.g) return {&Rgb::r, &Rgb::b, &Rgb::g};
    if (c.b >= c.r && c.r >= c.g) return {&Rgb::b, &Rgb::r, &Rgb::g};
    if (c.b >= c.g && c.g >= c.r) return {&Rgb::b, &Rgb::g, &Rgb::r};
    if (c.r >= c.b) return {&Rgb::g, &Rgb::r, &Rgb::b};
    return {&Rgb::g, &Rgb::b, &Rgb::r};
}

}  // namespace

Rgb colourAtLuma(Rgb colour, int luma) {
    const Order order = orderOf(colour);
    const int highWeight = kWeights.*order.high, midWeight = kWeights.*order.mid;
    const int midStep = colour.*order.mid - colour.*order.low;
    const int highStep = colour.*order.high - colour.*order.low;

    int mid = (256 * luma - highWeight * highStep + (256 - midWeight) * midStep + 128) >> 8;
    int low = mid - midStep;
    int high = low + highStep;

    const int ratio = divideSmall((midStep + 1) * 1024, highStep + 1);
    const int midShare = midWeight * ratio >> 10;
    if (mid <= 0 || low < 0) {
        low = 0;
        high = divideSmall(luma << 8, midShare + highWeight);
        mid = ratio * high >> 10;
    } else if (high > 255) {
        // Between red and blue, green is weighed as 150 here. The looks are made with that.
        const int weight = order.high == &Rgb::r && order.mid == &Rgb::g ? 150 : midWeight;
        const int rest = luma - highWeight - (weight * ratio >> 10);
        high = 255;
        low = rest * (1 << 20) / (257 - highWeight - midShare) >> 12;
        mid = (ratio * 256 + (1024 - ratio) * low) >> 10;
    }

    Rgb result{};
    result.*order.high = high;
    result.*order.mid = mid;
    result.*order.low = low;
    return clampBytes(result);
}

ChannelTables tintByLuma(Rgb colour) {
    return tabulateChannels([colour](Rgb level) { return colourAtLuma(colour, level.r); });
}

}  // namespace ozve
