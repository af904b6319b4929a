#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::softlight {
namespace {

// How much of a band of hues applies, in thirtieths: it rises for 30 degrees from `start`, holds for 30 and falls
// for 30.
constexpr int bandWeight(int hue, int start) { return clampTo(std::min(hue - start, start + 90 - hue), 0, 30); }

constexpr int kCyans = 135, kBlues = 195;

// In 1024ths: 5 % more all round, but 15 % less in the cyans and 20 % less in the blues.
constexpr AmountByHue kSaturationByHue([](int hue) {
    return 51 - 15 * 1024 * bandWeight(hue, kCyans) / 3000 - 20 * 1024 * bandWeight(hue, kBlues) / 3000;
});

// Blues towards cyan, by up to 14 degrees.
constexpr AmountByHue kBluesTowardsCyan([](int hue) { return -14 * bandWeight(hue, kBlues) / 30; });

// Firm contrast, clear skin and deep greens, with the blues muted and turned towards cyan.
struct G3Vscocam {
    static constexpr bool kEndsWithIntensityMix = true;
    static constexpr Rgb kSkyBlue{49, 209, 238};

    ChannelTables curves, levelsAndWash, finish;
    SelectiveColour inks;

    ZVEResult prepare(EffectCtx&) {
        curves = ChannelTables{spline({{0, 0}, {65, 53}, {162, 173}, {255, 255}}),
                               spline({{0, 0}, {149, 166}, {255, 255}}), spline({{0, 8}, {127, 129}, {255, 242}})}
                     .then(spline({{0, 0}, {54, 39}, {180, 201}, {255, 255}}));
        inks.build({.reds = {23, -27, 10},
                    .yellows = {10, 0, -10},
                    .greens = {40, 40, -16},
                    .cyans = {40, 40, 40},
                    .whites = {0, 0, 40}},
                   SelectiveColour::Form::Direct);
        const ChannelTables wash = tabulateChannels(
            [](Rgb pixel) { return perChannel(percentMix, perChannel(softLightDouble, kSkyBlue, pixel), pixel, 10); });
        levelsAndWash =
            ChannelTables{BuildLevelsLUT(0, 245, 0, 243, 1 / 1.1f), BuildLevelsLUT(0, 255, 0, 250, 1 / 0.9f),
                          BuildLevelsLUT(0, 250, 0, 255, 1 / 1.05f)}
                .then(BuildLevelsLUT(10, 255, 0, 240, 1 / 1.1f))
                .then(wash);
        finish = ChannelTables::all(BuildLevelsLUT(0, 255, 0, 250, 1 / 1.08f))
                     .then(BuildToneBalanceTable({-1, 0, 0}, {-1, -1, 0}, {}, Balance::Absolute));
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        lookUp(run, curves);
        run.apply(inks);
        lookUp(run, levelsAndWash);
        kSaturationByHue.saturate(run);
        kBluesTowardsCyan.turn(run);
        lookUp(run, finish);
    }
};

}  // namespace

constexpr Effect kG3Vscocam = lookRow<G3Vscocam>(ZVE_EFFECT_G3Vscocam, G3Vscocam_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(G3Vscocam_RGB, softlight::G3Vscocam)
