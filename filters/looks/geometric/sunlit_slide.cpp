#include "filters/looks/geometric/shared_steps.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "filters/toolkit/texel_layers.h"

namespace ozve::geometric {
namespace {

// A bright, saturated slide, cool above and warm below, with a glowing middle.
struct SunlitSlide {
    static constexpr bool kEndsWithIntensityMix = true;
    static constexpr ZVEResult kNoMemory = ZVE_ERR_ALLOCATION;
    enum { kTint, kGlow };

    // Adds 192 / 1024 of each channel's distance from the lightness, and less near full saturation.
    static constexpr SaturationPush kPush{163};

    Lut exposure;
    SelectiveColour inks;
    AlphaBlend softLight, overlay;
    Sampler tint, glow;

    ZVEResult prepare(EffectCtx& ctx) {
        exposure = BuildLevelsLUT(38, 238, 17, 255, 0.7874015748031495);
        inks.build({.whites = {93, 34, 12, -12}, .neutrals = {3, -8, 8, 0}, .blacks = {.black = 1}},
                   SelectiveColour::Form::Adjustment);
        const Lut lift = BuildLevelsLUT(0, 244, 8, 255, 0.8547008547008548);
        const ChannelTables finish =
            ChannelTables{powerCurve(1.01), powerCurve(0.995), powerCurve(0.995)}.then(powerCurve(0.9615384936332703));

        ZVE_TRY(ctx.resources.decode({embedded::filter05_data, embedded::filter05_data1}));
        // The lift folds into the first layer's tables, and the finish into the second's.
        softLight.build(softLightFloat, ctx.resources[kTint], ChannelTables::all(lift));
        overlay.build([](int top, int base) { return (overlay255(top, base) + base) >> 1; }, ctx.resources[kGlow],
                      ChannelTables::all(kIdentity), finish);
        ZVE_TRY(place(tint, ctx, kTint));
        return place(glow, ctx, kGlow);
    }

    void operator()(PixelRun& run) const {
        lookUp(run, exposure);
        run.apply(inks);
        run.apply(kPush);
        softLight.lay(run, tint.under(run));
        overlay.lay(run, glow.under(run));
    }
};

}  // namespace

constexpr Effect kFilter05 = lookRow<SunlitSlide>(ZVE_EFFECT_Filter05, Filter05_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::geometric

ZVE_DEFINE_FILTER(Filter05_RGB, geometric::SunlitSlide)
