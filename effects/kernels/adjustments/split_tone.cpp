/*
 * Tints each pixel twice, once for shadows and once for highlights, and mixes the two results by
 * the pixel's original luma. The setup clamps the host's values and tabulates the highlights'
 * share for each luma. The untouched run then supplies the brightness that keepLuma restores.
 */
#include "effects/kernels/adjustments/family.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/hsv.h"
#include "filters/toolkit/stages/keep_luma.h"

namespace ozve::adjustments {
namespace {

static_assert(sizeof(SeparateToneParams) == 20);

// The colour is always fully saturated; the requested saturation serves as the strength of the mix
// instead.
struct Tint {
    Rgb colour;
    int percent;

    static Tint of(int hue, int saturation) {
        return {colourOf(Hsv{clampTo(hue, 0, 360) % 360, 255, 255}), clampTo(saturation, 0, 100)};
    }

    Rgb operator()(Rgb pixel) const { return perChannel(percentMix, colour, pixel, percent); }
};

// Two straight lines from black to white, which pass a half at `crossover` percent of the range.
Lut highlightShares(int crossover) {
    return tabulate([=](int luma) {
        if (luma == 0) return 0.0;
        // Neither division meets a zero: at crossover 0 each luma above 0 skips this line, and at
        // 100 every luma up to 255 returns here.
        if (luma <= crossover * 255 / 100) return 0.5 + 50.0 / crossover * luma;
        const double above = 100 - crossover;
        return luma * 50 / above + (50 - crossover) * 255 / above + 0.5;
    });
}

// One tint for the highlights and another for the shadows, each pixel as bright as it was.
struct SplitTone {
    Tint highlights, shadows;
    Lut highlightShare;  // by luma

    ZVEResult prepare(const EffectCtx& ctx) {
        const auto params = ctx.params<SeparateToneParams>();
        highlights = Tint::of(params.highlightHue, params.highlightSaturation);
        shadows = Tint::of(params.shadowHue, params.shadowSaturation);
        // A positive balance lowers the crossover and so favours the highlights: 100 gives 0, 40
        // gives 30 and -100 gives 100.
        highlightShare = highlightShares(50 + (-clampTo(params.balance, -100, 100) >> 1));
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        uint8_t shares[PixelRun::kCapacity];
        for (int i = 0; i < run.count; ++i) {
            shares[i] = uint8_t(highlightShare[luma151(run.at(i))]);
        }
        // The toning works on a copy because keepLuma still needs the original pixels in `run`.
        PixelRun toned = run;
        toned.apply([&, left = run.x](Rgb pixel, int x) {
            const Rgb dark = shadows(pixel);
            return dark + ((highlights(pixel) - dark) * shares[x - left] >> 8);
        });
        keepLuma(run, toned);
    }
};

}  // namespace

constexpr Effect kSeparateTone =
    lookRow<SplitTone>(ZVE_EFFECT_SeparateTone, SeparateTone_RGB, kTakes<SeparateToneParams>);

}  // namespace ozve::adjustments

ZVE_DEFINE_FILTER(SeparateTone_RGB, adjustments::SplitTone)
