/*
 * Desaturates and turns the hues, cools the three channels through lookups and finishes with an
 * ink adjustment. prepare computes every table from constants, and operator() applies them in
 * place. The cooling is already half mixed with the input inside its tables, so no copy of the run
 * is needed.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/stages/hue_bands.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::softlight {
namespace {

// Drained of warmth, with a strong steel-blue cast.
struct New_Fashion {
    HueBands hues;
    // The cooling, half mixed back: red and green by themselves, blue by (green, blue), since the green lifts it.
    Lut redCooled, greenCooled;
    PairTable blueCooled;
    SelectiveColour inks;

    ZVEResult prepare(EffectCtx&) {
        hues.build({.master = {0, -30, 6}});
        // Red is multiplied by itself: 128 falls to about 64, and the half mix below brings it
        // back to about 96.
        const Lut darkerRed = tabulate([](int red) { return multiply255(red, red); });
        const Lut lighterGreen = tabulate([](int green) { return softLightInteger(150, green); });
        // The lift is 0 at green 0, peaks at 64 where green is 64 (16 * 8 - 64) and falls back to
        // almost nothing at 255. It is never negative in this range.
        const Lut blueLift = tabulate([](int green) { return 16 * std::sqrt(double(green)) - green; });
        redCooled = tabulate([&](int red) { return halfMixRounded(darkerRed[red], red); });
        greenCooled = tabulate([&](int green) { return halfMixRounded(lighterGreen[green], green); });
        // With green 64 and blue 100, the lifted blue is 164 and the half mix gives 132. Bright
        // blues can pass 255, hence the clamp.
        blueCooled.fill([&](int green, int blue) { return halfMixRounded(clampByte(blue + blueLift[green]), blue); });
        inks.build({.reds = {12, 22, 19, 26},
                    .whites = {12, 0, 33, -29},
                    .neutrals = {17, -13, -17, 8},
                    .blacks = {100, -5, 21, 100}},
                   SelectiveColour::Form::Adjustment);
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply(hues);
        int16_t *red = run.channel[0], *green = run.channel[1], *blue = run.channel[2];
        // Blue must come before green: blueCooled was built for the green level before cooling,
        // which the last loop overwrites.
        for (int i = 0, n = run.count; i < n; ++i) {
            blue[i] = int16_t(blueCooled(green[i], blue[i]));
        }
        for (int i = 0, n = run.count; i < n; ++i) {
            red[i] = int16_t(redCooled[red[i]]);
        }
        for (int i = 0, n = run.count; i < n; ++i) {
            green[i] = int16_t(greenCooled[green[i]]);
        }
        run.apply(inks);
    }
};

}  // namespace

// Neither prepare nor operator() reads a caller's setting, and the row names no parameter block.
constexpr Effect kNew_Fashion = lookRow<New_Fashion>(ZVE_EFFECT_New_Fashion, New_Fashion_RGB);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(New_Fashion_RGB, softlight::New_Fashion)
