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

    HueBands drain;
    std::array<PairTable, 3> screenAndDust;  // the screen with the grey, and the dust after it
    SelectiveColour inks;
    Lut highlights;

    ZVEResult prepare(EffectCtx&) {
        drain.build({.master = {.saturation = -100}});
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
        blendChannels(run, screenAndDust[0], screenAndDust[1], screenAndDust[2], after(run, drain));
        run.apply(inks);
        lookUp(run, highlights);
    }
};

}  // namespace

constexpr Effect kVintageBreeze = lookRow<VintageBreeze>(ZVE_EFFECT_VintageBreeze, VintageBreeze_RGB);

}  // namespace ozve::geometric

ZVE_DEFINE_FILTER(VintageBreeze_RGB, geometric::VintageBreeze)
