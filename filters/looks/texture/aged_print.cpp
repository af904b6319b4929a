/*
 * Fades the picture towards an old print and adds a texture of stray light to it. The tables are
 * worked out once in prepare, and process then reads them for each run. Steps that treat the
 * channels apart are folded into one table, while the ink step and the loss of saturation need
 * whole pixels and so split the tables up. The last curve comes after the fog, so it shapes the
 * added light too.
 */
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/texture/family.h"
#include "filters/looks/texture/shared_steps.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/sampler.h"
#include "filters/toolkit/stages/saturation.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "resources/embedded/texture.h"

namespace ozve::texture {
namespace {

// A colour print from an old album: flat, brownish, and fogged at the edges.
struct Filter1965 {
    static constexpr bool kEndsWithIntensityMix = true;
    enum { kFog };

    static constexpr Rgb kPaper{252, 226, 200};
    static constexpr Rgb kPlum{59, 5, 31};

    Lut flatter, finish;
    SelectiveColour inks;
    ChannelTables ageing;

    ZVEResult prepare(EffectCtx& ctx) {
        flatter = BuildLevelsLUT(30, 255, 47, 244, 1.0752688646316528);
        inks.build({.reds = {-8, 43, 50},
                    .yellows = {-16, 10, -47},
                    .greens = {-68, 70, 74},
                    .cyans = {-20, 5, -8},
                    .blues = {-10, -2, 14},
                    .whites = {28, 20, 45},
                    .neutrals = {10, 0, 10},
                    .blacks = {12, 17, 12}},
                   SelectiveColour::Form::Direct);
        // The difference is divided as a whole. Top 59 over base 100 gives 65025 - 196 * 155 =
        // 34645 and so 135, where 255 less the divided product would give 136.
        const auto screenRoundedDown = [](int top, int base) {
            return over255(255 * 255 - (255 - top) * (255 - base));
        };
        ageing = ChannelTables::all(BuildLevelsLUT(14, 255, 0, 255, 0.8849557638168335))
                     .then(solidLayer(multiply255, kPaper, 80))
                     .then(solidLayer(screenRoundedDown, kPlum, 60))
                     .then(doublePowerCurve(0.5393743257820928, 0.8920606601248885))
                     .then(spline({{0, 0}, {215, 231}, {255, 255}}));
        finish = powerCurve(0.9708738327026367).then(spline({{0, 0}, {185, 187}, {255, 255}}));
        return ctx.resources.decode({embedded::Filter1965Layer2Texture});
    }

    // Added at half strength. The texture holds its blue first.
    static Rgb fogged(Rgb pixel, Rgb texel) {
        // The sum is clamped before it is halved: a level of 200 with a texel of 100 gives 127 +
        // 100 = 227. Both halves drop their fraction, so without fog an odd level such as 101
        // comes out as 100.
        return (clampBytes(pixel + Rgb{texel.b, texel.g, texel.r}) >> 1) + (pixel >> 1);
    }

    ZVEResult process(const Band& band) const {
        Sampler sampler;
        ZVE_TRY(sampler.stretch(band.ctx.resources[kFog], band, {.overRectangle = true}));
        forEachRun(band, [&](PixelRun& run) {
            const Texels fog = sampler.under(run);
            run.apply(flatter);
            run.apply(inks);
            run.apply(ageing);
            // The saturation is taken from the picture alone, before the fog is added, so the fog
            // keeps its own colour.
            run.apply([&](Rgb pixel, int x) { return fogged(scaleSaturation(pixel, -256), fog[x].rgb); });
            run.apply(finish);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kFilter1965 = lookRow<Filter1965>(ZVE_EFFECT_Filter1965, Filter1965_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(Filter1965_RGB, texture::Filter1965)
