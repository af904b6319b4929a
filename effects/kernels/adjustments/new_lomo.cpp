/*
 * Gives a picture hard contrast, shifted inks, stronger colour, dark corners and grain. prepare()
 * builds the stages that depend on the image's size or need work at run time, and process()
 * applies them to one run at a time after the fixed film curves. The grain's seed lives in the
 * effect's context and moves on with each run, so the grain depends on the order in which runs are
 * painted.
 */
#include "effects/kernels/adjustments/family.h"
#include "effects/kernels/adjustments/saturation.h"
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/corner_shade.h"
#include "filters/toolkit/stages/hue_turn.h"
#include "filters/toolkit/stages/noise.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::adjustments {
namespace {

constexpr CubicSegment kContrast[] = {
    {0, 83, 0, 260929, 0}, {47, -51, 11825, 816748, 20}, {189, 51, -10173, 1051367, 217}};
constexpr CubicSegment kCrushedRed[] = {
    {0, 97, 0, -36181, 0}, {47, -60, 13701, 607805, 8}, {152, 17, -5394, 1480079, 146}};
constexpr CubicSegment kLiftedBlue[] = {
    {0, -269, 0, 2051759, 0}, {17, 44, -13759, 1817851, 32}, {205, -74, 11148, 1327068, 174}};

// A little more light than dark: -56 to 64.
void addGrain(PixelRun& run, uint32_t& seed) {
    int16_t grain[PixelRun::kCapacity];
    uint32_t state = seed;
    for (int i = 0; i < run.count; ++i) {
        // Adding 10 lifts the noise off centre: 0 gives 150 >> 5 = 4, while -128 gives -56 and 127
        // gives 64.
        grain[i] = int16_t((nextNoise(state) + 10) * 15 >> 5);
    }
    // Written back so that the next run continues the sequence instead of repeating it.
    seed = state;
    // All three channels get the same grain, so it changes lightness and adds no colour of its
    // own.
    run.apply([&, left = run.x](Rgb pixel, int x) { return clampBytes(pixel + grey(grain[x - left])); });
}

// A toy camera on cross-processed film: hard, saturated colour, blue shadows, dark corners and grain.
struct NewLomo {
    static constexpr ChannelTables kFilm =
        ChannelTables{cubicCurve(kCrushedRed), kIdentity, cubicCurve(kLiftedBlue)}.then(cubicCurve(kContrast));
    static constexpr int kSaturation = 204;
    static constexpr uint32_t kFirstSeed = 300;

    SelectiveColour inks;
    ChannelTables cooler;
    Vignette corners;

    ZVEResult prepare(EffectCtx& ctx) {
        // Starting from a fixed seed makes the grain repeatable.
        ctx.effectSeed = kFirstSeed;
        inks.build({.reds = {.magenta = 40, .yellow = 60},
                    .yellows = {-34, -38, -84},
                    .whites = {.cyan = 40, .yellow = -20},
                    .blacks = {.magenta = 19, .yellow = 53}},
                   SelectiveColour::Form::Dividing);
        // Red's number is the reciprocal of blue's, 1 / 0.886 = 1.1287, so the two bend in
        // opposite directions.
        cooler = {powerCurve(1.1286681715575622), powerCurve(1.074492099322799), powerCurve(0.886)};
        // The last argument is a fifth of width plus height: 300 for an image of 1000 by 500.
        return corners.buildCircle(ctx.srcWidth, ctx.srcHeight, (ctx.srcWidth + ctx.srcHeight) / 5);
    }

    ZVEResult process(const Band& band) const {
        forEachRun(band, [&](PixelRun& run) {
            run.apply(kFilm);
            run.apply(inks);
            run.apply(cooler);
            raiseSaturation(run, kSaturation);
            run.apply(HueTurn{5});
            shadeCorners(run, corners);
            // Grain comes after the shading, so the dark corners do not dim it.
            addGrain(run, band.ctx.effectSeed);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kNewLomo = lookRow<NewLomo>(ZVE_EFFECT_NewLomo, NewLomo_RGB);

}  // namespace ozve::adjustments

ZVE_DEFINE_FILTER(NewLomo_RGB, adjustments::NewLomo)
