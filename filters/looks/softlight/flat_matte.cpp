/*
 * Maps each channel through its own curve, then lowers the saturation and shifts the hue bands;
 * prepare builds both from constants before operator() runs.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/hue_bands.h"

namespace ozve::softlight {
namespace {

// A flat, reddish print with neither black nor white.
struct T3vscocam {
    static constexpr bool kEndsWithIntensityMix = true;

    ChannelTables curves;
    HueBands hues;

    ZVEResult prepare(EffectCtx&) {
        // The knots don't reach 0 or 255: red runs from 66 at level 38 to 218 at level 201, and
        // levels outside are left to monotoneCurve. Middle grey 128 becomes (156, 133, 142), which
        // gives the red tint.
        curves = {
            monotoneCurve({{38, 66}, {64, 85}, {96, 116}, {128, 156}, {160, 188}, {192, 212}, {201, 218}}),
            monotoneCurve({{70, 66}, {96, 92}, {128, 133}, {160, 170}, {192, 196}, {224, 215}, {237, 221}}),
            monotoneCurve({{56, 68}, {64, 75}, {96, 108}, {128, 142}, {160, 173}, {192, 199}, {224, 224}, {235, 233}}),
        };
        hues.build({.master = {1, -25, -3}, .bands = {{{0, 5, 0}, {0, 17, 0}}}});
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        lookUp(run, curves);
        run.apply(hues);
    }
};

}  // namespace

constexpr Effect kT3vscocam = lookRow<T3vscocam>(ZVE_EFFECT_T3vscocam, T3vscocam_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(T3vscocam_RGB, softlight::T3vscocam)
