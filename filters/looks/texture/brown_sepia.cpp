/*
 * Turns the picture grey, tones it brown and lays a light texture over it in soft light. The grey
 * must come first, as the toning tables look at one channel at a time and take its level for the
 * brightness of the pixel. The finish stays a table of its own because the texture comes between
 * it and the toning.
 */
#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/texture/family.h"
#include "filters/looks/texture/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/sampler.h"
#include "filters/toolkit/stages/keep_luma.h"
#include "filters/toolkit/stages/soft_light.h"
#include "resources/embedded/texture.h"

namespace ozve::texture {
namespace {

// A brown-toned black-and-white print, unevenly lit.
struct SepiaBrown {
    static constexpr bool kEndsWithIntensityMix = true;
    enum { kLight };

    static constexpr Rgb kSepia{225, 211, 179};
    static constexpr Rgb kAmber{171, 68, 0};

    ChannelTables toning, finish;
    SoftLightLayer softLight;

    ZVEResult prepare(EffectCtx& ctx) {
        // Black has a red of 0, which the amber screens to 171; a fifth of that leaves 34. Amber
        // has no blue, so blue passes unchanged.
        const ChannelTables warming = tabulateChannels(
            [](Rgb pixel) { return perChannel(percentMixRounded, perChannel(screen255, kAmber, pixel), pixel, 20); });
        const Lut deeper = spline({{0, 0}, {81, 45}, {181, 178}, {255, 255}});
        // The curve takes 81 down to 45, and at 70 % that becomes 31.5 + 24.3, rounded to 56.
        toning =
            tintByLuma(kSepia).then(warming).then(tabulate([&](int c) { return percentMixRounded(deeper[c], c, 70); }));
        softLight.build();
        finish = BuildToneBalanceTable({}, {0, 6, 0}, {}, Balance::Absolute)
                     .then(spline({{0, 0}, {52, 56}, {216, 224}, {255, 255}}));
        return ctx.resources.decode({embedded::SepiaBrownLayer2_Square});
    }

    ZVEResult process(const Band& band) const {
        Sampler light;
        ZVE_TRY(light.stretch(band.ctx.resources[kLight], band));
        forEachRun(band, [&](PixelRun& run) {
            run.apply(kUsualGrey);
            run.apply(toning);
            softLight.lay(run, light.under(run), 70);
            run.apply(finish);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kSepiaBrown = lookRow<SepiaBrown>(ZVE_EFFECT_SepiaBrown, SepiaBrown_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(SepiaBrown_RGB, texture::SepiaBrown)
