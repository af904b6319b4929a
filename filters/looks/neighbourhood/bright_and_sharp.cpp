/*
 * Blurs each run, adds half of every pixel's difference from its blur, pushes the saturation and
 * last moves the result a little towards white.
 */
#include "filters/looks/neighbourhood/shared_steps.h"

namespace ozve::neighbourhood {
namespace {

// Sharper and more colourful, with the blacks lifted a little.
struct Brightly {
    BlurKernel kernel;

    ZVEResult prepare(EffectCtx& ctx) {
        kernel.buildGaussian(3, 18, 56.54862);
        ctx.window = Window::radius(3);
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        return withBlur(band, kernel, [](PixelRun& run, PixelRun& blurred) {
            run.apply([&](Rgb pixel, int x) { return clampBytes(pixel + (pixel - blurred[x]) / 2); });
            run.apply(SaturationPush{409});
            // Moves each channel 3/64 of the way to 255, so 0 becomes 765 >> 6 = 11 while 255
            // stays 255.
            run.apply([](Rgb pixel) { return pixel + ((grey(255) - pixel) * 3 >> 6); });
        });
    }
};

}  // namespace

constexpr Effect kBrightly = lookRow<Brightly>(ZVE_EFFECT_Brightly, Brightly_RGB);

}  // namespace ozve::neighbourhood

ZVE_DEFINE_FILTER(Brightly_RGB, neighbourhood::Brightly)
