/*
 * Two filters built on a Gaussian kernel: one returns the blur itself, the other uses it to
 * sharpen. In both, prepare limits the caller's parameters and turns them into a kernel and a
 * window, and process only reads what prepare stored.
 */
#include "filters/looks/neighbourhood/shared_steps.h"

namespace ozve::neighbourhood {
namespace {

static_assert(sizeof(GaussBlurParams) == 4 && sizeof(SharpenUSMParams) == 12);

constexpr double kTwoPi = 6.28318;

struct GaussBlur {
    BlurKernel kernel;

    ZVEResult prepare(EffectCtx& ctx) {
        const int radius = int(std::min<uint32_t>(ctx.params<GaussBlurParams>().radius, 200));
        const int taps = 2 * radius + 1;
        // Radius 3 gives 7 taps and a sigma of 2.5 * 0.3 + 0.8 = 1.55. Radius 0 gives one tap and
        // 0.65, so sigma stays above 0.
        const double sigma = (taps * 0.5 - 1.0) * 0.3 + 0.8;
        const double variance = float(sigma * sigma);
        kernel.buildGaussian(radius, 2 * variance, variance * kTwoPi);
        ctx.window = Window::radius(taps);
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        return blurOfColour(
            band, [](PixelRun&) {}, kernel);
    }
};

// The unsharp mask: every channel is pushed away from its blur, where the two differ enough.
struct SharpenUSM {
    // From this radius on, the usual scale would leave no weight above 0.
    static constexpr int kFirstUnscaledRadius = 205;
    static constexpr double kUnscaled = 256;

    BlurKernel kernel;
    int amount, threshold;

    ZVEResult prepare(EffectCtx& ctx) {
        const auto params = ctx.params<SharpenUSMParams>();
        amount = clampTo(params.amount, 0, 500);
        threshold = clampTo(params.threshold, 0, 255);

        // The kernel reaches twice the radius asked for, so the window has to be set from the
        // reach, up to 500.
        const int radius = clampTo(params.radius, 1, 250), reach = 2 * radius;
        const double variance = reach * reach;
        kernel.buildGaussian(reach, 2 * variance, radius < kFirstUnscaledRadius ? kTwoPi * variance : kUnscaled);
        ctx.window = Window::radius(reach);
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        const auto sharpen = [percent = amount, least = threshold](int sharp, int blurred) {
            const int detail = sharp - blurred;
            // With 150 percent and a threshold of 4, a level of 120 over a blur of 110 becomes 120
            // + 10 * 150 / 100 = 135. A difference of exactly 4 leaves the level alone.
            return std::abs(detail) > least ? clampByte(sharp + detail * percent / 100) : sharp;
        };
        return withBlur(band, kernel, [&](PixelRun& run, PixelRun& blurred) {
            run.apply([&](Rgb pixel, int x) { return perChannel(sharpen, pixel, blurred[x]); });
        });
    }
};

}  // namespace

constexpr Effect kGaussBlur = lookRow<GaussBlur>(ZVE_EFFECT_GaussBlur, GaussBlur_RGB, kTakes<GaussBlurParams>);
constexpr Effect kSharpenUSM = lookRow<SharpenUSM>(ZVE_EFFECT_SharpenUSM, SharpenUSM_RGB, kTakes<SharpenUSMParams>);

}  // namespace ozve::neighbourhood

ZVE_DEFINE_FILTER(GaussBlur_RGB, neighbourhood::GaussBlur)
ZVE_DEFINE_FILTER(SharpenUSM_RGB, neighbourhood::SharpenUSM)
