/*
 * Corrects the colours of the picture, lays a tint texture over it in soft light and brightens it
 * where a mask is opaque. prepare() does the costly work once, building the tables and decoding
 * both textures, and process() runs each band through them in a fixed order. The saturation and
 * hue steps come last, so they act on the tint and the bright patch too.
 */
#include "effects/setup/tables/spline.h"
#include "filters/looks/texture/family.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/sampler.h"
#include "filters/toolkit/stages/saturation.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "filters/toolkit/stages/soft_light.h"
#include "resources/embedded/texture.h"

namespace ozve::texture {
namespace {

// Cool daylight, with a bright patch as from a window.
struct A02 {
    // process() does not look at the intensity itself; this flag leaves that mix to the code that
    // runs the look.
    static constexpr bool kEndsWithIntensityMix = true;
    enum { kTint, kLightMask };

    SelectiveColour inks;
    Lut lifted;
    SoftLightLayer softLight;
    PairTable brightened;  // of an alpha and a level

    ZVEResult prepare(EffectCtx& ctx) {
        inks.build({.reds = {.yellow = 20},
                    .yellows = {.yellow = 10},
                    .greens = {0, 0, 10, 7},
                    .neutrals = {20, 2, -10, 5},
                    .blacks = {0, -6, 0, 10}},
                   SelectiveColour::Form::Adjustment);
        lifted = spline({{0, 0}, {61, 65}, {119, 135}, {188, 190}, {255, 255}});
        softLight.build();
        // Soft light under white depends on the level alone, so it is worked out once per level
        // and not again for each alpha. An alpha of 0 leaves the level as it is, and 255 gives the
        // full soft light.
        const Lut underWhite = tabulate([](int c) { return softLightInteger(255, c); });
        brightened.fill([&](int alpha, int c) { return alphaLayer255(underWhite[c], c, alpha); });
        return ctx.resources.decode({embedded::A02Step3Mask, embedded::A02Step4Mask});
    }

    ZVEResult process(const Band& band) const {
        Sampler tint, lightMask;
        ZVE_TRY(tint.stretch(band.ctx.resources[kTint], band));
        ZVE_TRY(lightMask.stretch(band.ctx.resources[kLightMask], band));
        forEachRun(band, [&](PixelRun& run) {
            run.apply(inks);
            run.apply(lifted);
            softLight.lay(run, tint.under(run), 70);
            const Texels light = lightMask.under(run);
            // Only the mask's alpha is used; its colour is taken to be white, as built into the
            // table.
            run.apply([&](Rgb pixel, int x) { return perChannel(brightened, light[x].alpha, pixel); });
            desaturate(run, 40);
            run.apply(ExactHueTurn{3});
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kA02 = lookRow<A02>(ZVE_EFFECT_A02, A02_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(A02_RGB, texture::A02)
