/*
 * Reduces a picture to its luma, darkens that and colours it blue. RGB pixels get the tint added
 * to their channels, while YUV images have only their luma darkened and take the colour from
 * constant chroma. `process` and `generic` share these steps but weigh RGB into luma differently.
 */
#include "effects/kernels/point/moon_light.h"

#include "effects/kernels/point/basic_effect.h"
#include "filters/toolkit/colour_space.h"

namespace ozve::point {
namespace {

constexpr int darkened(int luma) { return std::max(luma - MoonLight::kDarkening, 0); }
// Luma 100 darkens to 65 and becomes {41, 71, 99}. Below 35 the grey is 0, and the clamp then
// stops red at 0 as well.
constexpr Rgb moonlit(int luma) { return clampBytes(grey(darkened(luma)) + MoonLight::kTint); }

ZVEResult darkenLuma(const Band& band) {
    return mapLuma(band, [](int luma, int, int) { return darkened(luma); });
}

}  // namespace

ZVEResult MoonLight::prepare(EffectCtx& ctx) {
    finishByFillingChroma(ctx, kTintU, kTintV);
    return ZVE_OK;
}

ZVEResult MoonLight::process(const Band& band) const {
    if (!band.ctx.is(kAnyRgb)) return darkenLuma(band);
    // Blue weighs one more than in lumaQ15.
    return forEachPixel(band, [](Rgb p) { return moonlit((9798 * p.r + 19235 * p.g + 3736 * p.b) >> 15); });
}

ZVEResult MoonLight::generic(const Band& band) const {
    if (band.ctx.is(kAnyRgb)) return forEachPixel(band, [](Rgb p) { return moonlit(lumaDouble(p)); });
    if (band.ctx.is(kThreePlanes)) fillChroma(band, kTintU, kTintV);
    return darkenLuma(band);
}

constexpr Effect kMoonLight =
    basicRow<MoonLight>(ZVE_EFFECT_MoonLight, kAllButPacked422, kAny32Bit | kPlanar422 | kNv21);

}  // namespace ozve::point
