#include <algorithm>

#include "filters/looks/geometric/shared_steps.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/hue_bands.h"
#include "filters/toolkit/stages/lanes.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "filters/toolkit/texel_layers.h"

namespace ozve::geometric {
namespace {

// fourFifthsMix in whole numbers: (2 base + 8 top) / 10, which the double form comes to for every pair of bytes.
// 6554 / 65536 gives a tenth exactly up to 2560.
Lanes fourFifthsInLanes(Lanes top, Lanes base) { return multiplyHigh(base + base + (top << 3), splat(6554)); }

constexpr bool mixesInWholes() {
    for (int top = 0; top < 256; ++top) {
        for (int base = 0; base < 256; ++base) {
            if ((2 * base + 8 * top) * 6554 >> 16 != fourFifthsMix(top, base)) return false;
        }
    }
    return true;
}
static_assert(mixesInWholes());

// Pale and airy: the picture screened with its own grey, over shadows lifted to a dusty violet.
struct VintageBreeze {
    static constexpr ZVEResult kNoMemory = ZVE_ERR_ALLOCATION;
    static constexpr Rgb kDustyViolet{101, 69, 106};

    PairTable drained;  // the picture's grey, by the greatest and the least of a pixel's channels
    ChannelTables dust;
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
        dust = tabulateChannels([](Rgb pixel) { return perChannel(VintageBreezeExclusionPixel, pixel, kDustyViolet); });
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
        // The greatest and the least channel in a loop of their own, which vectorises, of whole vectors of pixels.
        const LaneRun pixels(run);
        int16_t greys[PixelRun::kCapacity], greatest[PixelRun::kCapacity], least[PixelRun::kCapacity];
        const int count = run.count, padded = pixels.count();
        const int16_t *reds = run.channel[0], *greens = run.channel[1], *blues = run.channel[2];
        for (int i = 0; i < count; ++i) {
            greatest[i] = std::max(std::max(reds[i], greens[i]), blues[i]);
            least[i] = std::min(std::min(reds[i], greens[i]), blues[i]);
        }
        for (int i = 0; i < count; ++i)
            greys[i] = int16_t(drained(greatest[i], least[i]));
        std::fill(greys + count, greys + padded, int16_t{0});
        // The screen with the grey at 80 %, in lanes, and then the dust: small tables, where three of pairs would
        // spread the lookups over many pages.
        const Lut* dusted[] = {&dust.r, &dust.g, &dust.b};
        for (int c = 0; c < 3; ++c) {
            int16_t* levels = run.channel[c];
            pixels.forEach([&](int i) {
                const Lanes level = loadUnaligned<Lanes>(levels + i), grey = loadUnaligned<Lanes>(greys + i);
                const Lanes screened = 255 - unsignedShift(wrappingProduct(255 - grey, 255 - level), 8);
                storeUnaligned(levels + i, fourFifthsInLanes(screened, level));
            });
            const Lut& table = *dusted[c];
            for (int i = 0; i < count; ++i)
                levels[i] = int16_t(table[levels[i]]);
        }
        run.apply(inks);
        lookUp(run, highlights);
    }
};

}  // namespace

constexpr Effect kVintageBreeze = lookRow<VintageBreeze>(ZVE_EFFECT_VintageBreeze, VintageBreeze_RGB);

}  // namespace ozve::geometric

ZVE_DEFINE_FILTER(VintageBreeze_RGB, geometric::VintageBreeze)
