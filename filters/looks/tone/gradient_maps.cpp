/*
 * Colours pixels through curves that are looked up by luma. RockOn1 replaces the pixel with the
 * mapped colour, so nothing of its own hue is left, while RockOn2 overlays the mapped colour and
 * keeps half of the original. Both fold the same contrast curve into the last table they apply.
 */
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/tone/family.h"
#include "filters/looks/tone/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"

namespace ozve::tone {
namespace {

Lut mildContrast() { return BuildBrightnessContrastTable(0, 20); }

// A duotone, from dark violet to pale yellow.
struct RockOn1 {
    ChannelTables duotone;

    ZVEResult prepare(const EffectCtx&) {
        // The equal knots at 229 and 255 hold the highlights at the pale yellow.
        duotone = BuildCurveLUT({{0, 0x492C6C}, {229, 0xFFD775}, {255, 0xFFD775}}).then(mildContrast());
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const { run = mappedByLuma(run, duotone); }
};

// Bright, with orange shadows, lilac midtones and pale blue highlights.
struct RockOn2 {
    static constexpr ChannelTables kTints = BuildCurveLUT({{0, 0xE17D29}, {127, 0xCFAAFB}, {255, 0xAEE1F4}});

    Lut tone;

    ZVEResult prepare(const EffectCtx&) {
        tone = spline({{0, 0}, {144, 162}, {255, 255}}).then(mildContrast());
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        // Mapped before the run is changed, so the tints follow the luma of the source.
        const PixelRun tints = mappedByLuma(run, kTints);
        // An even mix, rounded down: an overlay result of 200 with a pixel of 101 gives 301 >> 1 =
        // 150.
        run.apply([&](Rgb pixel, int x) { return (perChannel(overlay255, tints[x], pixel) + pixel) >> 1; });
        run.apply(tone);
    }
};

}  // namespace

constexpr Effect kRockOn1 = lookRow<RockOn1>(ZVE_EFFECT_RockOn1, RockOn1_RGB);
constexpr Effect kRockOn2 = lookRow<RockOn2>(ZVE_EFFECT_RockOn2, RockOn2_RGB);

}  // namespace ozve::tone

ZVE_DEFINE_FILTER(RockOn1_RGB, tone::RockOn1)
ZVE_DEFINE_FILTER(RockOn2_RGB, tone::RockOn2)
