/*
 * Grades each channel through a table that is also steered by the alpha of a weight texture, then
 * lays a soft light and a multiplying edge texture, shifts the inks and lifts the result. All
 * tables are made in prepare, which also decodes the three textures and places them over the
 * image. Painting a run only reads that state, and its five steps must keep their order, as each
 * works on the levels the last one left.
 */
#include "filters/looks/geometric/shared_steps.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "filters/toolkit/texel_layers.h"

namespace ozve::geometric {
namespace {

// An old print in amber light: soft blacks, ruddy middle tones and browned edges.
struct AmberPrint {
    static constexpr bool kEndsWithIntensityMix = true;
    static constexpr ZVEResult kNoMemory = ZVE_ERR_ALLOCATION;
    // These number the textures in the order in which decode is given them, so the enum and that
    // list must change together.
    enum { kWeight, kLight, kEdges };

    PairTable red, green, blue;  // the graded level, by the first texture's alpha and the source's level
    AlphaBlend softLight, shade;
    SelectiveColour inks;
    Lut lift;
    Sampler weight, light, edges;

    ZVEResult prepare(EffectCtx& ctx) {
        const ChannelTables tint = BuildToneBalanceTable({}, {}, {-25, 15, 12}, Balance::Relative);
        const ChannelTables grade = BuildToneBalanceTable({-15, -23, -34}, {-20, -12, -5}, {}, Balance::Relative)
                                        .then(BuildLevelsLUT(16, 255, 22, 255, 0.9009009009009008));
        fillGraded(red, tint.r, grade.r);
        fillGraded(green, tint.g, grade.g);
        fillGraded(blue, tint.b, grade.b);
        inks.build({.neutrals = {-27, -6, 8, -15}, .blacks = {2, -2, -3, 10}}, SelectiveColour::Form::Adjustment);
        const Lut brighter = powerCurve(0.6410256624221802);
        lift = tabulate([&](int level) { return percentMix(brighter[level], level, 10); });

        // Decoding comes first, because the two blends below are built from the decoded textures.
        ZVE_TRY(ctx.resources.decode({embedded::filter14_data, embedded::filter14_data1, embedded::filter14_data2}));
        softLight.build(softLightFloat, ctx.resources[kLight]);
        shade.build(multiply256, ctx.resources[kEdges]);
        ZVE_TRY(place(weight, ctx, kWeight));
        ZVE_TRY(place(light, ctx, kLight));
        return place(edges, ctx, kEdges);
    }

    // Joins three steps in one lookup: the tint, its mix with the plain level by the alpha as a
    // fraction of 255, and the grade of what results. The alpha has to be an index of the table
    // because the grade follows the mix.
    static void fillGraded(PairTable& table, const Lut& tint, const Lut& grade) {
        table.fill(
            [&](int alpha, int level) { return grade[multiplyByMix(tint[level], level, float(alpha) / 255.0f)]; });
    }

    // By the tables of (alpha, level), a channel at a time.
    void grade(PixelRun& run, const Texels& weights) const {
        // The alphas are gathered once, so that the three passes below share them and each texel
        // is fetched a single time.
        int alphas[PixelRun::kCapacity];
        for (int i = 0; i < run.count; ++i)
            alphas[i] = weights[run.x + i].alpha;
        const PairTable* tables[] = {&red, &green, &blue};
        for (int c = 0; c < 3; ++c) {
            int16_t* levels = run.channel[c];
            for (int i = 0; i < run.count; ++i)
                levels[i] = int16_t((*tables[c])(alphas[i], levels[i]));
        }
    }

    void operator()(PixelRun& run) const {
        grade(run, weight.under(run));
        softLight.lay(run, light.under(run));
        shade.lay(run, edges.under(run));
        run.apply(inks);
        lookUp(run, lift);
    }
};

}  // namespace

constexpr Effect kFilter14 = lookRow<AmberPrint>(ZVE_EFFECT_Filter14, Filter14_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::geometric

ZVE_DEFINE_FILTER(Filter14_RGB, geometric::AmberPrint)
