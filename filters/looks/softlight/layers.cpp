#include "filters/looks/softlight/layers.h"

namespace ozve::softlight {

PixelRun sourceToTheRight(const Band& band, const PixelRun& run, int shift) {
    PixelRun shifted(run.x + shift, run.y, clampTo(band.rect.right - run.x - shift, 0, run.count));
    if (shifted.count > 0) readRun(band.ctx, band.src, shifted);
    return shifted;
}

void mixAtOpacity(PixelRun& run, const PixelRun& top, float opacity) {
    const auto mix = [opacity](int upper, int base) { return toByte(opacityMix(upper, base, opacity)); };
    run.apply([&](Rgb pixel, int x) { return perChannel(mix, top[x], pixel); });
}

}  // namespace ozve::softlight
