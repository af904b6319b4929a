/*
 * Two looks turn the picture into a toned monochrome, screen painted lights over it and shade it
 * with a second texture. They differ in grey mix, tint and last curve, which each prepare()
 * chooses before it hands the tint to the shared build(). That finishes the toning tables and
 * decodes both textures; process() then only reads these members and paints each band with
 * samplers of its own. The intensity governs the lights alone there, so at 0 the picture is still
 * toned.
 */
#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/texture/family.h"
#include "filters/looks/texture/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/sampler.h"
#include "filters/toolkit/stages/channel_mixer.h"
#include "filters/toolkit/stages/keep_luma.h"
#include "filters/toolkit/stages/soft_light.h"
#include "resources/embedded/texture.h"

namespace ozve::texture {
namespace {

// The lights are painted in three shapes. The bounds lie half way between their aspects of 3/4, 1 and 4/3.
Embedded lightsFor(int width, int height) {
    // Cross-multiplied to stay in whole numbers. At 1000 by 1100 the tests are 8000 < 7700 and
    // 6000 >= 7700, both false, so the square lights are taken.
    if (8 * width < 7 * height) return embedded::WarmOverlayLayer6Portrait;
    if (6 * width >= 7 * height) return embedded::WarmOverlayLayer6Landscape;
    return embedded::WarmOverlayLayer6Square;
}

// A toned monochrome with lights screened over it, as strongly as the intensity says.
struct TonedOverlay {
    // Slots in ctx.resources, in the order in which build() lists the textures for decoding.
    enum { kLights, kShading };

    static constexpr Rgb kGold{255, 212, 109};
    // A neutral 200 keeps its red and blue but gets a green of 200 * (3 + 92 - 2) / 100 = 186. As
    // green also draws on the other two channels, this step cannot be folded into the per-channel
    // tables.
    static constexpr ChannelMixer kLessGreen{
        {.fromRed = {100, 3, 0}, .fromGreen = {0, 92, 0}, .fromBlue = {0, -2, 100}}};

    // Each look's prepare() must set this and finish, since build() fills in only toning and
    // softLight.
    BlackAndWhiteMixer mixer;
    ChannelTables toning, finish;
    SoftLightLayer softLight;

    ZVEResult build(EffectCtx& ctx, const ChannelTables& tint) {
        const ChannelTables gilded = tabulateChannels(
            [](Rgb pixel) { return perChannel(halfMixRounded, perChannel(overlay128, kGold, pixel), pixel); });
        toning = tint.then(gilded).then(BuildLevelsLUT(47, 241, 62, 255, 0.9433962264150942));
        softLight.build();
        return ctx.resources.decode({lightsFor(ctx.srcWidth, ctx.srcHeight), embedded::WarmOverlayLayer10Portrait});
    }

    // The crop is worked out from the size of the whole picture, not of the band, so that all
    // bands share one placement of the texture.
    static ZVEResult cover(Sampler& sampler, const Band& band, int slot, Mirror mirror) {
        const Texture texture = band.ctx.resources[slot];
        const MRect crop = coverCrop(texture, band.ctx.srcWidth, band.ctx.srcHeight);
        return sampler.stretch(texture, band, {.part = &crop, .reversed = mirror});
    }

    // The squaring does not depend on the percent: at 0 a base of 128 passes the mix unchanged and
    // still leaves as about 128 * 128 / 255 = 64.
    static int screenedAndSquared(int top, int base, int alpha, int percent) {
        const int lit = percentMixRounded(alphaLayer255(screen255(top, base), base, alpha), base, percent);
        return multiply255(lit, lit);
    }

    ZVEResult process(const Band& band) const {
        Sampler sampler, shading;
        ZVE_TRY(cover(sampler, band, kLights, mirrorOf(band.ctx)));
        ZVE_TRY(cover(shading, band, kShading, {}));
        const int intensity = intensityOf(band.ctx);
        forEachRun(band, [&](PixelRun& run) {
            const Texels lights = sampler.under(run);
            run.apply(mixer);
            run.apply(toning);
            run.apply([&](Rgb pixel, int x) {
                return perChannel(screenedAndSquared, lights[x].rgb, pixel, lights[x].alpha, intensity);
            });
            run.apply(kLessGreen);
            softLight.lay(run, shading.under(run));
            run.apply(finish);
        });
        return ZVE_OK;
    }
};

// In plum, with the reds of the picture bright.
struct PurpleOverlay : TonedOverlay {
    static constexpr Rgb kPurple{72, 47, 91};

    ZVEResult prepare(EffectCtx& ctx) {
        mixer = kUsualGrey;
        mixer.reds = 0.9;
        finish = ChannelTables::all(spline({{0, 22}, {255, 255}}));
        return build(ctx, tabulateChannels([](Rgb level) {
                         return perChannel(percentMixRounded, perChannel(overlay128, kPurple, level), level, 80);
                     }));
    }
};

// In amber.
struct WarmOverlay : TonedOverlay {
    static constexpr Rgb kBrown{65, 39, 16};

    ZVEResult prepare(EffectCtx& ctx) {
        mixer = kUsualGrey;
        finish = ChannelTables::all(spline({{0, 0}, {64, 48}, {213, 229}, {255, 255}}))
                     .then(BuildToneBalanceTable({0, 2, 1}, {0, 2, -1}, {-3, 2, -2}, Balance::Relative));
        // Screened at full strength, black becomes the brown itself, 65, 39, 16, before build()
        // adds the gold.
        return build(ctx, tabulateChannels([](Rgb level) { return perChannel(screen255, kBrown, level); }));
    }
};

}  // namespace

constexpr Effect kPurpleOverlay =
    lookRow<PurpleOverlay>(ZVE_EFFECT_PurpleOverlay, PurpleOverlay_RGB, kTakes<FilterParamBlock>);
constexpr Effect kWarmOverlay = lookRow<WarmOverlay>(ZVE_EFFECT_WarmOverlay, WarmOverlay_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(PurpleOverlay_RGB, texture::PurpleOverlay)
ZVE_DEFINE_FILTER(WarmOverlay_RGB, texture::WarmOverlay)
