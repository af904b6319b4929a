#include <cmath>

#include "effects/kernels/point/basic_effect.h"
#include "filters/toolkit/colour_space.h"

namespace ozve::point {
namespace {

// A dark green monochrome whose tones rise and fall four times over the range, like contour lines.
struct TonedMonochrome {
    Lut waves;

    ZVEResult prepare(const EffectCtx&) {
        waves = tabulate([](int level) { return 73 + 31 * std::sin(level * 0.0981746875 - 1.570795); });
        return ZVE_OK;
    }

    template <class Luma>
    ZVEResult tone(const Band& band, Luma lumaOf) const {
        constexpr int kDarkening = 10;
        constexpr Rgb kTint{-47, 32, -47};
        forEachRun(band, [&](PixelRun& run) {
            run.apply(waves);
            run.apply([&](Rgb p) { return clampBytes(grey(lumaOf(p) - kDarkening) + kTint); });
        });
        return ZVE_OK;
    }

    // A pixel's third byte has the weight of red, in either order.
    ZVEResult process(const Band& band) const {
        if (band.ctx.is(kBgr24)) return tone(band, [](Rgb p) { return lumaQ15(p); });
        return tone(band, [](Rgb p) { return lumaQ15({p.b, p.g, p.r}); });
    }

    ZVEResult generic(const Band& band) const {
        if (band.ctx.is(kAnyRgb)) return tone(band, [](Rgb p) { return lumaDouble(p); });
        copyPixels(band);
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kTonedMonochrome = basicRow<TonedMonochrome>(ZVE_EFFECT_TonedMonochrome, kAllButPacked422, kAny24Bit);

}  // namespace ozve::point
