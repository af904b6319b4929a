/*
 * Replaces each channel by its share of the luma, then colours the sum of the shares: a heat of
 * 100 gives (255, 45, 0).
 */
#include "effects/kernels/point/fire_light.h"

#include "effects/kernels/point/basic_effect.h"

namespace ozve::point {

ZVEResult FireLight::generic(const Band& band) const {
    forEachRun(band, [](PixelRun& run) {
        run.apply(kShares);
        run.apply([](Rgb shares) { return flameAt(shares.r + shares.g + shares.b); });
    });
    return ZVE_OK;
}

constexpr Effect kFireLight = basicRow<FireLight>(ZVE_EFFECT_FireLight, kAnyRgb);

}  // namespace ozve::point
