#include "filters/looks/geometric/shared_steps.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::geometric {
namespace {

// An old print in amber light: soft blacks, ruddy middle tones and browned edges.
struct AmberPrint {
    static constexpr bool kEndsWithIntensityMix = true;
    static constexpr ZVEResult kNoMemory = ZVE_ERR_ALLOCATION;
    enum { kWeight, kLight, kEdges };

    PairTable red, green, blue;  // the graded level, by the first texture's alpha and the source's level
    PairTable softLight;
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
        softLight.fill(softLightFloat);
        inks.build({.neutrals = {-27, -6, 8, -15}, .blacks = {2, -2, -3, 10}}, SelectiveColour::Form::Adjustment);
        const Lut brighter = powerCurve(0.6410256624221802);
        lift = tabulate([&](int level) { return percentMix(brighter[level], level, 10); });

        ZVE_TRY(ctx.resources.decode({embedded::filter14_data, embedded::filter14_data1, embedded::filter14_data2}));
        ZVE_TRY(place(weight, ctx, kWeight));
        ZVE_TRY(place(light, ctx, kLight));
        return place(edges, ctx, kEdges);
    }

    static void fillGraded(PairTable& table, const Lut& tint, const Lut& grade) {
        table.fill(
            [&](int alpha, int level) { return grade[multiplyByMix(tint[level], level, float(alpha) / 255.0f)]; });
    }

    void operator()(PixelRun& run) const {
        const Texels weights = weight.under(run), lights = light.under(run), shades = edges.under(run);
        run.apply([&](Rgb pixel, int x) {
            const int alpha = weights[x].alpha;
            return Rgb{red(alpha, pixel.r), green(alpha, pixel.g), blue(alpha, pixel.b)};
        });
        layByAlpha(run, blended(run, softLight, lights), lights);
        run.apply([&](Rgb pixel, int x) {
            return perChannel(alphaLayer255, perChannel(multiply256, shades[x].rgb, pixel), pixel, shades[x].alpha);
        });
        run.apply(inks);
        lookUp(run, lift);
    }
};

}  // namespace

constexpr Effect kFilter14 = lookRow<AmberPrint>(ZVE_EFFECT_Filter14, Filter14_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::geometric

ZVE_DEFINE_FILTER(Filter14_RGB, geometric::AmberPrint)
