#include "filters/looks/geometric/shared_steps.h"
#include "filters/toolkit/weighted_blur.h"

namespace ozve::geometric {
namespace {

// A brown monochrome far out of focus: a ground to write on. Each call's rectangle is blurred by itself.
struct BrownBlur {
    static constexpr TruncatingGreyMixer kGrey{0.4f, 0.6f, 0.4f, 0.6f, 0.2f, 0.8f};

    BlurKernel kernel;
    PackedGradient brown;

    ZVEResult prepare(EffectCtx&) {
        kernel.buildGaussian(32, 210.125, 660.12659875);

        // The soft light of (116, 71, 41), by how far each of its channels leans from mid-grey.
        const auto tinted = [](double lean) {
            return tabulate([lean](int level) {
                const double base = unitOf(level);
                return (base + (base - base * base) * lean) * 255.0;
            });
        };
        brown.pack(
            ChannelTables{tinted(-0.09019607305526733), tinted(-0.4431372284889221), tinted(-0.678431361913681)}.then(
                BuildLevelsLUT(15, 255, 0, 255, 0.9174311926605504)));
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        const auto readGreys = [&](PixelRun& run) {
            readRun(band.ctx, band.src, run);
            run.apply(kGrey);
        };
        BlurredRows greys(kernel, readGreys, 1, BlurredRows::kBlurOnly);
        ZVE_TRY(greys.start(band.rect, band.rect));
        forEachRunOf(band.rect, [&](PixelRun& run) {
            run = greys.blurredUnder(run);
            colourGreys(run, brown);
            writeRun(band, run);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kHandWrittenSection01 =
    lookRow<BrownBlur>(ZVE_EFFECT_HandWritten_Section01, HandWritten_Section01_RGB);

}  // namespace ozve::geometric

ZVE_DEFINE_FILTER(HandWritten_Section01_RGB, geometric::BrownBlur)
