/*
 * Turns each run grey, lays a sheet of film grain over it in soft light and tones the result, in
 * three variants. The prepare methods fold that arithmetic into tables indexed by the grain's
 * texel and the grey. For each run, the operator then chooses between those tables and the same
 * steps done one at a time, by whether the grain under the run is opaque. One picture can use both
 * routes, so they must be built from the same mix, lay and tone. Each table is filled from an
 * earlier one, which fixes the order of the calls in prepare.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/saturation.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "filters/toolkit/texel_layers.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// What the three looks share: a sheet of film grain, in soft light, mixed in by its alpha and then laid over the run.
// Where the grain is opaque, all of that comes down to one table.
struct GrainedGrey {
    PairTable softLight, opaqueGrain;
    std::array<PairTable, 3> opaqueThen;
    Sampler grain;

    // Fills the soft light table first, because fillOpaqueGrain reads it. The texture is decoded
    // before it is placed, and is asked for by its position in the decoded list, 0.
    ZVEResult prepareGrain(EffectCtx& ctx, const Stretch& how = {}) {
        softLight.fill(softLightFloat);
        ZVE_TRY(ctx.resources.decode({embedded::MonoChrome14Data}));
        return place(grain, ctx, 0, how);
    }

    // mix(top, base, alpha) puts the grain on, and lay(grained, base) lays that over the run. After prepareGrain.
    template <class Mix, class Lay>
    void fillOpaqueGrain(Mix mix, Lay lay) {
        // The alpha is fixed at 255, so the table holds only for runs whose grain is opaque
        // throughout. The base is used three times: under the soft light, under the mix and under
        // the lay.
        opaqueGrain.fill([&](int texel, int base) { return lay(mix(softLight(texel, base), base, 255), base); });
    }

    // And then tables on each channel, folded into the opaque grain's, one a channel. After fillOpaqueGrain.
    void fillOpaqueGrainThen(const ChannelTables& then) {
        const Lut* tables[] = {&then.r, &then.g, &then.b};
        for (int c = 0; c < 3; ++c) {
            // The opaque grain's result is the index into the tone curve, so the two lookups
            // become one. The curve is baked in here: changing the tone afterwards means filling
            // these again.
            opaqueThen[c].fill([&](int texel, int base) { return (*tables[c])[opaqueGrain(texel, base)]; });
        }
    }

    // Grain, then tone. The opaque branch ignores mix, lay and then, and reads what was folded
    // into opaqueThen, so pass the very ones that the fill methods were given.
    template <class Mix, class Lay>
    void layGrainThen(PixelRun& run, Mix mix, Lay lay, const ChannelTables& then) const {
        const Texels texels = grain.under(run);
        // The choice is made for the whole run: a single translucent texel sends all its pixels
        // through the steps below.
        if (alphaRange(texels, run).opaque())
            return blendChannels(run, opaqueThen[0], opaqueThen[1], opaqueThen[2], texels);
        layGrain(run, mix, lay);
        lookUp(run, then);
    }

    template <class Mix, class Lay>
    void layGrain(PixelRun& run, Mix mix, Lay lay) const {
        const Texels texels = grain.under(run);
        if (alphaRange(texels, run).opaque()) return blendChannels(run, opaqueGrain, texels);
        // The grained pixels go into a copy because the lay needs both them and the untouched
        // grey. Writing the grain into the run itself would lose the base that the last step
        // reads.
        PixelRun lit = run;
        blendChannels(lit, softLight, texels);
        lit.apply([&](Rgb top, int x) { return perChannel(mix, top, run[x], texels[x].alpha); });
        run.apply([&](Rgb pixel, int x) { return perChannel(lay, lit[x], pixel); });
    }
};

constexpr auto kInIntegers = [](int top, int base, int alpha) { return alphaLayer256(top, base, alpha); };
constexpr auto kInFloats = [](int top, int base, int alpha) {
    // The base's factor falls from 1 to 0 as the alpha rises: at alpha 255 it is 1 + 255 / -255 =
    // 0, which leaves the top alone. A top of 200 over 100 at alpha 128 gives about 49.8 + 100.4,
    // so 150.
    return toByte(float(base) * (1 + float(alpha) / -255.0f) + float(top * alpha) / 255.0f);
};

// As mixAtOpacity lays a run.
constexpr auto atOpacity(float opacity) {
    return [opacity](int upper, int base) { return toByte(opacityMix(upper, base, opacity)); };
}

// As alphaLayer256 lays a run.
constexpr auto atWeight(int weight) {
    return [weight](int top, int base) { return alphaLayer256(top, base, weight); };
}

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
        ZVE_TRY(prepareGrain(ctx));
        fillOpaqueGrain(kInFloats, atOpacity(opacity));
        fillOpaqueGrainThen(tone);
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply(kGrey);
        layGrainThen(run, kInFloats, atOpacity(opacity), tone);
        // Desaturating and turning the hue weigh a pixel's channels against each other, so they
        // cannot be folded into the tables on single channels and stay separate steps after the
        // tone.
        desaturate(run, 112);
        run.apply(ExactHueTurn{26});
        desaturate(run, 122);
    }
};

// Grainy black and white with a trace of olive.
struct Monochrome13 : GrainedGrey {
    float opacity;
    ChannelTables tone, finish;

    ZVEResult prepare(EffectCtx& ctx) {
        opacity = opacityOf(ctx);
        // Lifts black and barely lowers white: level 0 gives 2550 >> 8 = 9, and level 255 gives
        // 65025 >> 8 = 254. Since the largest sum is 65025, the result always fits a byte.
        const Lut faded = tabulate([](int level) { return (245 * level + 10 * 255) >> 8; });
        tone = ChannelTables::all(spline({{0, 0}, {75, 68}, {207, 218}, {255, 255}}))
                   .then(BuildToneBalanceTable({}, {-1, 1, -16}, {}, Balance::Relative))
                   .then(faded);
        // Kept apart from the tone because the desaturation and the hue turn come between the two.
        finish = ChannelTables::all(spline({{8, 0}, {113, 108}, {224, 217}, {255, 255}}))
                     .then(BuildToneBalanceTable({-4, 0, 1}, {0, 0, -1}, {}, Balance::Relative));
        // The grain is laid with its columns reversed, which the other two looks do not ask for.
        ZVE_TRY(prepareGrain(ctx, {.reversed = {.columns = true}}));
        fillOpaqueGrain(kInIntegers, atOpacity(opacity));
        fillOpaqueGrainThen(tone);
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply(kUsualGrey);
        layGrainThen(run, kInIntegers, atOpacity(opacity), tone);
        desaturate(run, 296);
        run.apply(ExactHueTurn{11});
        lookUp(run, finish);
    }
};

// Grainy black and white, toned khaki.
struct Monochrome14 : GrainedGrey {
    static constexpr BlackAndWhiteMixer kGrey{0.35, 0.32, 0.06, 0.7, 0.3, 0.9};

    int weight;
    ChannelTables khaki, tone;
    // Where the grain is opaque: the khaki, the grain and the tone, by the texel and the grey.
    std::array<PairTable, 3> opaqueToned;

    ZVEResult prepare(EffectCtx& ctx) {
        weight = byteWeightOf(ctx);
        khaki = tintByLuma({110, 98, 71});
        tone = ChannelTables::all(BuildBrightnessContrastTable(39, -15))
                   .then(BuildToneBalanceTable({}, {0, 4, 0}, {}, Balance::Absolute))
                   .then(spline({{8, 0}, {75, 66}, {166, 162}, {255, 255}}));
        ZVE_TRY(prepareGrain(ctx));
        // Has to come before the loop below, which reads opaqueGrain while filling its own tables.
        fillOpaqueGrain(kInIntegers, atWeight(weight));
        const Lut *khakis[] = {&khaki.r, &khaki.g, &khaki.b}, *tones[] = {&tone.r, &tone.g, &tone.b};
        for (int c = 0; c < 3; ++c) {
            // From the inside out: the grey picks the khaki level, that level is the base under
            // the grain, and the grained level picks the tone. One grey can index all three
            // channels because the mixer has left them equal.
            opaqueToned[c].fill(
                [&](int texel, int grey) { return (*tones[c])[opaqueGrain(texel, (*khakis[c])[grey])]; });
        }
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply(kGrey);
        const Texels texels = grain.under(run);
        if (alphaRange(texels, run).opaque()) {
            blendChannels(run, opaqueToned[0], opaqueToned[1], opaqueToned[2], texels);
        } else {
            // The same three steps as in the table, in the same order. The khaki goes on first,
            // while the run is still grey, since it is looked up by the grey.
            colourGreys(run, khaki);
            layGrain(run, kInIntegers, atWeight(weight));
            lookUp(run, tone);
        }
        // Mixes the channels, so it follows both branches and is not part of their tables.
        desaturate(run, 61);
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
