#include "filters/looks/tone/shared_steps.h"

#include "effects/setup/tables/curves.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/layers.h"
#include "filters/toolkit/stages/lanes.h"

namespace ozve::tone {

ChannelTables powerCurves(double red, double green, double blue) {
    return {powerCurve(red), powerCurve(green), powerCurve(blue)};
}

Lut masterCurve(double inner, double outer, int bend) { return doublePowerCurve(inner, outer).then(midtoneBend(bend)); }

void desaturate(PixelRun& run, int amount) {
    const LaneRun pixels(run);
    const Lanes pull = splat(amount);
    pixels.forEach([&](int i) {
        const LanePixels p = pixels.at(i);
        const Lanes centre = (p.high() + p.low()) >> 1;
        const auto pulled = [&](Lanes x) { return x + multiplyHigh<int16_t>((centre - x) * 64, pull); };
        pixels.set(i, {pulled(p.r), pulled(p.g), pulled(p.b)});
    });
}

PixelRun mappedByLuma(PixelRun run, const ChannelTables& gradient) {
    run.apply([](Rgb pixel) { return grey(luma150(pixel)); });
    colourGreys(run, gradient);
    return run;
}

void layOverlay(PixelRun& run, const PixelRun& layer, int weight) {
    run.apply([&, share = uint8_t(weight)](Rgb pixel, int x) {
        return perChannel(mix256, perChannel(overlay256, layer[x], pixel), pixel, share);
    });
}

}  // namespace ozve::tone
