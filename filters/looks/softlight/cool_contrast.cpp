/*
 * Applies a contrast curve, lays a muted copy of the run over it in soft light, then adjusts inks
 * and hues. prepare builds every table from constants, and operator() uses them in that order,
 * each step working on the result of the last.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/hue_bands.h"
#include "filters/toolkit/stages/lab_chroma.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "filters/toolkit/texel_layers.h"

namespace ozve::softlight {
namespace {

// Gentle contrast with cool middle tones, and greens turned towards teal.
struct C01 {
    static constexpr bool kEndsWithIntensityMix = true;

    Lut curve;
    LabChroma muted;
    PairTable softLight;
    SelectiveColour inks;
    HueBands hues;

    ZVEResult prepare(EffectCtx&) {
        curve = spline({{11, 0}, {227, 223}, {255, 244}});
        muted.build(-54);
        // Holds the soft light and its mix with the base together, so the blend and its strength
        // cost one lookup by layer and base level.
        softLight.fill([](int top, int base) { return percentMixRounded(softLightInteger(top, base), base, 31); });
        inks.build({.reds = {-19, 0, 0, 0},
                    .yellows = {-20, -3, -3, 0},
                    .greens = {0, 29, 0, 0},
                    .whites = {-5, -11, -4, 0},
                    .neutrals = {9, -13, -20, 3},
                    .blacks = {0, 3, -7, 0}},
                   SelectiveColour::Form::Adjustment);
        // The two empty entries hold their places so that the values land on the third band.
        hues.build({.bands = {{{}, {}, {24, 10, 0}}}});
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        lookUp(run, curve);
        // after gives a muted version while the run keeps its colours, so the blend has both a
        // layer and a base.
        blendChannels(run, softLight, after(run, muted));
        run.apply(inks);
        run.apply(hues);
    }
};

}  // namespace

constexpr Effect kC01 = lookRow<C01>(ZVE_EFFECT_C01, C01_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(C01_RGB, softlight::C01)
