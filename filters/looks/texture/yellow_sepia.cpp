/*
 * Stains the picture yellow and amber, fades it where a mask is opaque, then grades it. The
 * per-channel steps are folded into three tables by prepare(), while the bleaching and the
 * desaturation need a whole pixel and so run between the tables in process(). That is why the
 * tables cannot be merged into one.
 */
#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/texture/family.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/sampler.h"
#include "filters/toolkit/stages/saturation.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "resources/embedded/texture.h"

namespace ozve::texture {
namespace {

// A yellowed colour print, bleached in patches.
struct Sepia_Yellow {
    static constexpr bool kEndsWithIntensityMix = true;
    enum { kBleachMask };

    static constexpr Rgb kYellow{255, 250, 164};
    static constexpr Rgb kAmber{171, 68, 0};

    ChannelTables yellowing, grade, finish;

    ZVEResult prepare(EffectCtx& ctx) {
        // The yellow is multiplied in first and darkens the blue most; the amber is then screened
        // at half strength. Black thus becomes about 85, 34, 0 before the curve deepens the
        // shadows.
        const ChannelTables stain = tabulateChannels([](Rgb pixel) {
            return perChannel(screenAtOpacity, kAmber, perChannel(multiply256, kYellow, pixel), 0.5f);
        });
        yellowing = stain.then(spline({{0, 0}, {81, 45}, {181, 178}, {255, 255}}));
        grade = BuildToneBalanceTable({}, {0, 5, 0}, {}, Balance::Absolute).then(BuildBrightnessContrastTable(0, 26));
        finish = BuildToneBalanceTable({}, {-4, 0, 3}, {}, Balance::Absolute);
        return ctx.resources.decode({embedded::SepiaYellowTextureData});
    }

    // Less colour, and 5/64 of the way to white.
    static Rgb bleached(Rgb pixel) {
        // A faded level of 100 gains 155 * 5 >> 6 = 12 and becomes 112. White gains nothing, so
        // the result cannot pass 255.
        const Rgb faded = scaleSaturation(pixel, -399);
        return faded + ((grey(255) - faded) * 5 >> 6);
    }

    // The share of the plain pixel that is kept falls as the mask grows more opaque: alpha 0 keeps
    // all of it, 51 keeps 0.8, and 255 gives the bleached pixel alone.
    static Rgb bleachedBy(Rgb pixel, int alpha) {
        const float kept = float(alpha) / -255.0f + 1;
        return perChannel([kept](int plain, int pale) { return toByte(opacityMix(plain, pale, kept)); }, pixel,
                          bleached(pixel));
    }

    ZVEResult process(const Band& band) const {
        Sampler sampler;
        ZVE_TRY(sampler.stretch(band.ctx.resources[kBleachMask], band));
        forEachRun(band, [&](PixelRun& run) {
            const Texels mask = sampler.under(run);
            run.apply(yellowing);
            run.apply([&](Rgb pixel, int x) { return bleachedBy(pixel, mask[x].alpha); });
            run.apply(grade);
            desaturate(run, 61);
            run.apply(finish);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kSepiaYellow =
    lookRow<Sepia_Yellow>(ZVE_EFFECT_Sepia_Yellow, Sepia_Yellow_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(Sepia_Yellow_RGB, texture::Sepia_Yellow)
