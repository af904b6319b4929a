/*
 * Fades a picture in four steps: blacks are lifted, a fog texture is laid on, inks are adjusted at
 * 70 %, and one set of tables finishes the tones. The steps that treat each channel by itself are
 * tables, while the fog and the inks look at whole pixels and so stay between them. The exported
 * function at the end runs the ink step alone, through the same helper.
 */
#include "effects/setup/tables/curves.h"
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"
#include "filters/toolkit/stages/selective_color_effect.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

// Only levels below the colour's own move. A green of 10 becomes 30 % of 49 and 70 % of 10, which
// rounds to 22.
constexpr ChannelTables kGreenBlacks = tabulateChannels([](Rgb level) {
    const auto lighten = [](int top, int base) { return percentMixRounded(std::max(top, base), base, 30); };
    return perChannel(lighten, Rgb{26, 49, 8}, level);
});

// Only levels above the colour's own move, by 80 % of the way, so white becomes 215, 231, 245.
constexpr ChannelTables kBlueWhites = tabulateChannels([](Rgb level) {
    const auto darken = [](int top, int base) { return percentMixRounded(std::min(top, base), base, 80); };
    return perChannel(darken, Rgb{205, 225, 243}, level);
});

// Half of the texel, where it is the lighter colour.
Rgb fogged(Rgb pixel, Texel fog) {
    // The sums decide for the whole pixel, so its channels never come from different sides, and a
    // tie shows the fog. Otherwise alpha 0 gives the fog no share.
    const bool showsFog = pixel.r + pixel.g + pixel.b <= fog.rgb.r + fog.rgb.g + fog.rgb.b;
    return perChannel(halfMixRounded, perChannel(alphaLayer255, fog.rgb, pixel, showsFog ? fog.alpha : 0), pixel);
}

void applyMostOf(const SelectiveColour& inks, PixelRun& run) {
    // The inks work on a copy because the untouched run is still needed as the base: 100 adjusted
    // to 120 ends at 114.
    PixelRun adjusted = run;
    adjusted.apply(inks);
    layRun(run, adjusted, [](int top, int base) { return percentMixRounded(top, base, 70); });
}

// A snapshot from an old album: fogged, with greenish blacks and dull, bluish whites.
struct Filter1995 {
    static constexpr bool kEndsWithIntensityMix = true;

    SelectiveColour inks;
    ChannelTables finish;

    ZVEResult prepare(EffectCtx& ctx) {
        inks.build({.reds = {10, -20, -20, -15},
                    .greens = {-100, -100, -40, 0},
                    .cyans = {-100, -50, -20, 50},
                    .blues = {-20, -80, 20, 50},
                    .whites = {50, -50, 20, 10},
                    .neutrals = {-15, -20, -20, -10},
                    .blacks = {7, 0, 9, 2}},
                   SelectiveColour::Form::Adjustment);
        const Lut green = BuildLevelsLUT(1, 255, 0, 255, 1.005).then(powerCurve(0.955));
        // Applied from left to right, with the whites first. The three steps fold into one lookup
        // because none of them mixes channels.
        finish =
            kBlueWhites.then(ChannelTables{kIdentity, green, powerCurve(1.01)}).then(powerCurve(1.0101009607315063));
        return ctx.resources.decode({embedded::Filter1995Mask});
    }

    ZVEResult process(const Band& band) const {
        Sampler sampler;
        ZVE_TRY(sampler.stretch(band.ctx.resources[0], band));
        forEachRun(band, [&](PixelRun& run) {
            run.apply(kGreenBlacks);
            const Texels fog = sampler.under(run);
            run.apply([&](Rgb pixel, int x) { return fogged(pixel, fog[x]); });
            applyMostOf(inks, run);
            run.apply(finish);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kFilter1995 = lookRow<Filter1995>(ZVE_EFFECT_Filter1995, Filter1995_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(Filter1995_RGB, layered::Filter1995)

ZVEResult SelectiveColorFilter1995_RGB(EffectCtx* ctx, const MRect* rect, const PlaneRows* dst, const PlaneRows* src) {
    using namespace ozve;
    // Needs nothing of the work but its inks, so it serves both types below.
    const auto withItsInks = [](const auto& work, const Band& band) {
        forEachRun(band, [&](PixelRun& run) { layered::applyMostOf(work.inks, run); });
        return ZVE_OK;
    };
    // The effect's id decides which type of work is asked for. A null ctx is not dereferenced here
    // and goes on to the second call.
    if (ctx && ctx->effectId() == ZVE_EFFECT_SelectiveColor) {
        return withBand<SelectiveColor>(kTrueColour, ctx, rect, dst, src, withItsInks);
    }
    return withBand<layered::Filter1995>(kTrueColour, ctx, rect, dst, src, withItsInks);
}
