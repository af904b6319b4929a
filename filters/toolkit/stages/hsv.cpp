/*
 * Converts runs between RGB and HSV with 16-bit integer lanes, using reciprocal tables in place of
 * division. The constructor overwrites its copy of the pixels with hue, saturation and value in
 * the three channels; stages edit those, and toRgb() converts a further copy, leaving the HSV
 * samples intact.
 */
#include "filters/toolkit/stages/hsv.h"

#include "filters/toolkit/stages/lanes.h"
#include "filters/toolkit/stages/reciprocals.h"

namespace ozve {
namespace {

constexpr auto kReciprocal = reciprocals<256>(32768);

// 546 / 32768 falls just short of a sixtieth, so a hue of exactly 60 stays in the sector below.
Lanes sixtieths(Lanes value) { return multiplyHigh(value, splat(2 * 546)); }

// Counts 1024 steps to a sector of 60 degrees, then scales to degrees. For (128, 64, 0) the rise
// is 64 and the spread 128, so the position is 512 and the hue 30. Red wins ties, which gives a
// grey hue 0.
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

}  // namespace

HsvRun::HsvRun(const PixelRun& pixels) : samples_(pixels) {
    const LaneRun samples(samples_);
    LaneRow perValue, perSpread;
    samples.forEach([&](int i) {
        perValue.set(i, samples.at(i).high());
        perSpread.set(i, samples.at(i).high() - samples.at(i).low());
    });
    perValue.lookUp(samples.count(), kReciprocal);
    perSpread.lookUp(samples.count(), kReciprocal);
    samples.forEach([&](int i) {
        const LanePixels p = samples.at(i);
        // This is 256 * spread / value, limited to 255 because a spread equal to the value gives
        // 256. Black has no spread, so its product is 0 whatever the table holds.
        const Lanes saturation = unsignedShift(wrappingProduct(perValue.at(i), p.high() - p.low()), 7);
        samples.set(i, {hueOf(p, perSpread.at(i)), lesser(saturation, splat(255)), p.high()});
    });
}

PixelRun HsvRun::toRgb() const {
    PixelRun run = samples_;
    const LaneRun pixels(run);
    pixels.forEach([&](int i) {
        const Lanes hue = pixels.channel(0, i), saturation = pixels.channel(1, i), value = pixels.channel(2, i);
        const Lanes sector = sixtieths(hue);
        // The middle channel climbs in even sectors and falls in odd ones. At hue 30 with
        // saturation and value 255, `part` is 127 and the middle channel 255 * (255 - 128) >> 8 =
        // 126.
        const Lanes part = sixtieths((hue - 60 * sector) * saturation);
        const auto dimmed = [&](Lanes by) { return unsignedShift(wrappingProduct(value, 255 - by), 8); };
        pixels.set(i,
                   inSector(sector, value, dimmed((sector & 1) != 0 ? part : saturation - part), dimmed(saturation)));
    });
    return run;
}

Rgb colourOf(Hsv colour) {
    return asRunOfOne({}, [colour](PixelRun& run) {
        HsvRun colours(run);
        colours.apply([colour](Hsv, int) { return colour; });
        run = colours.toRgb();
    });
}

}  // namespace ozve
