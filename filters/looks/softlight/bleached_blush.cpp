/*
 * Grades a run in three in-place steps: folded tone tables, a hue-band shift and a last curve.
 * prepare builds the tables for all three and must run before operator(), which only reads them.
 * The hue shift needs a pixel's three channels together, so the curve after it can't be folded
 * into the tables before it.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/hue_bands.h"

namespace ozve::softlight {
namespace {

// Bleached and bright, with a blush in the highlights.
struct N3_VSCOCAM {
    static constexpr bool kEndsWithIntensityMix = true;
    static constexpr Rgb kSubtracted{16, 137, 255};

    ChannelTables grade;
    HueBands hues;
    Lut finish;

    ZVEResult prepare(EffectCtx&) {
        const ChannelTables first{spline({{0, 0}, {120, 132}, {255, 255}}), spline({{0, 0}, {250, 255}}),
                                  spline({{0, 7}, {255, 255}})};
        const ChannelTables levels{BuildLevelsLUT(0, 245, 7, 245, 1 / 0.75f), BuildLevelsLUT(0, 255, 0, 255, 1 / 1.04f),
                                   BuildLevelsLUT(20, 250, 0, 255, 1 / 1.15f)};
        // Level 100 becomes 25500 >> 7 = 199 before the mix. Level 128 gives exactly 255, so from
        // 129 up the product needs the clamp.
        const Lut dodged =
            tabulate([](int level) { return percentMixRounded(clampByte(255 * level >> 7), level, 30); });
        const ChannelTables second{spline({{0, 0}, {95, 85}, {161, 165}, {250, 255}}), kIdentity,
                                   spline({{8, 0}, {125, 122}, {255, 255}})};
        // Each channel depends on its own level alone, so three tables can hold this step. The
        // subtraction takes green 200 to 63, and blue to 0 at every level.
        const ChannelTables warmed = tabulateChannels(
            [](Rgb pixel) { return perChannel(percentMixRounded, clampBytes(pixel - kSubtracted), pixel, 11); });
        // Each table reads the output of the one before, so changing the order changes the look.
        grade = first.then(spline({{0, 0}, {51, 46}, {160, 175}, {255, 249}}))
                    .then(levels)
                    .then(BuildLevelsLUT(0, 255, 26, 234, 1 / 0.83f))
                    .then(dodged)
                    .then(second)
                    .then(spline({{0, 0}, {51, 44}, {143, 162}, {242, 255}}))
                    .then(warmed);
        hues.build({.master = {-2, -20, 0}, .bands = {{{0, 20, -12}, {0, 10, 0}}}, .ranges = kRedFirstHueRanges});
        finish = spline({{0, 0}, {197, 202}, {255, 255}});
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        lookUp(run, grade);
        run.apply(hues);
        lookUp(run, finish);
    }
};

}  // namespace

constexpr Effect kN3_VSCOCAM = lookRow<N3_VSCOCAM>(ZVE_EFFECT_N3_VSCOCAM, N3_VSCOCAM_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(N3_VSCOCAM_RGB, softlight::N3_VSCOCAM)
