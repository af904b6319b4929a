/*
 * prepare places the circle and derives the slope of the ramp from its squared radius. generic
 * then turns each pixel's squared distance into a factor, with no root or division per pixel.
 */
#include "effects/kernels/point/focal_white_black.h"

#include "effects/kernels/point/basic_effect.h"
#include "effects/kernels/point/hue_saturation.h"

namespace ozve::point {

static_assert(sizeof(FocalWhiteBlackParams) == 12);

ZVEResult FocalWhiteBlack::prepare(const EffectCtx& ctx) {
    constexpr double kFourThirds = 87381.333;  // in 16 bits
    const auto params = ctx.params<FocalWhiteBlackParams>();
    circle = Circle::within(ctx, params.x, params.y, params.radius);
    slope = toInt(kFourThirds / circle.radiusSquared * 1024);
    return ZVE_OK;
}

ZVEResult FocalWhiteBlack::generic(const Band& band) const {
    return forEachPixel(band, [circle = circle, slope = slope](Rgb p, int x, int y) {
        const int distance = circle.squaredDistance(x, y), outer = circle.radiusSquared;
        // At a quarter of the squared radius the product is about a third, so the ramp starts near
        // 0, and at the full one it is four thirds, so it ends near 65536. Nearer the centre it
        // would be negative, which the mask below turns into 0.
        const int ramp = (std::min(distance, outer) * slope >> 10) - kThird;
        const int within =
            ramp & -int{distance >= outer / 4};  // a second choice would keep the loop from being vectorised
        return pullToBrightest(p, distance > outer ? 65536 : within);
    });
}

constexpr Effect kFocalWhiteBlack =
    basicRow<FocalWhiteBlack>(ZVE_EFFECT_FocalWhiteBlack, kAnyRgb, kNoLayout, kTakes<FocalWhiteBlackParams>);

}  // namespace ozve::point
