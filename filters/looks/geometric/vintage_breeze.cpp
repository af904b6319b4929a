#include <algorithm>

#include "filters/looks/geometric/shared_steps.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/hue_bands.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "filters/toolkit/texel_layers.h"

namespace ozve::geometric {
namespace {

// Pale and airy: the picture screened with its own grey, over shadows lifted to a dusty violet.
struct VintageBreeze {
    static constexpr ZVEResult kNoMemory = ZVE_ERR_ALLOCATION;
    static constexpr Rgb kDustyViolet{101, 69, 106};

    PairTable drained;                       // the picture's grey, by the greatest and the least of a pixel's channels
    std::array<PairTable, 3> screenAndDust;  // the screen with the grey, and the dust after it
    SelectiveColour inks;
    Lut highlights;

    ZVEResult prepare(EffectCtx&) {
        // Drained of all its saturation, a pixel comes out grey, and the grey depends on nothing but its greatest and
        // its least channel: one lookup of those gives the same bytes as the whole adjustment.
        HueBands drain;
        drain.build({.master = {.saturation = -100}});
        // A run at a time, which is quicker: each run holds one greatest channel with every least.
        PixelRun greys(0, 0, 256);
        int greatestInRun = -1;
        drained.fill([&](int greatest, int least) {
            if (greatest != greatestInRun) {
                for (int level = 0; level < 256; ++level)
                    greys.set(level, Rgb{greatest, level, level});
                drain(greys);
                greatestInRun = greatest;
            }
            return int(greys.channel[0][least]);
        });
        const ChannelTables dust =
            tabulateChannels([](Rgb pixel) { return perChannel(VintageBreezeExclusionPixel, pixel, kDustyViolet); });
        const Lut* dusted[] = {&dust.r, &dust.g, &dust.b};
        for (int c = 0; c < 3; ++c) {
            screenAndDust[c].fill(
                [&](int top, int base) { return (*dusted[c])[fourFifthsMix(screen256(top, base), base)]; });
        }
        inks.build({.reds = {50, 50, 50}, .neutrals = {13, 13, 1}, .blacks = {0, 49, 14}},
                   SelectiveColour::Form::Direct);
        highlights = spline({{0, 0}, {127, 128}, {178, 215}, {229, 255}});
        return ZVE_OK;
    }

    // The exclusion blend, at 45 %.
    static int VintageBreezeExclusionPixel(int base, int top) {
        const int excluded = base + top - (base * top >> 7);
        return toByte(float(base) * 0.55f + float(excluded) * 0.45f);
    }

    void operator()(PixelRun& run) const {
        // The greatest and the least channel in a loop of their own, which vectorises.
        int16_t greys[PixelRun::kCapacity], greatest[PixelRun::kCapacity], least[PixelRun::kCapacity];
        const int count = run.count;
        const int16_t *reds = run.channel[0], *greens = run.channel[1], *blues = run.channel[2];
        for (int i = 0; i < count; ++i) {
            greatest[i] = std::max(std::max(reds[i], greens[i]), blues[i]);
            least[i] = std::min(std::min(reds[i], greens[i]), blues[i]);
        }
        for (int i = 0; i < count; ++i)
            greys[i] = int16_t(drained(greatest[i], least[i]));
        for (int c = 0; c < 3; ++c) {
            const PairTable& screen = screenAndDust[c];
            int16_t* levels = run.channel[c];
            for (int i = 0; i < count; ++i)
                levels[i] = int16_t(screen(greys[i], levels[i]));
        }
        run.apply(inks);
        lookUp(run, highlights);
    }
};

}  // namespace

constexpr Effect kVintageBreeze = lookRow<VintageBreeze>(ZVE_EFFECT_VintageBreeze, VintageBreeze_RGB);

}  // namespace ozve::geometric

ZVE_DEFINE_FILTER(VintageBreeze_RGB, geometric::VintageBreeze)
