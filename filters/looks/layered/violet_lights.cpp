/*
 * Lightens the picture, glazes it with a violet monochrome and screens coloured lights over it.
 * prepare builds the tables for the first steps and decodes the lights; process fits that texture
 * to the bottom of the picture and then takes the steps in order. The host's opacity weighs the
 * lights alone.
 */
#include "effects/setup/tables/spline.h"
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

// Covers the picture with the texture at one scale: the middle of its width, or the bottom of its height.
ZVEResult coverFromBottom(Sampler& sampler, const Texture& texture, const Band& band) {
    const int width = band.ctx.srcWidth, height = band.ctx.srcHeight;
    const MRect crop = coverCrop(texture, width, height);
    // Compares the two aspect ratios without dividing. A 1000 by 1000 texture over a picture 500
    // wide and 1000 high counts as narrow, so the height sets the scale and the sides are cropped.
    const bool isNarrow = texture.width * height > texture.height * width;
    const int64_t scale = isNarrow ? (texture.height << 20) / height : (texture.width << 20) / width;
    // Takes the whole vertical crop off the top. With a 1000 by 1000 texture and a picture 1000
    // wide and 500 high, row 0 reads texel row 500 and row 499 reads 999.
    const int top = texture.height - heightOf(crop);
    return sampler.map(
        texture, band.rect, [&](int x) { return crop.left + int(x * scale >> 20); },
        [&](int y) { return top + int(y * scale >> 20); });
}

// A light picture with a touch of violet, and coloured lights rising from the bottom.
struct ColorEffect {
    SelectiveColour inks;
    Lut lift;
    Monochrome violet;
    PairTable glaze;  // the violet copy at 15 %

    ZVEResult prepare(EffectCtx& ctx) {
        inks.build({.reds = {.black = -20},
                    .yellows = {.yellow = -40, .black = -15},
                    .greens = {.magenta = -20},
                    .whites = {-5, 0, -25, -5},
                    .neutrals = {-5, -5, -10, -5},
                    .blacks = {5, 5, -10, 5}},
                   SelectiveColour::Form::Adjustment);
        lift = spline({{0, 0}, {75, 87}, {117, 141}, {168, 180}, {255, 255}});
        violet = {{0.6f, 0.6f, 0.4f, 0.6f, 0.2f, 0.8f}, tintByLuma({78, 51, 182})};
        // This weight is constant, so the blend fits in a table of byte pairs; the lights depend
        // on the host's opacity and are blended without one.
        fillOpaque(glaze, normalLayer, 0.15f);
        return ctx.resources.decode({embedded::ColorEffectMask});
    }

    ZVEResult process(const Band& band) const {
        Sampler lights;
        ZVE_TRY(coverFromBottom(lights, band.ctx.resources[0], band));
        const float opacity = opacityOf(band.ctx);
        forEachRun(band, [&](PixelRun& run) {
            run.apply(inks);
            run.apply(lift);
            // Copied after the lift, so the violet copy starts from the same brightness as the run
            // it glazes.
            PixelRun tinted = run;
            tinted.apply(violet);
            blend(run, glaze, tinted);
            layTexture(run, lights,
                       [=](int top, int base, int alpha) { return screenLayer(top, base, alpha, opacity); });
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kColorEffect = lookRow<ColorEffect>(ZVE_EFFECT_ColorEffect, ColorEffect_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(ColorEffect_RGB, layered::ColorEffect)
