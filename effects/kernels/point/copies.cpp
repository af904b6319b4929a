// The IDs that hosts may name and that leave the picture as it is.
#include "effects/kernels/point/basic_effect.h"

namespace ozve::point {
namespace {

template <int kMargin>
struct Copy {
    ZVEResult prepare(EffectCtx& ctx) {
        ctx.window = Window::radius(kMargin);
        return ZVE_OK;
    }

    ZVEResult generic(const Band& band) const {
        copyPixels(band);
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kEffect1500 = basicRow<Copy<0>>(ZVE_EFFECT_Effect1500, kAllButPacked422);
constexpr Effect kEffect2300 = basicRow<Copy<0>>(ZVE_EFFECT_Effect2300, kAllButPacked422);
constexpr Effect kEffect2400 = basicRow<Copy<1>>(ZVE_EFFECT_Effect2400, kAllButPacked422);

}  // namespace ozve::point
