/*
 * Gives a picture the colours of a film in four steps: a table per channel, two steps that need
 * whole pixels, and a second table. prepare folds long chains of curves into the two tables, so
 * that their length costs nothing per pixel. The steps between them choose their amount by hue or
 * colour range, and so judge the colours the first table has left, not those of the source.
 */
#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/texture/family.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/saturation.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::texture {
namespace {

// A percentage in 1024ths: all of it within 15 degrees of a hue, and none from 45 degrees away.
constexpr int around(int middle, int hue, int percent) {
    // The shorter way round the wheel counts: hue 350 lies 350 from 0 one way but 10 the other,
    // and gets the full amount. At 30 degrees apart, 15 of the ramp's 30 steps are left.
    const int apart = std::max(hue - middle, middle - hue);
    return hueRamp(percent, clampTo(45 - std::min(apart, 360 - apart), 0, 30));
}

constexpr int kRed = 0, kCyan = 180;

// A tenth less colour everywhere, and a further quarter less in the cyans.
constexpr int mutedAt(int hue) { return -102 + around(kCyan, hue, -25); }

// A matte film: grey blacks, cool midtones and quiet cyans.
struct F2Vscocam {
    static constexpr bool kEndsWithIntensityMix = true;
    // At 180 the two parts of mutedAt add up to about -358 of 1024, some 35 % less colour.
    static constexpr AmountByHue kMuted{mutedAt};

    ChannelTables matte, finish;
    SelectiveColour inks;

    ZVEResult prepare(const EffectCtx&) {
        matte =
            ChannelTables{spline({{0, 0}, {68, 60}, {175, 174}, {255, 255}}),
                          spline({{0, 0}, {61, 55}, {149, 164}, {255, 255}}), spline({{0, 0}, {125, 131}, {255, 255}})}
                .then(spline({{0, 0}, {53, 42}, {144, 174}, {255, 249}}))
                .then({BuildLevelsLUT(0, 250, 0, 255, 1.1111111640930176), kIdentity,
                       BuildLevelsLUT(0, 248, 10, 255, 1.0526316165924072)})
                .then(BuildLevelsLUT(8, 246, 35, 230, 1.1627906560897827));
        inks.build({.reds = {-37, -1, -1},
                    .yellows = {-20, -8, -20},
                    .greens = {56, 56, 113},
                    .cyans = {25, 25, 25},
                    .whites = {-20, 0, 0}},
                   SelectiveColour::Form::Direct);
        finish = BuildLevelsRangeTables({0, 2, -2}, {4, 0, 1}, {-3, 2, 3}, Balance::Absolute)
                     .composed()
                     .then(powerCurve(1.0101009607315063));
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply(matte);
        run.apply(inks);
        kMuted.saturate(run);
        run.apply(finish);
    }
};

// A bright film: airy and cool, with deep reds that stand out.
struct N1Vscocam {
    static constexpr bool kEndsWithIntensityMix = true;
    static constexpr AmountByHue kDeeperReds{[](int hue) { return around(kRed, hue, 25); }};
    // At hue 0 the sum is about +143 of 1024, so reds gain saturation instead of merely keeping
    // theirs. The red and cyan ramps are too far apart to overlap.
    static constexpr AmountByHue kMutedButReds{[](int hue) { return mutedAt(hue) + around(kRed, hue, 24); }};

    ChannelTables base, finish;

    ZVEResult prepare(const EffectCtx&) {
        base = ChannelTables{BuildLevelsLUT(10, 255, 0, 255, 0.9259259104728699), powerCurve(0.9803921580314636),
                             powerCurve(0.8695652484893799)}
                   .then(BuildLevelsLUT(0, 255, 5, 248, 1.0526316165924072))
                   .then({kIdentity, spline({{0, 0}, {250, 255}}), spline({{0, 0}, {131, 127}, {255, 255}})})
                   .then(spline({{0, 0}, {51, 47}, {160, 175}, {255, 249}}));
        // A third of a doubling that stops at 255: 100 goes to about 133, and 200, whose double is
        // cut off, to about 218.
        const Lut dodged = tabulate([](int c) { return percentMix(std::min(2 * c, 255), c, 33); });
        finish = ChannelTables{spline({{0, 0}, {95, 92}, {250, 255}}), spline({{4, 0}, {250, 255}}),
                               spline({{8, 0}, {255, 255}})}
                     .then(spline({{0, 0}, {73, 73}, {157, 167}, {243, 255}}))
                     .then(dodged)
                     .then(BuildLevelsLUT(0, 255, 5, 255, 0.9523810148239136))
                     .then(BuildLevelsRangeTables({-2, 1, -2}, {-1, 0, -4}, {1, 2, -1}, Balance::Absolute).composed());
        return ZVE_OK;
    }

    // Both middle steps go by hue, and darken comes first, so saturate works on the deepened reds.
    void operator()(PixelRun& run) const {
        run.apply(base);
        kDeeperReds.darken(run);
        kMutedButReds.saturate(run);
        run.apply(finish);
    }
};

}  // namespace

constexpr Effect kF2Vscocam = lookRow<F2Vscocam>(ZVE_EFFECT_F2Vscocam, F2Vscocam_RGB, kTakes<FilterParamBlock>);
constexpr Effect kN1Vscocam = lookRow<N1Vscocam>(ZVE_EFFECT_N1Vscocam, N1Vscocam_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(F2Vscocam_RGB, texture::F2Vscocam)
ZVE_DEFINE_FILTER(N1Vscocam_RGB, texture::N1Vscocam)
