/*
 * Paints a run through three texture layers with colour steps between them, then mixes the result
 * with the source by the caller's intensity. prepare builds the tables that rest on constants
 * first, then decodes the textures, places a sampler for each and builds the shading from the
 * first. process drives the work: it copies each run, lets paint change it in place and blends the
 * copy back in. Neighbouring steps are folded into shared tables where a lookup by one or two
 * levels is enough.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/saturation.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "filters/toolkit/texel_layers.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// A bright, warm centre, with plum shadows and faded edges.
struct AmaroInstagram {
    // These index both the decoded resources and layers, so their order must match the list given
    // to decode.
    enum { kCorners, kGlow, kFadeMask };

    ChannelTables curves, balanced;  // the balance and the finish, for red and blue
    SelectiveColour inks;
    PairTable softLight;
    AlphaBlend shade;
    std::array<PairTable, 3> faded;  // levels and the fade by a mask: by the mask and the level
    PairTable greenFinished;         // by green and blue: the balance, more green and less blue, and the finish
    std::array<Sampler, 3> layers;

    ZVEResult prepare(EffectCtx& ctx) {
        buildTables();
        inks.build({.reds = {-10, 9, -7, -10},
                    .cyans = {28, 26, -16, 0},
                    .blues = {5, 0, 33, 0},
                    .whites = {21, 28, 34, 0},
                    .neutrals = {0, 4, 0, 0},
                    .blacks = {3, 9, 2, -11}},
                   SelectiveColour::Form::Adjustment);
        fillOpaque(softLight, softLightLayer, 0.58f);

        ZVE_TRY(ctx.resources.decode(
            {embedded::AmaroInstagramData1, embedded::AmaroInstagramData2, embedded::AmaroInstagramData3}));
        for (const int slot : {kCorners, kGlow, kFadeMask}) {
            ZVE_TRY(place(layers[slot], ctx, slot, {.rule = &AxisStretch::inFloats}));
        }
        // This blend is built from the texture itself, so it has to wait for the decode.
        shade.build(multiply256, ctx.resources[kCorners]);
        return ZVE_OK;
    }

    // Needs nothing from the context: these tables rest on constants alone. The local ones are
    // intermediate and are folded into the members before they go out of scope.
    void buildTables() {
        curves = ChannelTables{spline({{0, 0}, {77, 74}, {156, 161}, {255, 255}}), spline({{5, 0}, {253, 255}}),
                               spline({{0, 9}, {255, 242}})}
                     .then(spline({{0, 0}, {36, 36}, {154, 170}, {255, 255}}));
        const ChannelTables levels =
            ChannelTables{BuildLevelsLUT(11, 240, 0, 246, 1), BuildLevelsLUT(8, 243, 7, 245, 1 / 0.93f),
                          BuildLevelsLUT(20, 245, 9, 245, 1 / 0.92f)}
                .then(BuildLevelsLUT(13, 255, 2, 238, 1 / 1.16f));
        const ChannelTables fade = ChannelTables{
            spline({{0, 3}, {249, 255}}), spline({{0, 0}, {87, 84}, {152, 153}, {255, 255}}),
            spline(
                {{0, 22}, {255, 234}})}.then(spline({{0, 17}, {55, 55}, {162, 167}, {255, 247}}));
        const Lut *fades[] = {&fade.r, &fade.g, &fade.b}, *levelled[] = {&levels.r, &levels.g, &levels.b};
        for (int c = 0; c < 3; ++c) {
            // The fade is looked up at the levelled value, not at the source, and is then laid
            // over that same value with the mask as its alpha. One lookup by mask and source level
            // thus replaces two curves and a blend.
            faded[c].fill([&](int mask, int source) {
                const int level = (*levelled[c])[source];
                return alphaLayer255((*fades[c])[level], level, mask);
            });
        }
        const ChannelTables balance =
            ChannelTables{spline({{0, 7}, {89, 87}, {174, 170}, {255, 255}}), kIdentity,
                          spline({{0, 0}, {128, 116}, {255, 255}})}
                .then(spline({{6, 0}, {123, 134}, {255, 255}}))
                .then(BuildToneBalanceTable({-13, 11, -21}, {5, -7, -6}, {16, -7, 9}, Balance::Absolute));
        const ChannelTables finish =
            ChannelTables{kIdentity, spline({{6, 0}, {123, 131}, {255, 255}}), spline({{0, 14}, {235, 255}})}
                .then(spline({{0, 0}, {55, 46}, {191, 199}, {255, 255}}))
                .then(spline({{0, 0}, {27, 30}, {140, 150}, {255, 255}}));
        balanced = balance.then(finish);
        // With balanced green 200 and balanced blue 100 the sum is 206 - 5 = 201. It can lie
        // anywhere from -12.75 to 262.65, so it must go through toByte before it indexes the
        // finish.
        greenFinished.fill([&](int green, int blue) {
            return finish.g[toByte(1.03 * balance.g[green] + double{-0.05f * float(balance.b[blue])})];
        });
    }

    // Green moves by blue after the balance, so it looks up both; red and blue one each.
    void balanceAndFinish(PixelRun& run) const {
        // Green has to go first: its table expects blue as it was before the balance, and the last
        // loop overwrites blue. Red depends on neither.
        int16_t *reds = run.channel[0], *greens = run.channel[1], *blues = run.channel[2];
        for (int i = 0; i < run.count; ++i)
            greens[i] = int16_t(greenFinished(greens[i], blues[i]));
        for (int i = 0; i < run.count; ++i)
            reds[i] = int16_t(balanced.r[reds[i]]);
        for (int i = 0; i < run.count; ++i)
            blues[i] = int16_t(balanced.b[blues[i]]);
    }

    // Works in place, so each step sees the result of the one before. The samplers are read for
    // the same run, which keeps the textures aligned with its pixels.
    void paint(PixelRun& run) const {
        shade.lay(run, layers[kCorners].under(run));
        lookUp(run, curves);
        run.apply(inks);
        blendChannels(run, softLight, layers[kGlow].under(run));
        blendByMask(run, faded[0], faded[1], faded[2], layers[kFadeMask].under(run));
        desaturate(run, 143);
        balanceAndFinish(run);
    }

    ZVEResult process(const Band& band) const {
        const int percent = band.ctx.filterParams.intensity;
        // At 60 percent, a look level of 200 over a source level of 100 gives 120 + 40 = 160. At 0
        // the source comes back unchanged.
        const auto mix = [percent](int look, int source) {
            return toByte(float(percent * look) / 100.0f + float((100 - percent) * source) / 100.0f);
        };
        return forEachPixel(band, [&](PixelRun& run) {
            // The copy must be taken before paint, which overwrites the run.
            const PixelRun source = run;
            paint(run);
            // At 100 the source's share is zero and the mix would return the look as it is, so the
            // pass is skipped.
            if (percent != 100) run.apply([&](Rgb pixel, int x) { return perChannel(mix, pixel, source[x]); });
        });
    }
};

}  // namespace

constexpr Effect kAmaroInstagram =
    lookRow<AmaroInstagram>(ZVE_EFFECT_AmaroInstagram, AmaroInstagram_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(AmaroInstagram_RGB, softlight::AmaroInstagram)
