#include "filters/toolkit/stages/keep_luma.h"

#include <algorithm>

#include "filters/toolkit/stages/lanes.h"
#include "filters/toolkit/stages/reciprocals.h"

namespace ozve {
namespace {

// Which of red (0), green (1) and blue (2) is a colour's largest channel, and which its middle one.
struct Order {
    uint8_t high, mid;
};

constexpr int kWeights[] = {77, 151, 28};

// By the signs of r - g, r - b and g - b. Ties go to the first order that fits.
constexpr int signsOf(Rgb c) {
    const auto sign = [](int a, int b) { return (a >= b) + (a > b); };
    return 9 * sign(c.r, c.g) + 3 * sign(c.r, c.b) + sign(c.g, c.b);
}

constexpr auto kOrders = [] {
    constexpr Order kInTurn[] = {{0, 1}, {0, 2}, {2, 0}, {2, 1}, {1, 0}, {1, 2}};
    std::array<Order, 27> orders{};
    for (int i = 0; i < 27; ++i) {
        const int levels[] = {i / 9, i / 3 % 3, i % 3};
        orders[signsOf({levels[0], levels[1], levels[2]})] = *std::ranges::find_if(kInTurn, [&](Order order) {
            return levels[order.high] >= levels[order.mid] && levels[order.mid] >= levels[3 - order.high - order.mid];
        });
    }
    return orders;
}();

// The colour does not fit at this luma: its smallest channel stops at 0, or its largest at 255, and the middle one
// keeps its place between them.
Rgb clippedAtLuma(Rgb colour, int luma, bool tooDark) {
    const Order order = kOrders[signsOf(colour)];
    const int highWeight = kWeights[order.high], midWeight = kWeights[order.mid];
    const int ratio =
        divideSmall((middle(colour) - smallest(colour) + 1) * 1024, largest(colour) - smallest(colour) + 1);
    const int upperWeight = highWeight + (midWeight * ratio >> 10);

    int low = 0, mid = 0, high = 255;
    if (tooDark) {
        high = divideSmall(luma << 8, upperWeight);
        mid = ratio * high >> 10;
    } else {
        // Between red and blue, green is weighed as 150 here. The looks are made with that.
        const int weight = order.high == 0 && order.mid == 1 ? 150 : midWeight;
        const int rest = (luma - highWeight - (weight * ratio >> 10)) * 256;
        const int lowerWeight = 257 - upperWeight;
        low = divideSmallSigned(rest < 0 ? rest - lowerWeight + 1 : rest, lowerWeight);
        mid = (ratio * 256 + (1024 - ratio) * low) >> 10;
    }
    int levels[] = {low, low, low};
    levels[order.high] = high;
    levels[order.mid] = mid;
    return clampBytes({levels[0], levels[1], levels[2]});
}

}  // namespace

Rgb colourAtLuma(Rgb colour, int luma) {
    const int weighed = kWeights[0] * colour.r + kWeights[1] * colour.g + kWeights[2] * colour.b;
    const Rgb shifted = colour + grey(luma - ((weighed + 127) >> 8));
    const bool tooDark = smallest(shifted) < 0 || middle(shifted) <= 0;
    return tooDark || largest(shifted) > 255 ? clippedAtLuma(colour, luma, tooDark) : shifted;
}

void keepLuma(PixelRun& run, const PixelRun& colours) {
    PixelRun padded = colours;
    const LaneRun pixels(run), paints(padded);
    LaneRow lumas, clipped;
    pixels.forEach([&](int i) {
        const auto weighed = [](const LanePixels& p, uint16_t half) {
            return Lanes((UnsignedLanes(p.r) * 77 + UnsignedLanes(p.g) * 151 + UnsignedLanes(p.b) * 28 + half) >> 8);
        };
        const LanePixels paint = paints.at(i);
        const Lanes luma = weighed(pixels.at(i), 128);
        const Lanes shift = luma - weighed(paint, 127);
        const LanePixels shifted{paint.r + shift, paint.g + shift, paint.b + shift};
        lumas.set(i, luma);
        clipped.set(i, (shifted.low() <= 0) | (shifted.high() > 255));
        pixels.set(i, shifted);
    });
    for (int i = 0; i < run.count; ++i) {
        if (clipped.values[i]) run.set(i, colourAtLuma(colours.at(i), lumas.values[i]));
    }
}

ChannelTables tintByLuma(Rgb colour) {
    return tabulateChannels([colour](Rgb level) { return colourAtLuma(colour, level.r); });
}

namespace {

// The number of tenths in a weight of 0, 0.2, 0.4, 0.6, 0.8 or 1, written as a float or as a double; or -1.
int evenTenthsOf(double weight) {
    for (int tenths = 0; tenths <= 10; tenths += 2) {
        if (weight == double(float(tenths) / 10.0f) || weight == tenths / 10.0) return tenths;
    }
    return -1;
}

// greyOf for weights in even tenths: low + (mid - low) * secondary + (high - mid) * primary, rounded to nearest, as in
// whole tenths it can be no half. The double sum may fall just short of a whole number, and where that is a power of
// two adding 1 can round up past it: a pixel is checked in double precision where the tenths come out whole at a power
// of two (or 0), and nowhere else does any pair of such weights differ, as checked for every pixel. 6554 / 65536 gives
// a tenth exactly up to the largest sum, 2560.
void mixInTenths(const BlackAndWhiteMixer& mixer, PixelRun& run, const std::array<int, 6>& tenths) {
    const int reds = tenths[0], yellows = tenths[1], greens = tenths[2], cyans = tenths[3], blues = tenths[4],
              magentas = tenths[5];
    const LaneRun pixels(run);
    LaneRow greys, doubts;
    pixels.forEach([&](int i) {
        const LanePixels p = pixels.at(i);
        const Lanes high = p.high(), low = p.low(), mid = p.r + p.g + p.b - high - low;
        const Lanes primary = p.r == high ? splat(reds) : p.g == high ? splat(greens) : splat(blues);
        const Lanes secondary = p.b == low ? splat(yellows) : p.r == low ? splat(cyans) : splat(magentas);
        const Lanes sum = (mid - low) * secondary + (high - mid) * primary;
        const Lanes grey = low + multiplyHigh(sum + 5, splat(6554));
        const Lanes doubt = (sum == multiplyHigh(sum, splat(6554)) * 10) & ((grey & (grey - 1)) == 0);
        greys.set(i, grey);
        doubts.set(i, doubt);
    });
    for (int i = 0; i < run.count; ++i) {
        if (doubts.values[i] != 0) greys.values[i] = int16_t(mixer.greyOf(run.at(i)));
    }
    pixels.forEach([&](int i) { pixels.set(i, {greys.at(i), greys.at(i), greys.at(i)}); });
}

}  // namespace

// greyOf in three loops, none with a branch; or in one, in whole tenths.
void BlackAndWhiteMixer::operator()(PixelRun& run) const {
    const std::array<int, 6> tenths{evenTenthsOf(reds),  evenTenthsOf(yellows), evenTenthsOf(greens),
                                    evenTenthsOf(cyans), evenTenthsOf(blues),   evenTenthsOf(magentas)};
    if (std::ranges::min(tenths) >= 0) return mixInTenths(*this, run, tenths);
    const LaneRun pixels(run);

    LaneRow lows, lowerSteps, upperSteps, sectors;
    pixels.forEach([&](int i) {
        const LanePixels p = pixels.at(i);
        const Lanes high = p.high(), low = p.low(), mid = p.r + p.g + p.b - high - low;
        lows.set(i, low);
        lowerSteps.set(i, mid - low);
        upperSteps.set(i, high - mid);
        sectors.set(i, (p.r == high   ? splat(0)
                        : p.g == high ? splat(2)
                                      : splat(4)) |
                           (p.b == low   ? splat(1 << 4)
                            : p.r == low ? splat(3 << 4)
                                         : splat(5 << 4)));
    });

    const double weights[] = {reds, yellows, greens, cyans, blues, magentas};
    double primaries[PixelRun::kCapacity], secondaries[PixelRun::kCapacity];
    const int count = pixels.count();
    for (int i = 0; i < count; ++i) {
        primaries[i] = weights[sectors.values[i] & 15];
        secondaries[i] = weights[sectors.values[i] >> 4];
    }
    for (int i = 0; i < count; ++i) {
        run.set(i, grey(roundHalfDown(lowerSteps.values[i] * secondaries[i] + upperSteps.values[i] * primaries[i] +
                                      lows.values[i])));
    }
}

// One loop with no branch, in single precision as it stands, so that it vectorises.
void TruncatingGreyMixer::operator()(PixelRun& run) const {
    const auto [red, yellow, green, cyan, blue, magenta] = *this;
    const int16_t *rs = run.channel[0], *gs = run.channel[1], *bs = run.channel[2];
    int16_t greys[PixelRun::kCapacity];
    const int count = run.count;
    for (int i = 0; i < count; ++i) {
        const int r = rs[i], g = gs[i], b = bs[i];
        const int high = std::max(std::max(r, g), b), low = std::min(std::min(r, g), b), mid = r + g + b - high - low;
        const float greenOrBlue = g == high ? green : blue, cyanOrMagenta = r == low ? cyan : magenta;
        const float primary = r == high ? red : greenOrBlue, secondary = b == low ? yellow : cyanOrMagenta;
        greys[i] = int16_t(toByte(float(mid - low) * secondary + float(high - mid) * primary + float(low)));
    }
    for (int16_t* channel : run.channel)
        std::copy_n(greys, count, channel);
}

}  // namespace ozve
