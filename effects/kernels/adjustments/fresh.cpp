/*
 * Brightens the picture, lowers its chroma, tints it, shifts its inks and lays a cream soft light
 * over it. The effect takes no parameters: prepare() builds the tables and stages from constants,
 * and operator() applies them to a run of pixels in the order in which they are declared.
 */
#include "effects/kernels/adjustments/family.h"
#include "effects/setup/tables/curves.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/lab_chroma.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::adjustments {
namespace {

// Bright and pale, with soft whites and a hint of cyan.
struct Fresh {
    static constexpr int kLastBlack = 10;  // levels up to here count as no light at all
    static constexpr Rgb kCyan{241, 253, 255}, kCream{255, 255, 228};
    static constexpr int kGrey = 220;

    Lut brighten;
    LabChroma paler;
    ChannelTables tint;
    SelectiveColour inks;
    ChannelTables lighten;

    // Mixes the product of colour and level with the level itself, by alpha.
    static int multiplied(int colour, int level, int alpha) {
        return alphaLayer256(multiply256(colour, level), level, alpha);
    }

    ZVEResult prepare(const EffectCtx&) {
        // The cut to black comes last, so it judges levels already brightened: a result of 10
        // becomes 0, and 11 stays 11.
        brighten =
            doublePowerCurve(2.23, 1.155).then(sCurve(2)).then(tabulate([](int x) { return x <= kLastBlack ? 0 : x; }));
        paler.build(-40);

        const Lut whiter = stretchCurve(0, 250);
        // The two numbers are reciprocals, 1 / 0.97 = 1.0309, so red and green bend in opposite
        // directions. Blue skips even the stretch.
        const ChannelTables greener{whiter.then(powerCurve(1.0309278350515465)), whiter.then(powerCurve(0.97)),
                                    kIdentity};
        tint = greener.then(tabulateChannels([](Rgb p) { return perChannel(multiplied, kCyan, p, 102); }))
                   .then(tabulate([](int x) { return multiplied(kGrey, x, 178); }));

        inks.build({.reds = {.magenta = 100},
                    .yellows = {.magenta = 60, .yellow = 20},
                    .greens = {.cyan = 50},
                    .blacks = {6, 137, 32}},
                   SelectiveColour::Form::Dividing);
        lighten = tabulateChannels(
            [](Rgb p) { return perChannel(alphaLayer256, perChannel(softLight256, kCream, p), p, 127); });
        return ZVE_OK;
    }

    // The stages stay separate because paler and inks need all three channels of a pixel at once,
    // so the tables on either side of them cannot be merged.
    void operator()(PixelRun& run) const {
        run.apply(brighten);
        run.apply(paler);
        run.apply(tint);
        run.apply(inks);
        run.apply(lighten);
    }
};

}  // namespace

constexpr Effect kFresh = lookRow<Fresh>(ZVE_EFFECT_Fresh, Fresh_RGB);

}  // namespace ozve::adjustments

ZVE_DEFINE_FILTER(Fresh_RGB, adjustments::Fresh)
