/*
 * Grades a run with tables, selective colour, two gradient layers and a chroma stage, in that
 * order. prepare folds five per-channel steps into `grade` and bakes one contrast curve into the
 * three colour layers, so neither costs extra work per pixel. Each gradient map reads the run's
 * luma at the moment it is made, so moving a step across one changes its colours.
 */
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/tone/family.h"
#include "filters/looks/tone/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/lab_chroma.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::tone {
namespace {

// Very full colour: fiery reds and lush greens in a yellow light.
struct FreshPlant {
    static constexpr CubicSegment kLift[] = {{0, -16, 0, 1553010, 0}, {69, 6, -3431, 1316234, 97}};
    // Squeezes red into 35 to 237. The product is taken before the integer division, or the
    // fraction would be lost: 128 gives 35 + 25856 / 255 = 136.
    static constexpr Lut kRedRange = tabulate([](int x) { return 35 + 202 * x / 255; });
    static constexpr Rgb kPaleYellow{255, 251, 187};
    static constexpr Rgb kOrange{255, 90, 0};

    ChannelTables grade;
    SelectiveColour inks;
    ChannelTables blueToOrange;
    ChannelTables warmth;
    ChannelTables redToBlue;
    LabChroma chroma;

    ZVEResult prepare(const EffectCtx&) {
        grade = ChannelTables{kRedRange, kIdentity, kIdentity}
                    .then(cubicCurve(kLift))
                    .then(sCurve(1.47))
                    .then(powerCurves(1.0638297872340425, 1.0638297872340425, 0.94))
                    .then(solidLayer256(multiply256, kPaleYellow, 153));
        inks.build({.reds = {100, 100, 300},
                    .yellows = {-100, 100, 100},
                    .cyans = {100, 0, -100},
                    .blues = {100, 0, -100},
                    .whites = {100, 0, 35},
                    .neutrals = {50, 0, -3},
                    .blacks = {100, 100, 100}},
                   SelectiveColour::Form::Dividing);
        const Lut layerContrast = sCurve(1.3);
        blueToOrange = BuildCurveLUT({{0, 0x0C00FF}, {255, 0xFF7200}}).then(layerContrast);
        // The contrast goes on the layer's colour before it is blended, not on the picture under
        // it.
        warmth = solidLayer256(softLight256, layerContrast(kOrange), 51);
        redToBlue = BuildCurveLUT({{0, 0xFF0100}, {127, 0xFF0100}, {255, 0x003781}}).then(layerContrast);
        chroma.build(40);
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply(grade);
        run.apply(inks);
        // The map is a separate run, made from the inked pixels before the overlay changes them.
        layOverlay(run, mappedByLuma(run, blueToOrange), 63);

        // Taken before `warmth`, which would shift the luma and so pick other colours from the
        // gradient.
        const PixelRun glow = mappedByLuma(run, redToBlue);
        run.apply(warmth);
        // Mixes in the screened glow with weights of 215 and 40 and adds 128 to round: a pixel of
        // 100 with a screen result of 200 gives 29628 >> 8 = 115. The weights add up to 255, so
        // the largest sum is 65153, which gives 254 and needs no clamp.
        run.apply([&](Rgb pixel, int x) {
            return (pixel * 215 + perChannel(screen255, glow[x], pixel) * 40 + grey(128)) >> 8;
        });
        run.apply(chroma);
    }
};

}  // namespace

constexpr Effect kFreshPlant = lookRow<FreshPlant>(ZVE_EFFECT_FreshPlant, FreshPlant_RGB);

}  // namespace ozve::tone

ZVE_DEFINE_FILTER(FreshPlant_RGB, tone::FreshPlant)
