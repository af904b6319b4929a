#include "effects/kernels/spatial/family.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/neighbours.h"

namespace ozve::spatial {
namespace {

// Smooths specks away, and leaves alone what has an edge along either diagonal.
struct Despeckle {
    static constexpr int kMaxGradient = 63;

    ZVEResult prepare(EffectCtx& ctx) {
        ctx.window = Window::radius(1);
        return ZVE_OK;
    }

    static int smoothed(const Neighbours& around, int channel, int index) {
        const auto at = [&](int across, int down) { return around.sample(channel, index, across, down); };
        const int falling = at(1, 0) + at(0, 1) + at(1, 1) - at(-1, -1) - at(0, -1) - at(-1, 0);
        const int rising = at(-1, 0) + at(-1, 1) + at(0, 1) - at(0, -1) - at(1, -1) - at(1, 0);
        const int sum = at(-1, -1) + at(0, -1) + at(1, -1) + at(-1, 0) + at(1, 0) + at(-1, 1) + at(0, 1) + at(1, 1);
        const int centre = at(0, 0);
        return std::max(std::abs(falling), std::abs(rising)) <= kMaxGradient ? sum >> 3 : centre;
    }

    ZVEResult generic(const Band& band) const {
        const int channels = band.ctx.is(kAnyRgb) ? 3 : 1;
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
};

}  // namespace

constexpr Effect kDespeckle{.id = ZVE_EFFECT_Despeckle,
                            .accepts = kAllButPacked422,
                            .setUp = prepare<Despeckle>,
                            .generic = runGeneric<Despeckle>};

}  // namespace ozve::spatial
