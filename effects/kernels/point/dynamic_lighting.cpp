/*
 * prepare turns the host's curve into a table of scaled levels, and generic looks up each channel
 * in the row of the pixel's brightest one.
 */
#include "effects/kernels/point/dynamic_lighting.h"

#include "effects/kernels/point/basic_effect.h"

namespace ozve::point {

static_assert(sizeof(DynamicLightingParams) == 264);

ZVEResult DynamicLighting::prepare(const EffectCtx& ctx) {
    constexpr int kDarkestWithOwnGain = 5;  // below it a ratio of two levels is mostly rounding
    const auto params = ctx.params<DynamicLightingParams>();
    const auto gains = tableOf<int>([&](int brightest) {
        const int level = std::max(brightest, kDarkestWithOwnGain);
        // Gains are in 65536ths. If the curve takes 100 to 150, a channel of 50 beside it becomes
        // 75. The floor on level also avoids a division by zero.
        return params.curve[level] * 65536 / level;
    });
    scaled.fill([&](int brightest, int level) { return (32768 + level * gains[brightest]) >> 16; });
    return ZVE_OK;
}

ZVEResult DynamicLighting::generic(const Band& band) const {
    return forEachPixel(band, [this](Rgb p) { return perChannel(scaled, largest(p), p); });
}

constexpr Effect kDynamicLighting =
    basicRow<DynamicLighting>(ZVE_EFFECT_DynamicLighting, kAnyRgb, kTrueColour, kTakes<DynamicLightingParams>);

}  // namespace ozve::point
