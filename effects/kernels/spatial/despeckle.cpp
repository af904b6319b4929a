/*
 * Replaces a sample with the mean of its eight neighbours unless the steepest diagonal difference
 * around it is too large. Each band is walked in runs, and each tone channel is decided
 * separately, so one channel of a pixel may be smoothed while another keeps its value.
 */
#include "effects/kernels/spatial/despeckle.h"

#include "effects/kernels/spatial/family.h"
#include "filters/toolkit/neighbours.h"

namespace ozve::spatial {
namespace {

int smoothed(const Neighbours& around, int channel, int index) {
    const auto at = [&](int across, int down) { return around.sample(channel, index, across, down); };
    const int mean = sumOfNeighbours(at) >> 3, centre = at(0, 0);
    // A gradient of 63 still takes the mean; from 64 on the centre is returned unchanged, which
    // keeps edges sharp.
    return steepestDiagonal(at) <= Despeckle::kMaxGradient ? mean : centre;
}

}  // namespace

ZVEResult Despeckle::prepare(EffectCtx& ctx) {
    ctx.window = Window::radius(1);
    finishByCopyingChroma(ctx);
    return ZVE_OK;
}

ZVEResult Despeckle::generic(const Band& band) const {
    const int channels = toneChannels(band.ctx);
    forEachSampleRun(band, ChromaFrom::LastPixel, [&](PixelRun& run) {
        const Neighbours around(band, run);
        for (int channel = 0; channel < channels; ++channel) {
            for (int i = 0; i < run.count; ++i) {
                run.channel[channel][i] = int16_t(smoothed(around, channel, i));
            }
        }
    });
    return ZVE_OK;
}

constexpr Effect kDespeckle{.id = ZVE_EFFECT_Despeckle,
                            .accepts = kAllButPacked422,
                            .setUp = prepare<Despeckle>,
                            .generic = runGeneric<Despeckle>};

}  // namespace ozve::spatial
