/*
 * prepare works out one table for each place of the screen, so generic only has to pick a table by
 * position and look the level up.
 */
#include "effects/kernels/point/dither.h"

#include "effects/kernels/point/basic_effect.h"

namespace ozve::point {

ZVEResult Dither::prepare(const EffectCtx&) {
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Level 100 has remainder 4: under threshold 15 it becomes 144, and under threshold 1
            // it becomes 116.
            byPlace[y][x] = tabulate(
                [=](int level) { return kRemainder[level] < kThresholds[y][x] ? kQuantised[level] : level + kRaise; });
        }
    }
    return ZVE_OK;
}

ZVEResult Dither::generic(const Band& band) const {
    if (band.ctx.is(kGrey))
        return mapLuma(band, [this](int level, int x, int y) { return byPlace[y & 3][x & 3][level]; });
    return forEachPixel(band, [this](Rgb p, int x, int y) { return byPlace[y & 3][x & 3](p); });
}

constexpr Effect kDither = basicRow<Dither>(ZVE_EFFECT_Dither, kRgbOrGrey);

}  // namespace ozve::point
