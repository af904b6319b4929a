/*
 * Pushes a picture's colour, then lights, shades and hazes it with the help of two textures.
 * prepare builds the tables and decodes both images; process stretches each for the band and works
 * run by run. The inks come first and so see the picture's own colours, and the haze comes last,
 * over the light and the shading too.
 */
#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/curves.h"
#include "filters/looks/texture/family.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/sampler.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "filters/toolkit/stages/soft_light.h"
#include "resources/embedded/texture.h"

namespace ozve::texture {
namespace {

// Saturated and hazy, with sunlight from the top left.
struct Filter02 {
    static constexpr bool kEndsWithIntensityMix = true;
    enum { kSunlight, kShading };

    SelectiveColour inks;
    SoftLightLayer softLight;
    ChannelTables haze;

    ZVEResult prepare(EffectCtx& ctx) {
        inks.build({.yellows = {0, 0, 23, -35}, .neutrals = {.yellow = -18}, .blacks = {.yellow = -14}},
                   SelectiveColour::Form::Adjustment);
        softLight.build();
        haze = ChannelTables::all(BuildLevelsLUT(0, 255, 32, 255, 0.8547008547008548))
                   .then(BuildToneBalanceTable({}, {0, 4, -2}, {}, Balance::Absolute));
        // The order must match the enum, whose values index the decoded textures in process.
        return ctx.resources.decode({embedded::filter02_Landscape, embedded::filter02_Square});
    }

    ZVEResult process(const Band& band) const {
        const Texture sunTexture = band.ctx.resources[kSunlight];
        const MRect crop = coverCrop(sunTexture, band.ctx.srcWidth, band.ctx.srcHeight);
        // Keeps the size of the crop but moves it to the texture's top left corner, so that this
        // corner is shown for every shape of picture.
        const MRect topLeft{0, 0, widthOf(crop), heightOf(crop)};
        Sampler sunlight, sampler;
        ZVE_TRY(sunlight.stretch(sunTexture, band, {.part = &topLeft}));
        ZVE_TRY(sampler.stretch(band.ctx.resources[kShading], band));
        forEachRun(band, [&](PixelRun& run) {
            run.apply(inks);
            run.apply(SaturationPush{307});
            softLight.lay(run, sunlight.under(run));
            const Texels shading = sampler.under(run);
            run.apply([&](Rgb pixel, int x) {
                // The overlay is worked out in full and then mixed in by the texture's alpha;
                // where that is 0, the pixel stays as it was.
                return perChannel(alphaLayer255, perChannel(overlay128, shading[x].rgb, pixel), pixel,
                                  shading[x].alpha);
            });
            run.apply(haze);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kFilter02 = lookRow<Filter02>(ZVE_EFFECT_Filter02, Filter02_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(Filter02_RGB, texture::Filter02)
