/*
 * Grades each channel through one table and then shifts the colours by hue. Both are built once in
 * prepare, and the run operator only reads them.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/hue_bands.h"

namespace ozve::softlight {
namespace {

// Bright and cold, with deep blues.
struct Ice_16 {
    static constexpr bool kEndsWithIntensityMix = true;

    ChannelTables grade;
    HueBands hues;

    ZVEResult prepare(EffectCtx&) {
        // The balance's output is the curve's input, so the two cannot be swapped. The curve lifts
        // the middle, 128 becoming 172, and holds white at 250.
        grade = BuildToneBalanceTable({-30, -5, 15}, {-15, 5, 16}, {2, -2, -5}, Balance::Relative)
                    .then(spline({{3, 0}, {58, 78}, {128, 172}, {173, 203}, {255, 250}}));
        hues.build({.master = {0, 5, 0},
                    .bands = {{{-4, 8, 0}, {3, -11, 0}, {0, 4, 0}, {6, -5, 0}, {-11, 24, 1}, {0, 4, 0}}},
                    .ranges = kRedFirstHueRanges});
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        // The hue shifts depend on all three channels together, so they cannot join these tables,
        // and they act on the graded colours.
        lookUp(run, grade);
        run.apply(hues);
    }
};

}  // namespace

constexpr Effect kIce_16 = lookRow<Ice_16>(ZVE_EFFECT_Ice_16, Ice_16_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(Ice_16_RGB, softlight::Ice_16)
