/*
 * Dims each pixel to 5/16 and multiplies it by a gain that falls with its squared distance from
 * the centre; prepare() turns the radius into the shift and scale that generic() reads for each
 * pixel.
 */
#include "effects/kernels/point/spotlight.h"

#include "effects/kernels/point/basic_effect.h"

namespace ozve::point {

static_assert(sizeof(SpotlightParams) == 12);

ZVEResult Spotlight::prepare(const EffectCtx& ctx) {
    const auto params = ctx.params<SpotlightParams>();
    circle = Circle::within(ctx, params.x, params.y, params.radius);
    while (circle.radiusSquared >> spotShift > 1024) {
        ++spotShift;
    }
    spotScale = 65536 / (circle.radiusSquared >> spotShift);
    return ZVE_OK;
}

ZVEResult Spotlight::generic(const Band& band) const {
    return forEachSample(band, [spot = *this](Rgb p, int x, int y) {
        // Held to the squared radius, the distance gives a share of at most 65536, so the light is
        // never negative.
        const int distance = std::min(spot.circle.squaredDistance(x, y), spot.circle.radiusSquared);
        const int share = spot.spotScale * (distance >> spot.spotShift);
        const int light = 65536 - share;
        // At the centre this is 4.5 * 65536; at kEdge it is 65533, so it meets the flat 65536
        // outside almost without a step.
        const int gain = share <= kEdge ? 4 * light + (light >> 1) : 65536;
        return clampBytes(((p >> 2) + (p >> 4)) * gain >> 16);
    });
}

constexpr Effect kSpotlight = basicRow<Spotlight>(ZVE_EFFECT_Spotlight, kRgbOrGrey, kNoLayout, kTakes<SpotlightParams>);

}  // namespace ozve::point
