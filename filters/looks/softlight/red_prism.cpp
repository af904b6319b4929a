/*
 * Halves the picture's tone against a levels curve, then lays three textures over it in turn: a
 * glow by screen, facets by soft light and edges as plain colour. The tables are built and the
 * textures decoded once in prepare, while each band stretches its own samplers. Each layer starts
 * from the run the one before it left, so their order matters. The intensity fades each layer
 * towards the pixel beneath it, not towards the source, so the tone change stays whole even at
 * intensity 0.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/texel_layers.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// The picture through a prism: red shards of light, tinted facets and their bright edges.
struct PrismMasks {
    static constexpr ZVEResult kNoMemory = ZVE_ERR_ALLOCATION;
    enum { kGlow, kFacets, kEdges };

    Lut tone;
    PairTable softLight;

    ZVEResult prepare(EffectCtx& ctx) {
        const Lut levels = BuildLevelsLUT(18, 215, 17, 255, 1 / 0.62);
        // The halves are cut before they are added, so two odd values lose one: 101 and 51 give 50
        // + 25 = 75, not 76.
        tone = tabulate([&](int level) { return (level >> 1) + (levels[level] >> 1); });
        softLight.fill(softLightFloat);
        return ctx.resources.decode(
            {embedded::RedPrismMasksTexture, embedded::RedPrismMasksTexture1, embedded::RedPrismMasksTexture2});
    }

    // By the texels' alpha, then the layer's own percentage, then the host's intensity. The mixes divide exactly, so
    // that a clear texel keeps the pixel and an opaque one gives the top.
    template <class Top>
    static void lay(PixelRun& run, const Texels& texels, Top top, int percent, int intensity) {
        const AlphaRange alphas = alphaRange(texels, run);
        if (alphas.clear()) return;
        PixelRun layer = top(run);
        if (!alphas.opaque()) {
            // The alpha mix goes into a copy, because the mixes below still need the untouched
            // pixel from `run`.
            PixelRun base = run;
            layByAlpha(base, layer, texels);
            layer = base;
        }
        // At 70 percent and intensity 50, a layer of 200 over 100 gives 170, then 135.
        run.apply([&](Rgb pixel, int x) {
            return perChannel(percentMix, perChannel(percentMix, layer[x], pixel, percent), pixel, intensity);
        });
    }

    ZVEResult process(const Band& band) const {
        std::array<Sampler, 3> layers;
        for (const int slot : {kGlow, kFacets, kEdges}) {
            ZVE_TRY(layers[slot].stretch(band.ctx.resources[slot], band, {.mirror = mirrorOf(band.ctx)}));
        }
        const int intensity = intensityOf(band.ctx);
        forEachRun(band, [&](PixelRun& run) {
            lookUp(run, tone);

            const Texels glow = layers[kGlow].under(run);
            const auto screened = [&](Rgb pixel, int x) { return perChannel(screen256, glow[x].rgb, pixel); };
            lay(
                run, glow, [&](const PixelRun& base) { return after(base, screened); }, 70, intensity);

            const Texels facets = layers[kFacets].under(run);
            // Taken by value, so that the blend changes a copy and lay keeps its base.
            const auto lit = [&](PixelRun base) {
                blendChannels(base, softLight, facets);
                return base;
            };
            lay(run, facets, lit, 100, intensity);

            const Texels edges = layers[kEdges].under(run);
            lay(
                run, edges, [&](const PixelRun& base) { return after(base, [&](Rgb, int x) { return edges[x].rgb; }); },
                80, intensity);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kPrismMasks = lookRow<PrismMasks>(ZVE_EFFECT_PrismMasks, PrismMasks_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(PrismMasks_RGB, softlight::PrismMasks)
