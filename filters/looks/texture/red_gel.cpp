/*
 * Overlays a decoded gel texture on the picture. prepare works out the overlay and the contrast
 * curve after it for every pair of gel and picture level, so process has one lookup per channel
 * left. The gel is the first index and the picture the second; they can't be swapped, because the
 * overlay branches on the picture's level.
 */
#include "effects/setup/tables/spline.h"
#include "filters/looks/texture/family.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/sampler.h"
#include "resources/embedded/texture.h"

namespace ozve::texture {
namespace {

// The picture in its own colours, through a thin red gel.
struct RedGelB {
    static constexpr bool kEndsWithIntensityMix = true;
    enum { kGel };

    PairTable throughGel;

    static int overlayAtTwoFifths(int top, int base) {
        const double t = unitOf(top), b = unitOf(base);
        // A picture level of 64 comes to 38 under a gel of 0 and to about 90 under 255, before the
        // contrast.
        const double overlaid = b <= 0.5 ? 2 * b * t : 1 + (1 - b) * -2 * (1 - t);
        return toByte((b * double{0.6f} + overlaid * double{0.4f}) * 255);
    }

    ZVEResult prepare(EffectCtx& ctx) {
        const Lut contrast = spline({{0, 0}, {73, 66}, {197, 198}, {255, 255}});
        throughGel.fill([&](int top, int base) { return contrast[overlayAtTwoFifths(top, base)]; });
        return ctx.resources.decode({embedded::RedGelBTexture});
    }

    ZVEResult process(const Band& band) const {
        Sampler sampler;
        ZVE_TRY(sampler.stretch(band.ctx.resources[kGel], band));
        forEachRun(band, [&](PixelRun& run) {
            const Texels gel = sampler.under(run);
            run.apply([&](Rgb pixel, int x) { return perChannel(throughGel, gel[x].rgb, pixel); });
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kRedGelB = lookRow<RedGelB>(ZVE_EFFECT_RedGelB, RedGelB_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(RedGelB_RGB, texture::RedGelB)
