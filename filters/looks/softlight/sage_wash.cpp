/*
 * Hardens the contrast, weakens the colour and lays a pale green wash. The two outer steps are
 * tables by channel, but desaturation needs all three channels of a pixel, so it stands between
 * them and they can't be folded into one.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/saturation.h"
#include "filters/toolkit/stages/saturation_runs.h"

namespace ozve::softlight {
namespace {

// Hard contrast and weak colour under a pale green wash.
struct ColorOverlay {
    static constexpr Rgb kLift{191, 187, 152};
    static constexpr Rgb kSage{137, 169, 154};
    static constexpr Lut kContrast = tabulate([](int level) { return overlay255(level, level); });

    ChannelTables wash;

    ZVEResult prepare(EffectCtx&) {
        // The lift is added first, and the sage is the soft light's top over that result.
        wash = tabulateChannels(
            [](Rgb pixel) { return perChannel(softLightFloat, kSage, perChannel(addAtOpacity, kLift, pixel, 0.2f)); });
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        lookUp(run, kContrast);
        desaturate(run, 307);
        lookUp(run, wash);
    }
};

}  // namespace

constexpr Effect kColorOverlay = lookRow<ColorOverlay>(ZVE_EFFECT_ColorOverlay, ColorOverlay_RGB);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(ColorOverlay_RGB, softlight::ColorOverlay)
