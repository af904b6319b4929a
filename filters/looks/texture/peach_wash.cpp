/*
 * Washes a picture in three layers of one colour each. The first and the last need only a
 * channel's own level and are folded into tables together with the curves that follow them; the
 * middle one tints the pixel's grey, so it needs all three channels and a second run. prepare
 * fills the tables, and the call operator applies them in order.
 */
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/texture/family.h"
#include "filters/looks/texture/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/keep_luma.h"

namespace ozve::texture {
namespace {

// A light wash of peach, with soft brown shadows.
struct W03 {
    static constexpr Rgb kShadowBrown{69, 51, 34};
    static constexpr Rgb kWarmGrey{20, 10, 0};
    static constexpr Rgb kPeach{242, 202, 163};

    ChannelTables lifted, warmGrey, wash;

    ZVEResult prepare(const EffectCtx&) {
        // Only levels below the brown's are lifted, and half of the way: a red of 0 comes to about
        // 34, while a red of 69 or more stays until the curves.
        lifted = solidLayer([](int top, int base) { return std::max(top, base); }, kShadowBrown, 50)
                     .then(doublePowerCurve(1.304, 1.048))
                     .then(midtoneBend(1321))
                     .then({kIdentity, kIdentity, BuildLevelsLUT(0, 255, 15, 241, 1)});
        warmGrey = tintByLuma(kWarmGrey);
        // At 30 %, mixed before its fraction is dropped.
        const auto softLight = [](int top, int base) {
            return toByte((7 * base + 3 * 255 * softLightUnit(top, base)) / 10);
        };
        wash = tabulateChannels([&](Rgb pixel) { return perChannel(softLight, kPeach, pixel); })
                   .then({spline({{0, 0}, {64, 61}, {166, 171}, {255, 255}}),
                          spline({{0, 0}, {66, 63}, {166, 166}, {255, 255}}),
                          spline({{0, 0}, {66, 62}, {177, 176}, {255, 255}})})
                   .then(spline({{0, 10}, {255, 255}}));
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply(lifted);
        // A copy, because the mix below still needs the untinted pixels.
        PixelRun toned = after(run, [](Rgb pixel) { return grey(luma151(pixel)); });
        toned.apply(warmGrey);
        run.apply([&](Rgb pixel, int x) { return perChannel(percentMix, toned[x], pixel, 30); });
        run.apply(wash);
    }
};

}  // namespace

constexpr Effect kW03 = lookRow<W03>(ZVE_EFFECT_W03, W03_RGB);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(W03_RGB, texture::W03)
