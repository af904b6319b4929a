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
    PairTable screen;
    ChannelTables dust;
    SelectiveColour inks;
    Lut highlights;

    ZVEResult prepare(EffectCtx&) {
        drain.build({.master = {.saturation = -100}});
        screen.fill([](int top, int base) { return fourFifthsMix(screen256(top, base), base); });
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
        blendChannels(run, screen, after(run, drain));
        lookUp(run, dust);
        run.apply(inks);
        lookUp(run, highlights);
    }
};

}  // namespace

constexpr Effect kVintageBreeze = lookRow<VintageBreeze>(ZVE_EFFECT_VintageBreeze, VintageBreeze_RGB);

}  // namespace ozve::geometric

ZVE_DEFINE_FILTER(VintageBreeze_RGB, geometric::VintageBreeze)
