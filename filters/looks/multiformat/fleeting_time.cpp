/*
 * Tints each pixel by a texture stretched over the picture, then fades it, and offers a second
 * effect with tables for undoing that. In both, prepare fills one table per channel, indexed by
 * texel and level, and decodes the texture that process samples. YUYV takes its own path in the
 * forward filter because its pixels depend on each other in pairs.
 */
#include "filters/looks/multiformat/textured_tables.h"
#include "filters/looks/multiformat/undoing.h"
#include "resources/embedded/classic.h"

namespace ozve::multiformat {
namespace {

// Faded colours under a tint that drifts across the picture.
struct FleetingTime : TexturedTables {
    ZVEResult prepare(EffectCtx& ctx) {
        // Three sets of curves follow each other, and each channel reads its own curve from its own set.
        constexpr int kSetBytes = 3 * 256;
        const auto tintedThen = [](const Lut& fade) {
            // The tint comes first and its result goes through the fade curve. The lambda keeps a
            // copy of the curve, as the tables it came from are temporary.
            return [fade](int texel, int level) { return fade[TexelTable{fleet_data3}(texel, level)]; };
        };
        red.fill(tintedThen(bgrCurves(fleet_data2).r));
        // Green for level 10 is byte 768 + 31 = 799, as each set has entries of B, G, R.
        green.fill(tintedThen(bgrCurves(fleet_data2 + kSetBytes).g));
        blue.fill(tintedThen(bgrCurves(fleet_data2 + 2 * kSetBytes).b));
        return ctx.resources.decode({embedded::fleet_data1});
    }

    ZVEResult process(const Band& band) const {
        if (!band.ctx.is(kYuyv)) return TexturedTables::process(band);
        Sampler sampler;
        ZVE_TRY(stretchOverPicture(sampler, band.ctx.resources[0], band));
        forEachChainedPairRun(band, [&](PixelRun& run) {
            // The conversions belong inside the callback: the chroma carried to a pair's second
            // pixel is copied between two calls, so each call must take and leave YUV.
            convertToRgb(run);
            paint(run, sampler);
            convertToYuv(run);
        });
        return ZVE_OK;
    }
};

struct FleetingTimeUndone : TexturedTables {
    ZVEResult prepare(EffectCtx& ctx) {
        red.fill(TexelTable{fleet_r});
        green.fill(TexelTable{fleet_g});
        blue.fill(TexelTable{fleet_b});
        // The same texture as in the forward filter, so that the tables are looked up with the
        // texels that made the tint.
        return ctx.resources.decode({embedded::fleet_data1});
    }
};

}  // namespace

constexpr Effect kFleetingTime = cameraRow<FleetingTime>(ZVE_EFFECT_FleetingTime, {kTrueColour, FleetingTime_RGB},
                                                         FleetingTime_NV21, FleetingTime_YUYV);

constexpr Effect kFleetingTimeUndone =
    undoingRow<FleetingTimeUndone>(ZVE_EFFECT_RE_FleetingTime, RE_FleetingTime_RGB24, RE_FleetingTime_NV21);

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(FleetingTime_RGB, multiformat::FleetingTime)
ZVE_DEFINE_FILTER(FleetingTime_NV21, multiformat::FleetingTime, kNv21)
ZVE_DEFINE_FILTER(FleetingTime_YUYV, multiformat::FleetingTime, kYuyv)

ZVE_DEFINE_FILTER(RE_FleetingTime_RGB24, multiformat::FleetingTimeUndone, kAny24Bit)
ZVE_DEFINE_FILTER(RE_FleetingTime_NV21, multiformat::FleetingTimeUndone, kNv21)
