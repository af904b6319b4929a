/*
 * Changes exposure by way of linear light, with the whole conversion folded into one table. Below
 * 1 the table holds gains looked up by luma, and one gain multiplies all three channels of a
 * pixel. From 1 upwards it is a curve that each channel goes through by itself. The flag set in
 * prepare() must match the table, as generic() reads it to tell the two apart.
 */
#include "effects/kernels/point/auto_exposure.h"

#include "effects/kernels/point/basic_effect.h"
#include "effects/kernels/point/run_levels.h"
#include "effects/setup/tables/linear_light.h"
#include "filters/toolkit/colour_space.h"

namespace ozve::point {
namespace {

static_assert(sizeof(AutoExposureParams) == 48);

// For an exposure below 1: it holds over the darkest quarter, and a parabola leads from there back to white.
Lut darkeningGains(float exposure) {
    // These coefficients make the parabola reach 1 at white and meet the straight part at a
    // quarter with equal value and slope. For exposure 0.5 they give 0.125 at 0.25.
    const double c = (1 - double{exposure}) * (16.0 / 9);
    const double b = exposure - c / 2;
    const double a = 1 - c - b;
    return tabulate([=](int light) {
        // Black has no ratio to take, and the division below would fail.
        if (light == 0) return 0;
        const double x = light / 255.0;
        const double exposed = light < 64 ? float(light) * exposure : (a + (b + c * x) * x) * 255;
        return toInt(exposed + 0.5) * 255 / light;
    });
}

// For an exposure of 1 to 2: the light is scaled, and bends into a parabola above a quarter of the scaled white.
Lut brighteningCurve(float exposure) {
    // The parabola leaves the straight line at a quarter without a step or a kink, and reaches 1
    // at `white`. For exposure 2 it gives 0.5 at 0.25, which is 127.5 of 255.
    const double linear = (17 * double{exposure} - 8) / 9;
    const double constant = (1 - double{exposure}) / 9;
    const double square = 1 - linear - constant;
    const double white = 0.5 + exposure * 255.0f;
    const Lut shoulder = tabulate([=](int light) {
        const double x = light / white;
        return light < toInt(white * 0.25) ? light : 0.5 + (constant + (linear + square * x) * x) * 255;
    });
    const int firstBurnt = toInt(511.0f / exposure);
    return tabulate(
        [&](int light) { return light < firstBurnt ? shoulder[toByte(0.5f + float(light) * exposure)] : 255; });
}

}  // namespace

ZVEResult AutoExposure::prepare(const EffectCtx& ctx) {
    const float exposure = float(clampTo(ctx.params<AutoExposureParams>().exposure, 0, 512)) / 256;
    darkens = exposure < 1;
    table =
        toLinearTable().then(darkens ? darkeningGains(exposure) : brighteningCurve(exposure)).then(fromLinearTable());
    return ZVE_OK;
}

ZVEResult AutoExposure::generic(const Band& band) const {
    if (!darkens) return applyTables(band, ChannelTables::all(table));
    forEachRun(band, [this](PixelRun& run) {
        const LevelsOfRun gains = LevelsOfRun(run, [](Rgb p) { return lumaQ15(p); }).through(table);
        run.apply([&](Rgb p, int x) { return p * gains[x] >> 8; });
    });
    return ZVE_OK;
}

// No layout is routed, so the accepted ones run generic().
constexpr Effect kAutoExposure =
    basicRow<AutoExposure>(ZVE_EFFECT_AutoExposure, kAnyRgb, kNoLayout, kTakes<AutoExposureParams>);

}  // namespace ozve::point
