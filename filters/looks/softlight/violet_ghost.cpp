/*
 * Mixes in a faint copy of the source from further right, grades the result towards violet, then
 * lays a cast by soft light and a leak by screen. The ghost comes before the grade so that both
 * images are toned alike. The host's strength weighs only the cast and the leak, so the ghost and
 * the grade stay whole at any setting.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/texel_layers.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// Violet shadows and a faint double image, under a colour cast and a light leak.
struct A13 {
    static constexpr Rgb kViolet{44, 28, 86};
    // In 256ths, about a tenth: a ghost of 200 over 100 gives about 110.
    static constexpr int kGhostAlpha = 25;
    enum { kCast, kLeak };

    int ghostShift, weight;
    ChannelTables grade;
    PairTable softLight;
    Sampler cast, leak;

    ZVEResult prepare(EffectCtx& ctx) {
        // A picture 1000 columns wide gets a shift of 15.
        ghostShift = toInt(float(ctx.srcWidth) * 0.015f);
        weight = byteWeightOf(ctx);
        const ChannelTables violet = tabulateChannels(
            [](Rgb pixel) { return perChannel(alphaLayer256, perChannel(screen256, kViolet, pixel), pixel, 191); });
        grade = violet.then(BuildToneBalanceTable({0, 0, -22}, {-12, 9, -19}, {}, Balance::Relative))
                    .then(spline({{0, 0}, {59, 48}, {186, 192}, {255, 255}}));
        // The strength is folded into the table, so `weight` must be set before this.
        softLight.fill([this](int top, int base) { return alphaLayer256(softLightFloat(top, base), base, weight); });

        ZVE_TRY(ctx.resources.decode({embedded::A13Data1, embedded::A13Data2}));
        ZVE_TRY(place(cast, ctx, kCast));
        return place(leak, ctx, kLeak);
    }

    ZVEResult process(const Band& band) const {
        forEachRun(band, [&](PixelRun& run) {
            const PixelRun ghost = sourceToTheRight(band, run, ghostShift);
            // Bounded by the ghost's own count, so pixels past its end stay unmixed.
            for (int i = 0; i < ghost.count; ++i) {
                run.set(i, perChannel(alphaLayer256, ghost.at(i), run.at(i), kGhostAlpha));
            }
            lookUp(run, grade);
            blendChannels(run, softLight, cast.under(run));
            const Texels light = leak.under(run);
            run.apply([&](Rgb pixel, int x) {
                return perChannel(alphaLayer256, perChannel(screen256, light[x].rgb, pixel), pixel, weight);
            });
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kA13 = lookRow<A13>(ZVE_EFFECT_A13, A13_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(A13_RGB, softlight::A13)
