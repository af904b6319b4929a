/*
 * Makes a detail layer for each run from box sums and hands both to the look; prepare must come
 * first, as it sets the window, the weights and the box sums that paint uses.
 */
#include "filters/looks/tone/high_pass.h"

#include "filters/toolkit/blends.h"
#include "filters/toolkit/layers.h"

namespace ozve::tone {

ZVEResult HighPass::prepare(EffectCtx& ctx, const Shape& shape) {
    ctx.window = Window::radius(shape.margin);
    const int area = shape.side * shape.side;
    // Fixed point, rounded to the nearest: side 15 gives (33554432 + 112) / 225 = 149131.
    perPixel_ = uint32_t(((1 << kMeanBits) + area / 2) / area);
    pixelWeight_ = uint8_t(shape.pixelWeight);
    return boxes_.prepare(ctx, shape.side / 2);
}

ZVEResult HighPass::paint(const Band& band, FunctionRef<void(PixelRun&, const PixelRun&)> look) {
    // The inverted mean in linear light, mixed with the pixel.
    const auto detailOf = [perPixel = perPixel_, weight = pixelWeight_](int level, int sum) {
        // The product needs 64 bits: a white box of side 121 gives 3733455 * 2292, which is past
        // 32 bits, and the shift brings it back to 255.
        const auto mean = int16_t(uint64_t{uint32_t(sum)} * perPixel >> kMeanBits);
        // With a weight of 128, a level of 140 over a mean of 100 gives 195, and the mix is about
        // 167. A level equal to its mean ends at about 127, whatever the level.
        return mix256(level, clampByte(int16_t(level + 255 - 2 * mean)), weight);
    };
    boxes_.start(band);
    forEachRun(band, [&](PixelRun& run) {
        const RunSums sums = boxes_.under(run);
        // The layer is finished before `look` is called, so it shows the detail of the source even
        // if `look` changes the run at once.
        look(run, after(run, [&](Rgb pixel, int x) { return perChannel(detailOf, pixel, sums[x]); }));
    });
    return ZVE_OK;
}

}  // namespace ozve::tone
