/*
 * The picture is graded cool, overlaid with a stretched texture, lifted, adjusted by hue, and last
 * shifted in level and desaturated. prepare() composes the level tables once, so that process()
 * can apply each as a single step per run. The order of the stages matters: the two hue stages
 * choose their pixels by the colours that the grade and the texture have left.
 */
#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"
#include "filters/toolkit/stages/saturation.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

// How far a hue is into the range `from` .. `to`, up to the 30 degrees over which an adjustment sets in.
constexpr int depthIn(int hue, int from, int to) { return clampTo(std::min(hue - from, to - hue), 0, 30); }

constexpr AmountByHue kMuteGreens{[](int hue) { return hueRamp(-10, depthIn(hue, 75, 165)); }};
// The two ranges cross between 75 and 105, where one fades out as the other sets in. Hue 60 gets
// -5 and hue 120 gets -5, while hue 90 is 15 degrees into both and gets -2 and -2, since each
// division drops its half.
constexpr AmountByHue kWarmYellowsAndGreens{
    [](int hue) { return -5 * depthIn(hue, 15, 105) / 30 + -5 * depthIn(hue, 75, 165) / 30; }};

// A cool, light grade under a soft glow, with muted greens.
struct A04 {
    static constexpr bool kEndsWithIntensityMix = true;

    ChannelTables cool, finish;
    Lut lift;

    ZVEResult prepare(EffectCtx& ctx) {
        cool = BuildLevelsRangeTables({0, -40, -20}, {0, -5, 0}, {5, 25, -10}, Balance::Relative).composed();
        lift = spline({{0, 0}, {93, 105}, {123, 141}, {158, 170}, {255, 255}});
        finish = BuildLevelsRangeTables({}, {2, 3, 0}, {}, Balance::Absolute).composed();
        return ctx.resources.decode({embedded::A04Texture});
    }

    ZVEResult process(const Band& band) const {
        Sampler glow;
        ZVE_TRY(glow.stretch(band.ctx.resources[0], band, {.overRectangle = true}));
        forEachRun(band, [&](PixelRun& run) {
            run.apply(cool);
            layTexture(run, glow, [](int top, int base, int alpha) {
                // The texture counts for 70 percent of its own alpha, so an alpha of 200 is laid
                // as 140.
                return alphaLayer255(overlay255(top, base), base, over100(70 * alpha));
            });
            run.apply(lift);
            kMuteGreens.saturate(run);
            kWarmYellowsAndGreens.turn(run);
            run.apply(finish);
            desaturate(run, 51);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kA04 = lookRow<A04>(ZVE_EFFECT_A04, A04_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(A04_RGB, layered::A04)
