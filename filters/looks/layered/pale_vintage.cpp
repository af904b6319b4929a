/*
 * The look corrects inks by colour range, mixes the channels, overlays a stretched mask, and then
 * lifts, desaturates and slightly turns the hue. prepare() builds the ink correction and the lift
 * once and decodes the mask, which process() maps to each band. The lift and the colour steps come
 * after the mask, so they act on its browning as well.
 */
#include "effects/setup/tables/spline.h"
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"
#include "filters/toolkit/stages/channel_mixer.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

// An overlay that divides by 128 with a shift; the 64 rounds to the nearest. At base 128 the
// result is `top` itself. A top of 200 gives 100 over base 64 and 228 over base 192.
constexpr int overlay128Rounded(int top, int base) {
    return base <= 128 ? (top * base + 64) >> 7 : 255 - (((255 - top) * (255 - base) + 64) >> 7);
}

// A pale, rosy print with browned corners.
struct Vintage_30_F {
    static constexpr bool kEndsWithIntensityMix = true;
    // For each resulting channel the shares add up to 100: 90 + 5 + 5, 95 + 5 and 110 - 10. Greys
    // thus stay grey, but for the constant that takes 1 from blue.
    static constexpr ChannelMixer kBleed{
        {.fromRed = {90, 0, 0}, .fromGreen = {5, 95, -10}, .fromBlue = {5, 5, 110}, .constant = {0, 0, -1}}};
    static constexpr int kTurn = 2;

    SelectiveColour inks;
    Lut lift;

    ZVEResult prepare(EffectCtx& ctx) {
        inks.build({.reds = {0, 15, -5, 5},
                    .cyans = {.black = 15},
                    .blues = {0, -40, 10, -20},
                    .whites = {.black = -20},
                    .neutrals = {5, 15, 5, -20},
                    .blacks = {-5, 5, -10, -10}},
                   SelectiveColour::Form::Adjustment);
        lift = spline({{0, 0}, {164, 169}, {255, 255}});
        return ctx.resources.decode({embedded::Vintage_30_F_Mask});
    }

    ZVEResult process(const Band& band) const {
        Sampler ageing;
        ZVE_TRY(ageing.stretch(band.ctx.resources[0], band));
        forEachRun(band, [&](PixelRun& run) {
            run.apply(inks);
            run.apply(kBleed);
            layTexture(run, ageing, [](int top, int base, int alpha) {
                return alphaLayer255(overlay128Rounded(top, base), base, alpha);
            });
            run.apply(lift);
            desaturate(run, 20);
            run.apply(ExactHueTurn{kTurn});
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kVintage_30_F =
    lookRow<Vintage_30_F>(ZVE_EFFECT_Vintage_30_F, Vintage_30_F_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(Vintage_30_F_RGB, layered::Vintage_30_F)
