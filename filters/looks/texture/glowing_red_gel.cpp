/*
 * Washes a gradient, a colour cast and a light over the picture and fades it where a mask says so.
 * A channel-by-channel step that follows a blend is built into the table of that blend, so both
 * take one lookup. The ink step and the fading need whole pixels and stand between the blends,
 * which fixes the order in process. The cast is cropped to the shape of the band, and the crop
 * must be settled before its sampler is set up.
 */
#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/curves.h"
#include "filters/looks/texture/family.h"
#include "filters/looks/texture/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/sampler.h"
#include "filters/toolkit/stages/saturation.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "resources/embedded/texture.h"

namespace ozve::texture {
namespace {

// Like coverCrop, but in double precision, where the margin is halved before its fraction is dropped.
MRect centredCrop(const Texture& texture, int width, int height) {
    const double aspect = double(width) / height;
    const double own = double(texture.width) / texture.height;
    // Only the side that is too long is cut. A texture of 1001 by 800 for a square band keeps 800
    // columns from 100 to 900, with margins of 100 and 101. When the shapes agree, both tests fail
    // and the whole texture is used.
    const double columns = aspect < own ? texture.height * aspect : texture.width;
    const double rows = aspect > own ? texture.width / aspect : texture.height;
    const int left = toInt((texture.width - columns) * 0.5), top = toInt((texture.height - rows) * 0.5);
    return {left, top, left + toInt(columns), top + toInt(rows)};
}

// Red and amber light washing over a faded picture from one side.
struct RedGelA {
    static constexpr bool kEndsWithIntensityMix = true;
    // The order is that of the list given to decode in prepare.
    enum { kColourCast, kGradient, kLight, kFadeMask };

    static constexpr Rgb kCream{255, 240, 179};

    ChannelBlend screenedAndWarmed, softLitAndFinished;
    PairTable castAt60;            // soft light, 60 % of the way
    PairTable covered, uncovered;  // of an alpha and a level: the two shares of a masked mix, each without its fraction
    SelectiveColour inks;

    static ChannelTables buildWarming() {
        const ChannelTables redder = ChannelTables{BuildLevelsLUT(0, 255, 33, 255, 0.746268630027771),
                                                   powerCurve(2.040816307067871), powerCurve(3.3333332538604736)}
                                         .then(powerCurve(0.7575757503509521));
        const auto multiply = [](int top, int base) { return toByte(unitOf(base) * unitOf(top) * 255); };
        // The redder version counts for a fifth, and the cream is multiplied onto the mixed
        // result, not onto the original level.
        return tabulateChannels([&](Rgb pixel) { return perChannel(percentMix, redder(pixel), pixel, 20); })
            .then(solidLayer(multiply, kCream, 30));
    }

    static ChannelTables buildFinish() {
        const Lut lifted = BuildLevelsLUT(40, 223, 83, 255, 0.9090908765792847);
        // The lift is mixed in at 40 % before the colour balance, so the balance and the last
        // curve work on the mixed levels.
        return ChannelTables::all(tabulate([&](int c) { return percentMix(lifted[c], c, 40); }))
            .then(BuildLevelsRangeTables({0, -5, 0}, {0, 4, 3}, {0, 3, 3}, Balance::Absolute).composed())
            .then(powerCurve(0.9523810148239136));
    }

    ZVEResult prepare(EffectCtx& ctx) {
        screenedAndWarmed.fill(screenDouble, buildWarming());
        softLitAndFinished.fill(softLightDouble, buildFinish());
        castAt60.fill([](int top, int base) { return percentMix(softLightDouble(top, base), base, 60); });
        // The two shares of a mix add up to no more than 255, so their sum needs no clamp. At
        // alpha 128 a faded level of 200 gives 100 and a plain level of 100 gives 49, together
        // 149.
        covered.fill([](int alpha, int level) { return unitOf(level) * unitOf(alpha) * 255; });
        uncovered.fill([](int alpha, int level) { return level * (1 - unitOf(alpha)); });
        inks.build({.whites = {-100, -100, 14}, .neutrals = {-39, 29, -13}, .blacks = {22, 0, -29}},
                   SelectiveColour::Form::Direct);
        return ctx.resources.decode({embedded::RedGelAColorEffectTexture, embedded::RedGelAGradientTexture,
                                     embedded::RedGelALayer11Texture, embedded::RedGelAMaskTexture});
    }

    static void mixIn(PixelRun& run, const PixelRun& top, int percent) {
        run.apply([&](Rgb pixel, int x) { return perChannel(percentMix, top[x], pixel, percent); });
    }

    void fade(PixelRun& run, const Texels& mask) const {
        // The copy is faded as a whole, and the mask's alpha then chooses between it and the
        // untouched run for each pixel.
        const PixelRun faded = after(run, [](PixelRun& pixels) { desaturate(pixels, 512); });
        run.apply([&](Rgb pixel, int x) {
            return perChannel(covered, mask[x].alpha, faded[x]) + perChannel(uncovered, mask[x].alpha, pixel);
        });
    }

    ZVEResult process(const Band& band) const {
        const ResourceArray& textures = band.ctx.resources;
        const Mirror mirror = mirrorOf(band.ctx);

        // The crop is mirrored with its texture, as its two margins may differ.
        const Texture castTexture = textures[kColourCast];
        MRect crop = centredCrop(castTexture, band.width(), band.height());
        // Turning the columns over swaps the margins: 100 to 900 in a texture 1001 wide becomes
        // 101 to 901.
        if (mirror.columns)
            crop = {castTexture.width - crop.right, crop.top, castTexture.width - crop.left, crop.bottom};
        if (mirror.rows)
            crop = {crop.left, castTexture.height - crop.bottom, crop.right, castTexture.height - crop.top};

        Sampler cast, gradient, light, mask;
        ZVE_TRY(cast.stretch(castTexture, band, {.overRectangle = true, .part = &crop, .reversed = mirror}));
        ZVE_TRY(gradient.stretch(textures[kGradient], band, {.overRectangle = true, .reversed = mirror}));
        ZVE_TRY(light.stretch(textures[kLight], band, {.overRectangle = true, .reversed = mirror}));
        ZVE_TRY(mask.stretch(textures[kFadeMask], band, {.overRectangle = true}));
        forEachRun(band, [&](PixelRun& run) {
            blend(run, screenedAndWarmed, gradient.under(run));
            // The inks work on a copy, of which 40 % is mixed back into the run.
            mixIn(run, after(run, inks), 40);
            blend(run, castAt60, cast.under(run));
            fade(run, mask.under(run));
            // The light has to come last, as its table also holds the finish.
            blend(run, softLitAndFinished, light.under(run));
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kRedGelA = lookRow<RedGelA>(ZVE_EFFECT_RedGelA, RedGelA_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(RedGelA_RGB, texture::RedGelA)
