#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/stages/hue_bands.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::softlight {
namespace {

// Drained of warmth, with a strong steel-blue cast.
struct New_Fashion {
    HueBands hues;
    Lut darkerRed, lighterGreen;
    Lut blueLift;  // by the pixel's green, not by its blue
    SelectiveColour inks;

    ZVEResult prepare(EffectCtx&) {
        hues.build({.master = {0, -30, 6}});
        darkerRed = tabulate([](int red) { return multiply255(red, red); });
        lighterGreen = tabulate([](int green) { return softLightInteger(150, green); });
        blueLift = tabulate([](int green) { return 16 * std::sqrt(double(green)) - green; });
        inks.build({.reds = {12, 22, 19, 26},
                    .whites = {12, 0, 33, -29},
                    .neutrals = {17, -13, -17, 8},
                    .blacks = {100, -5, 21, 100}},
                   SelectiveColour::Form::Adjustment);
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply(hues);
        run.apply([this](Rgb p) {
            const Rgb cooled{darkerRed[p.r], lighterGreen[p.g], clampByte(p.b + blueLift[p.g])};
            return perChannel(halfMixRounded, cooled, p);
        });
        run.apply(inks);
    }
};

}  // namespace

constexpr Effect kNew_Fashion = lookRow<New_Fashion>(ZVE_EFFECT_New_Fashion, New_Fashion_RGB);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(New_Fashion_RGB, softlight::New_Fashion)
