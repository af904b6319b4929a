/*
 * Takes colour out of the run and then sends it through one table, into which prepare has folded
 * two curves and a blue overlay. The desaturation mixes the channels, so it can't be part of a
 * per-channel table. It comes first, or it would grey the blue cast as well.
 */
#include "effects/setup/tables/spline.h"
#include "filters/looks/tone/family.h"
#include "filters/looks/tone/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"

namespace ozve::tone {
namespace {

// Half the colour gone, under a cold blue.
struct Ice {
    static constexpr ZVEResult kNoMemory = ZVE_ERR_ALLOCATION;
    // Overlaid on the graded levels: red's 94 lies below the middle and darkens, green's 138
    // lightens slightly, and blue's 238 lightens strongly.
    static constexpr Rgb kBlue{94, 138, 238};

    ChannelTables grade;

    ZVEResult prepare(const EffectCtx&) {
        grade = ChannelTables{spline({{0, 0}, {241, 255}}), kIdentity, kIdentity}
                    .then(spline({{0, 0}, {76, 74}, {129, 139}, {199, 221}, {255, 255}}))
                    .then(tabulateChannels([](Rgb base) { return perChannel(overlayAtOpacity, kBlue, base, 0.61f); }));
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        desaturate(run, 501);
        run.apply(grade);
    }
};

}  // namespace

constexpr Effect kIce = lookRow<Ice>(ZVE_EFFECT_Ice, Ice_RGB);

}  // namespace ozve::tone

ZVE_DEFINE_FILTER(Ice_RGB, tone::Ice)
