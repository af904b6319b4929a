/*
 * Composes curves into lookup tables for set-up, and overlays a whole layer on a run several
 * pixels at a time.
 */
#include "filters/looks/tone/shared_steps.h"

#include "effects/setup/tables/curves.h"
#include "filters/toolkit/stages/lanes.h"

namespace ozve::tone {

ChannelTables powerCurves(double red, double green, double blue) {
    return {powerCurve(red), powerCurve(green), powerCurve(blue)};
}

Lut masterCurve(double inner, double outer, int bend) { return doublePowerCurve(inner, outer).then(midtoneBend(bend)); }

void layOverlay(PixelRun& run, PixelRun layer, int weight) {
    const LaneRun pixels(run), tops(layer);
    const auto lay = [topShare = splat(weight), baseShare = splat(256 - weight)](Lanes top, Lanes base) {
        // The lighter half is the darker one with everything inverted.
        const Lanes invert = (base >= 128) & 255;
        // For bytes, x ^ 255 is 255 - x, so one formula serves both halves: base 200 under top 100
        // gives 255 - (155 * 55 >> 7) = 189.
        const Lanes overlaid = ((top ^ invert) * (base ^ invert) >> 7) ^ invert;
        // The sum can reach 255 * 256 = 65280, past a signed 16-bit number, so it wraps and the
        // shift is unsigned.
        return unsignedShift(wrappingSum(wrappingProduct(overlaid, topShare), wrappingProduct(base, baseShare)), 8);
    };
    pixels.forEach([&](int i) {
        const LanePixels top = tops.at(i), base = pixels.at(i);
        pixels.set(i, {lay(top.r, base.r), lay(top.g, base.g), lay(top.b, base.b)});
    });
}

}  // namespace ozve::tone
