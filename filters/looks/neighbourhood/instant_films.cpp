/*
 * Two instant-print looks of the same build. prepare folds the fixed tone and colour steps into
 * tables for each channel; process gives softFocus the steps to run, which desaturate, then apply
 * the curves, the inks and the cast. The curves and the cast stay two tables because the inks run
 * between them. One look ends with grain and dark corners, the other lays its glow first and the
 * grain over it. Both set the grain's seed in the context during prepare.
 */
#include "filters/looks/neighbourhood/shared_steps.h"
#include "filters/toolkit/stages/corner_shade.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::neighbourhood {
namespace {

// A faded instant print with a yellow-green cast, grain and dark corners.
struct PolaroidYellowGreen {
    // Noise of 118 changes nothing. The table runs from -354 >> 5 = -12 at 0 to 411 >> 5 = 12 at
    // 255, well within an int8_t.
    static constexpr auto kGrain = tableOf<int8_t>([](int noise) { return (noise - 118) * 3 >> 5; });

    SoftFocus softFocus;
    ChannelTables curves, cast;
    SelectiveColour inks;
    Vignette vignette;

    ZVEResult prepare(EffectCtx& ctx) {
        constexpr CubicSegment kBase[] = {
            {0, 0, 0, 1342484, 0}, {117, -37, -182, 1321129, 149}, {179, 31, -7094, 869949, 218}};
        constexpr CubicSegment kGreen[] = {
            {17, -12, 0, 1422755, 0}, {62, 0, -1643, 1348792, 60}, {189, 7, -1464, 954118, 199}};
        constexpr CubicSegment kBlue[] = {{0, -3, 0, 1053087, 14}, {190, 11, -2162, 642197, 180}};
        const Lut red = tabulate([](int level) { return 30 + 225 * level / 255; });
        // Levels up to 20 become 29 and levels from 240 up become 234, so neither full black nor
        // full white is left; 128 becomes 29 + 100 = 129.
        const Lut fade = tabulate([](int level) { return 29 + 205 * clampTo(level - 20, 0, 220) / 220; });
        curves = ChannelTables::all(cubicCurve(kBase)).then({red, cubicCurve(kGreen), cubicCurve(kBlue)}).then(fade);

        inks.build({.neutrals = {7, -5, 0}, .blacks = {-7, 7, 14}}, SelectiveColour::Form::Dividing);
        // The exponent for red and blue is 1 / 0.79, the reciprocal of green's, so the two bend
        // opposite ways.
        cast = ChannelTables{powerCurve(1.2658227848101264), powerCurve(0.79), powerCurve(1.2658227848101264)}
                   .then(solidLayer256(kLighten, {181, 255, 181}, 63))
                   .then(solidLayer256(kLighten, {243, 132, 23}, 63))
                   .then(solidLayer256(multiply256, {255, 254, 205}, 63))
                   .then(doublePowerCurve(1.2736, 1.0432000000000001));

        softFocus.prepare(ctx);
        ctx.effectSeed = kFirstSeed;
        // Dividing by 4.5 keeps the sum from being cut to a whole number first; 5000 by 4000
        // pixels give 2000.
        return vignette.buildCircle(ctx.srcWidth, ctx.srcHeight, toInt((ctx.srcWidth + ctx.srcHeight) / 4.5));
    }

    ZVEResult process(const Band& band) const {
        return softFocus.then(band, [&](PixelRun& run) {
            desaturate(run, 409);
            run.apply(curves);
            run.apply(inks);
            run.apply(cast);
            addGrain(run, band.ctx.effectSeed, kGrain);
            shadeCorners(run, vignette);
        });
    }
};

// A pale instant print with purple shadows, grain, and light from the top left corner.
struct PolaroidPurple {
    // Weaker than the grain above: from -118 >> 4 = -8 to 137 >> 4 = 8.
    static constexpr auto kGrain = tableOf<int8_t>([](int noise) { return (noise - 118) >> 4; });

    SoftFocus softFocus;
    ChannelTables curves, cast;
    SelectiveColour inks;
    Gradient glow;

    ZVEResult prepare(EffectCtx& ctx) {
        constexpr CubicSegment kBase[] = {{0, -19, 0, 1748283, 0}, {84, 9, -4927, 1334372, 129}};
        // Red and blue get larger factors than green, which tips the picture towards purple.
        curves = ChannelTables::all(cubicCurve(kBase)).then(tabulateChannels([](Rgb pixel) {
            return perChannel(multiply256, Rgb{265, 255, 280}, pixel);
        }));
        inks.build({.blacks = {-12, 9, -30}}, SelectiveColour::Form::Dividing);
        cast = solidLayer256(kScreen, {0, 170, 255}, 114)
                   .then(solidLayer256(kLighten, {106, 9, 123}, 76))
                   .then(solidLayer256(kScreen, {153, 43, 118}, 51))
                   .then(doublePowerCurve(0.8680555555555556, 0.9765625));

        softFocus.prepare(ctx);
        ctx.effectSeed = kFirstSeed;
        // The fade is built for 85 percent of the gradient's length, and its strength is scaled by
        // 216/256, so a fade of 255 becomes 215.
        const int length = toInt(0.85 * Gradient::kFromTopLeft.length(ctx));
        return glow.build(ctx, Gradient::kFromTopLeft, [&](int step) { return stripFade(step, length) * 216 >> 8; });
    }

    ZVEResult process(const Band& band) const {
        return softFocus.then(band, [&](PixelRun& run) {
            desaturate(run, 409);
            run.apply(curves);
            run.apply(inks);
            run.apply(cast);
            layColour(run, {255, 255, 226}, kScreen, glow);
            addGrain(run, band.ctx.effectSeed, kGrain);
        });
    }
};

}  // namespace

constexpr Effect kPolaroidYellowGreen =
    lookRow<PolaroidYellowGreen>(ZVE_EFFECT_PolaroidYellowGreen, PolaroidYellowGreen_RGB);
constexpr Effect kPolaroidPurple = lookRow<PolaroidPurple>(ZVE_EFFECT_PolaroidPurple, PolaroidPurple_RGB);

}  // namespace ozve::neighbourhood

ZVE_DEFINE_FILTER(PolaroidYellowGreen_RGB, neighbourhood::PolaroidYellowGreen)
ZVE_DEFINE_FILTER(PolaroidPurple_RGB, neighbourhood::PolaroidPurple)
