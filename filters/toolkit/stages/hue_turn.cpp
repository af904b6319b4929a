#include "filters/toolkit/stages/hue_turn.h"

#include "filters/toolkit/stages/lanes.h"
#include "filters/toolkit/stages/reciprocals.h"

namespace ozve {
namespace {

constexpr auto kReciprocal = reciprocals<256>(32768);

// 546 / 32768 falls just short of a sixtieth, so a hue of exactly 60 stays in the sector below.
Lanes sixtieths(Lanes value) { return multiplyHigh(value, splat(2 * 546)); }

Lanes hueOf(const LanePixels& p, Lanes perSpread) {
    constexpr int kSector = 1024;
    const Lanes red = p.r == p.high(), green = p.g == p.high();
    const Lanes rise = red ? p.g - p.b : green ? p.b - p.r : p.r - p.g;
    const Lanes position = (red     ? splat(0)
                            : green ? splat(2 * kSector)
                                    : splat(4 * kSector)) +
                           scaleLanes(rise, perSpread, 5);
    const Lanes hue = multiplyHigh<int16_t>(position, splat(60 * 65536 / kSector));
    return hue < 0 ? hue + 360 : hue;
}

// `perValue` and `perSpread` are the reciprocals of the largest channel, and of its distance from the smallest.
LanePixels turned(const LanePixels& p, Lanes perValue, Lanes perSpread, int degrees) {
    const Lanes value = p.high();
    const Lanes saturation = lesser(unsignedShift(wrappingProduct(perValue, value - p.low()), 7), splat(255));

    const Lanes sum = hueOf(p, perSpread) + splat(degrees);
    const Lanes hue = sum >= 360 ? sum - 360 : sum;
    const Lanes sector = sixtieths(hue);
    const Lanes part = sixtieths((hue - 60 * sector) * saturation);

    const auto dimmed = [&](Lanes by) { return unsignedShift(wrappingProduct(value, 255 - by), 8); };
    return inSector(sector, value, dimmed((sector & 1) != 0 ? part : saturation - part), dimmed(saturation));
}

}  // namespace

Rgb HueTurn::operator()(Rgb pixel) const { return asRunOfOne(pixel, *this); }

void HueTurn::operator()(PixelRun& run) const {
    const LaneRun pixels(run);
    LaneRow perValue, perSpread;
    pixels.forEach([&](int i) {
        perValue.set(i, pixels.at(i).high());
        perSpread.set(i, pixels.at(i).high() - pixels.at(i).low());
    });
    perValue.lookUp(pixels.count(), kReciprocal);
    perSpread.lookUp(pixels.count(), kReciprocal);
    pixels.forEach([&](int i) { pixels.set(i, turned(pixels.at(i), perValue.at(i), perSpread.at(i), degrees)); });
}

}  // namespace ozve
