/*
 * Turns a radius into a window side and averages each sample's window through running box sums;
 * prepare must size the boxes before process starts them on a band.
 */
#include "effects/kernels/spatial/blur.h"

#include "effects/kernels/spatial/family.h"

namespace ozve::spatial {

ZVEResult Blur::prepare(EffectCtx& ctx) {
    // Widened to 64 bits so that doubling a huge radius cannot overflow. A radius of 5 gives 11,
    // and zero or less gives 3.
    side = int(std::clamp<int64_t>(2 * int64_t{ctx.params<BlurParams>().radius} + 1, 3, 65536));
    ctx.window = Window::radius(side);  // twice what is read; hosts size their bands by it
    return ctx.is(kLayouts) ? boxes.prepare(ctx, side >> 1) : ZVE_OK;
}

ZVEResult Blur::process(const Band& band) {
    const BoxMean mean(boxes.side());
    boxes.start(band);
    forEachRunOf(band.rect, [&](PixelRun& run) {
        // Larger windows go through 64-bit sums and the matching mean.
        if (boxes.radius() <= BoxSums::kMaxIntRadius) {
            mean.store(boxes.under(run), 3, run);
        } else {
            mean.store(boxes.wideUnder(run), 3, run);
        }
        writeRun(band, run);
    });
    return ZVE_OK;
}

static_assert(sizeof(BlurParams) == 4);

constexpr Effect kBlur{.id = ZVE_EFFECT_Blur,
                       .params = kTakes<BlurParams>,
                       .accepts = kAllButPacked422,
                       .setUp = prepare<Blur>,
                       .routes = {kRoute<Blur, &Blur::process, Blur::kLayouts>},
                       .generic = runGeneric<Blur>};

}  // namespace ozve::spatial
