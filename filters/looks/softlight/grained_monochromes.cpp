#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/saturation.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// What the three looks share: a sheet of film grain, in soft light.
struct GrainedGrey {
    PairTable softLight;
    Sampler grain;

    ZVEResult prepareGrain(EffectCtx& ctx, const Stretch& how = {}) {
        softLight.fill(softLightFloat);
        ZVE_TRY(ctx.resources.decode({embedded::MonoChrome14Data}));
        return place(grain, ctx, 0, how);
    }

    // The run with the grain on it, as mix(top, base, alpha) has it.
    template <class Mix>
    PixelRun grained(const PixelRun& run, Mix mix) const {
        const Texels texels = grain.under(run);
        PixelRun lit = blended(run, softLight, texels);
        lit.apply([&](Rgb top, int x) { return perChannel(mix, top, run[x], texels[x].alpha); });
        return lit;
    }
};

constexpr auto kInIntegers = [](int top, int base, int alpha) { return alphaLayer256(top, base, alpha); };
constexpr auto kInFloats = [](int top, int base, int alpha) {
    return toByte(float(base) * (1 + float(alpha) / -255.0f) + float(top * alpha) / 255.0f);
};

// Grainy black and white with a trace of mauve.
struct Monochrome12 : GrainedGrey {
    static constexpr BlackAndWhiteMixer kGrey{0.5, 0.7, 0.5, 0.7, 0.3, 0.9};

    float opacity;
    ChannelTables tone;

    ZVEResult prepare(EffectCtx& ctx) {
        opacity = opacityOf(ctx);
        tone =
            BuildToneBalanceTable({3, -3, 3}, {6, -6, 4}, {-1, 1, 0}, Balance::Absolute).then(tabulate([](int level) {
                return multiply256(248, level);
            }));
        return prepareGrain(ctx);
    }

    void operator()(PixelRun& run) const {
        run.apply(kGrey);
        mixAtOpacity(run, grained(run, kInFloats), opacity);
        lookUp(run, tone);
        run.apply([](Rgb pixel) { return scaleSaturation(pixel, -112); });
        run.apply(ExactHueTurn{26});
        run.apply([](Rgb pixel) { return scaleSaturation(pixel, -122); });
    }
};

// Grainy black and white with a trace of olive.
struct Monochrome13 : GrainedGrey {
    float opacity;
    ChannelTables tone, finish;

    ZVEResult prepare(EffectCtx& ctx) {
        opacity = opacityOf(ctx);
        const Lut faded = tabulate([](int level) { return (245 * level + 10 * 255) >> 8; });
        tone = ChannelTables::all(spline({{0, 0}, {75, 68}, {207, 218}, {255, 255}}))
                   .then(BuildToneBalanceTable({}, {-1, 1, -16}, {}, Balance::Relative))
                   .then(faded);
        finish = ChannelTables::all(spline({{8, 0}, {113, 108}, {224, 217}, {255, 255}}))
                     .then(BuildToneBalanceTable({-4, 0, 1}, {0, 0, -1}, {}, Balance::Relative));
        return prepareGrain(ctx, {.reversed = {.columns = true}});
    }

    void operator()(PixelRun& run) const {
        run.apply(kUsualGrey);
        mixAtOpacity(run, grained(run, kInIntegers), opacity);
        lookUp(run, tone);
        run.apply([](Rgb pixel) { return scaleSaturation(pixel, -296); });
        run.apply(ExactHueTurn{11});
        lookUp(run, finish);
    }
};

// Grainy black and white, toned khaki.
struct Monochrome14 : GrainedGrey {
    static constexpr BlackAndWhiteMixer kGrey{0.35, 0.32, 0.06, 0.7, 0.3, 0.9};

    int weight;
    ChannelTables khaki, tone;

    ZVEResult prepare(EffectCtx& ctx) {
        weight = byteWeightOf(ctx);
        khaki = tintByLuma({110, 98, 71});
        tone = ChannelTables::all(BuildBrightnessContrastTable(39, -15))
                   .then(BuildToneBalanceTable({}, {0, 4, 0}, {}, Balance::Absolute))
                   .then(spline({{8, 0}, {75, 66}, {166, 162}, {255, 255}}));
        return prepareGrain(ctx);
    }

    void operator()(PixelRun& run) const {
        run.apply(kGrey);
        colourGreys(run, khaki);
        const PixelRun top = grained(run, kInIntegers);
        run.apply([&](Rgb pixel, int x) { return perChannel(alphaLayer256, top[x], pixel, weight); });
        lookUp(run, tone);
        run.apply([](Rgb pixel) { return scaleSaturation(pixel, -61); });
    }
};

}  // namespace

constexpr Effect kMonochrome12 =
    lookRow<Monochrome12>(ZVE_EFFECT_Monochrome12, Monochrome12_RGB, kTakes<FilterParamBlock>);
constexpr Effect kMonochrome13 =
    lookRow<Monochrome13>(ZVE_EFFECT_Monochrome13, Monochrome13_RGB, kTakes<FilterParamBlock>);
constexpr Effect kMonochrome14 =
    lookRow<Monochrome14>(ZVE_EFFECT_Monochrome14, Monochrome14_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(Monochrome12_RGB, softlight::Monochrome12)
ZVE_DEFINE_FILTER(Monochrome13_RGB, softlight::Monochrome13)
ZVE_DEFINE_FILTER(Monochrome14_RGB, softlight::Monochrome14)
