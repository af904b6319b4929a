/*
 * Brightens a run with curves, mixes its channels, shifts its hue bands, adds contrast, drains
 * some colour and cools it with a last set of curves. prepare builds the curves and the hue tables
 * from constants, and process hands the whole chain to paintAtOpacity as one callback. The three
 * sets of curves stay apart because the steps between them combine channels, which a table for one
 * channel can't do.
 */
#include <algorithm>

#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/channel_mixer.h"
#include "filters/toolkit/stages/hue_bands.h"
#include "filters/toolkit/stages/saturation.h"
#include "filters/toolkit/stages/saturation_runs.h"

namespace ozve::softlight {
namespace {

// The curve through its levels at 0, 32, 64 ... 224 and 255.
Lut sampledCurve(const std::array<uint8_t, 9>& levels) {
    std::array<Knot, 9> knots;
    for (int i = 0; i < 9; ++i) {
        // At i = 8, 32 * i is 256, which would wrap to 0 in a uint8_t and put the last knot on top
        // of the first. The limit of 255 prevents that.
        knots[i] = {uint8_t(std::min(32 * i, 255)), levels[i]};
    }
    return monotoneCurve(knots);
}

// ChannelMixer{recipe}, a channel at a time so that it vectorises. It weighs the percentages as the mixer does.
void mixChannels(PixelRun& run, const ChannelMixer::Recipe& recipe) {
    // Turns percent into parts of 255, dropping the fraction towards zero: 100 gives 255, 96 gives
    // 244 and -2 gives -5.
    const auto weigh = [](int percent) { return percent * 255 / 100; };
    const Rgb from[] = {recipe.fromRed, recipe.fromGreen, recipe.fromBlue};
    const int constants[] = {recipe.constant.r, recipe.constant.g, recipe.constant.b};
    // Every output channel reads all three inputs, so the results wait here until the last one is
    // done. Writing them straight back would feed the new red into green and blue. run.count must
    // not exceed kCapacity.
    int16_t mixed[3][PixelRun::kCapacity];
    const int16_t *red = run.channel[0], *green = run.channel[1], *blue = run.channel[2];
    for (int c = 0; c < 3; ++c) {
        // The recipe is grouped by source, while the loop goes by output: c picks what each source
        // gives to that output, so fromRed.g is red's part in green.
        const auto of = [c](Rgb weights) { return c == 0 ? weights.r : c == 1 ? weights.g : weights.b; };
        const int byRed = weigh(of(from[0])), byGreen = weigh(of(from[1])), byBlue = weigh(of(from[2]));
        const int constant = weigh(constants[c]) * 255;
        for (int i = 0, n = run.count; i < n; ++i) {
            // The weights count in 255ths but the shift divides by 256, so 100 percent of 255
            // gives 65025 >> 8 = 254. With kRecipe, white comes out as (254, 251, 255). Pure blue
            // gives green -1275 >> 8 = -5, hence the limit at 0.
            const int sum = (byRed * red[i] + byGreen * green[i] + byBlue * blue[i] + constant) >> 8;
            mixed[c][i] = int16_t(sum < 0 ? 0 : sum > 255 ? 255 : sum);
        }
    }
    for (int c = 0; c < 3; ++c) {
        std::copy_n(mixed[c], run.count, run.channel[c]);
    }
}

// Bright and clean, with open middle tones.
struct S3vscocam {
    static constexpr ChannelMixer::Recipe kRecipe{
        .fromRed = {100, 1, 5}, .fromGreen = {0, 100, 0}, .fromBlue = {0, -2, 96}};

    ChannelTables brighten, contrast, cool;
    HueBands hues;

    ZVEResult prepare(EffectCtx&) {
        brighten = {sampledCurve({9, 38, 75, 120, 162, 194, 218, 235, 250}),
                    sampledCurve({0, 29, 67, 118, 163, 196, 220, 238, 253}),
                    sampledCurve({5, 25, 61, 110, 158, 195, 220, 240, 245})};
        hues.build({.master = {0, 10, 0}, .bands = {{{0, -5, 0}, {0, 10, 0}, {}, {-1, 15, 0}}}});
        contrast = {sampledCurve({0, 28, 56, 86, 121, 159, 195, 227, 255}),
                    sampledCurve({0, 29, 57, 87, 119, 156, 192, 225, 255}),
                    sampledCurve({0, 30, 60, 91, 124, 159, 194, 226, 255})};
        cool = {sampledCurve({0, 32, 64, 97, 129, 162, 193, 224, 255}),
                sampledCurve({0, 34, 68, 101, 133, 165, 197, 227, 255}),
                sampledCurve({0, 35, 70, 104, 137, 169, 200, 231, 255})};
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        return paintAtOpacity(band, [this](PixelRun& run) {
            lookUp(run, brighten);
            mixChannels(run, kRecipe);
            run.apply(hues);
            lookUp(run, contrast);
            desaturate(run, 40);
            lookUp(run, cool);
        });
    }
};

}  // namespace

constexpr Effect kS3vscocam = lookRow<S3vscocam>(ZVE_EFFECT_S3vscocam, S3vscocam_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(S3vscocam_RGB, softlight::S3vscocam)
