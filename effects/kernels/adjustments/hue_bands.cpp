/*
 * Hands the host's hue, saturation and lightness settings to HueBands, which does the work on the
 * pixels. prepare() must build the bands before a run is painted.
 */
#include "filters/toolkit/stages/hue_bands.h"

#include "effects/kernels/adjustments/family.h"
#include "filters/toolkit/look.h"

namespace ozve::adjustments {
namespace {

static_assert(sizeof(HSBAdjustParams) == 196);

struct HsbAdjust {
    HueBands bands;

    ZVEResult prepare(const EffectCtx& ctx) {
        const auto params = ctx.params<HSBAdjustParams>();
        const auto shift = [&](int i) { return HsbShift{params.hue[i], params.sat[i], params.light[i]}; };
        HueBandSettings settings{.master = shift(0)};
        // Slot 0 of the host's arrays is the master shift, so band slots start at 1 and move down
        // by one: slot 3 fills bands[2] and ranges[2].
        for (int i = 1; i <= 6; ++i) {
            settings.bands[i - 1] = shift(i);
            settings.ranges[i - 1] = {params.edgeA[i], params.edgeB[i], params.edgeC[i], params.edgeD[i]};
        }
        bands.build(settings);
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const { run.apply(bands); }
};

}  // namespace

constexpr Effect kHsbAdjust = lookRow<HsbAdjust>(ZVE_EFFECT_HSBAdjust, HSBAdjust_RGB, kTakes<HSBAdjustParams>);

}  // namespace ozve::adjustments

ZVE_DEFINE_FILTER(HSBAdjust_RGB, adjustments::HsbAdjust)
