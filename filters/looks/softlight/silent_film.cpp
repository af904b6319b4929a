#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/hue_bands.h"
#include "filters/toolkit/texel_layers.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// A frame of an early film: brown, blind to green, blotched, scratched and worn at the edges.
struct Filter1915 {
    static constexpr bool kEndsWithIntensityMix = true;
    static constexpr ZVEResult kNoMemory = ZVE_ERR_ALLOCATION;
    static constexpr BlackAndWhiteMixer kGrey{0.7f, 0.94f, -2.0f, 1.55f, 0.92f, -0.24f};
    static constexpr Rgb kBrown{45, 30, 0};
    enum { kFog, kScratches, kGrain, kWear };

    Lut flatten, deepen;
    ChannelTables toning;
    PairTable softLight;
    std::array<PairTable, 3> tonedAndLit;  // the toning of a grey, and the grain over it: by the texel and the grey
    HueBands hues;
    std::array<Sampler, 4> layers;

    ZVEResult prepare(EffectCtx& ctx) {
        flatten = BuildBrightnessContrastTable(-20, -50);
        toning = tabulateChannels(
            [](Rgb level) { return perChannel(percentMix, perChannel(screen256, kBrown, level), level, 65); });
        softLight.fill(softLightFloat);
        const Lut* tones[] = {&toning.r, &toning.g, &toning.b};
        for (int c = 0; c < 3; ++c) {
            tonedAndLit[c].fill([&](int texel, int level) { return softLight(texel, (*tones[c])[level]); });
        }
        hues.build({.master = {-18, 59, -8}});
        deepen = spline({{0, 0}, {96, 33}, {215, 205}, {255, 255}});

        ZVE_TRY(ctx.resources.decode({embedded::filter1915_data1, embedded::filter1915_data2,
                                      embedded::filter1915_data3, embedded::filter1915_data4}));
        for (const int slot : {kFog, kScratches, kGrain, kWear}) {
            ZVE_TRY(place(layers[slot], ctx, slot));
        }
        return ZVE_OK;
    }

    void fogAndScratch(PixelRun& run) const {
        const Texels fog = layers[kFog].under(run), scratches = layers[kScratches].under(run);
        run.apply([&](Rgb pixel, int x) { return (perChannel(screen256, fog[x].rgb, pixel) + pixel) >> 1; });
        const auto lighten = [](int top, int base) { return percentMix(std::max(top, base), base, 60); };
        run.apply([&](Rgb pixel, int x) { return perChannel(lighten, scratches[x].rgb, pixel); });
    }

    void operator()(PixelRun& run) const {
        lookUp(run, flatten);
        fogAndScratch(run);
        run.apply(kGrey);
        toneAndGrain(run);
        run.apply(hues);
        lookUp(run, deepen);
        wearOut(run);
    }

    // The greys toned, and the grain over them. Where it is opaque it lays the blend as it is, and both come down to
    // one table for each channel.
    void toneAndGrain(PixelRun& run) const {
        const Texels grain = layers[kGrain].under(run);
        if (alphaRange(grain, run).opaque()) {
            return blendChannels(run, tonedAndLit[0], tonedAndLit[1], tonedAndLit[2], grain);
        }
        colourGreys(run, toning);
        layByAlpha(run, blended(run, softLight, grain), grain);
    }

    // Its alpha acts twice, so that it counts about squared. Where it is 0 both mixes keep the pixel.
    void wearOut(PixelRun& run) const {
        const Texels wear = layers[kWear].under(run);
        if (alphaRange(wear, run).clear()) return;
        const auto worn = [&](Rgb pixel, int x) {
            return perChannel(normalLayer, wear[x].rgb, pixel, wear[x].alpha, 1.0f);
        };
        layByAlpha(run, after(run, worn), wear);
    }
};

}  // namespace

constexpr Effect kFilter1915 = lookRow<Filter1915>(ZVE_EFFECT_Filter1915, Filter1915_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(Filter1915_RGB, softlight::Filter1915)
