#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/saturation.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "filters/toolkit/texel_layers.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// A bright, warm centre, with plum shadows and faded edges.
struct AmaroInstagram {
    enum { kCorners, kGlow, kFadeMask };

    ChannelTables curves, levels, fade, balance, finish;
    SelectiveColour inks;
    PairTable softLight;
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
        return ZVE_OK;
    }

    void buildTables() {
        curves = ChannelTables{spline({{0, 0}, {77, 74}, {156, 161}, {255, 255}}), spline({{5, 0}, {253, 255}}),
                               spline({{0, 9}, {255, 242}})}
                     .then(spline({{0, 0}, {36, 36}, {154, 170}, {255, 255}}));
        levels = ChannelTables{BuildLevelsLUT(11, 240, 0, 246, 1), BuildLevelsLUT(8, 243, 7, 245, 1 / 0.93f),
                               BuildLevelsLUT(20, 245, 9, 245, 1 / 0.92f)}
                     .then(BuildLevelsLUT(13, 255, 2, 238, 1 / 1.16f));
        fade = ChannelTables{spline({{0, 3}, {249, 255}}), spline({{0, 0}, {87, 84}, {152, 153}, {255, 255}}),
                             spline({{0, 22}, {255, 234}})}
                   .then(spline({{0, 17}, {55, 55}, {162, 167}, {255, 247}}));
        balance = ChannelTables{spline({{0, 7}, {89, 87}, {174, 170}, {255, 255}}), kIdentity,
                                spline({{0, 0}, {128, 116}, {255, 255}})}
                      .then(spline({{6, 0}, {123, 134}, {255, 255}}))
                      .then(BuildToneBalanceTable({-13, 11, -21}, {5, -7, -6}, {16, -7, 9}, Balance::Absolute));
        finish = ChannelTables{kIdentity, spline({{6, 0}, {123, 131}, {255, 255}}), spline({{0, 14}, {235, 255}})}
                     .then(spline({{0, 0}, {55, 46}, {191, 199}, {255, 255}}))
                     .then(spline({{0, 0}, {27, 30}, {140, 150}, {255, 255}}));
    }

    void paint(PixelRun& run) const {
        const Texels shade = layers[kCorners].under(run);
        layByAlpha(run, after(run, [&](Rgb pixel, int x) { return perChannel(multiply256, shade[x].rgb, pixel); }),
                   shade);
        lookUp(run, curves);
        run.apply(inks);
        blendChannels(run, softLight, layers[kGlow].under(run));
        lookUp(run, levels);
        layByMask(run, after(run, fade), layers[kFadeMask].under(run));
        run.apply([](Rgb pixel) { return scaleSaturation(pixel, -143); });
        lookUp(run, balance);
        run.apply([](Rgb p) { return Rgb{p.r, toByte(1.03 * p.g + double{-0.05f * float(p.b)}), p.b}; });
        lookUp(run, finish);
    }

    ZVEResult process(const Band& band) const {
        const int percent = band.ctx.filterParams.intensity;
        const auto mix = [percent](int look, int source) {
            return toByte(float(percent * look) / 100.0f + float((100 - percent) * source) / 100.0f);
        };
        return forEachPixel(band, [&](PixelRun& run) {
            const PixelRun source = run;
            paint(run);
            if (percent != 100) run.apply([&](Rgb pixel, int x) { return perChannel(mix, pixel, source[x]); });
        });
    }
};

}  // namespace

constexpr Effect kAmaroInstagram =
    lookRow<AmaroInstagram>(ZVE_EFFECT_AmaroInstagram, AmaroInstagram_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(AmaroInstagram_RGB, softlight::AmaroInstagram)
