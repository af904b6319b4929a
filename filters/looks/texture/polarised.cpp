/*
 * Deepens a picture by two masks and by its own blue. prepare tabulates each blend over every pair
 * of weight and level, so that process has only lookups to do for them, between two changes of
 * saturation and before a last curve. Both masks are read at the same columns as the picture, by
 * their red channel alone.
 */
#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/texture/family.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/layers.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/sampler.h"
#include "filters/toolkit/stages/saturation.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "resources/embedded/texture.h"

namespace ozve::texture {
namespace {

// As through a polarising filter: a deeper sky, and richer blues and greens.
struct Polarized {
    static constexpr bool kEndsWithIntensityMix = true;
    enum { kCurveMask, kContrastMask };

    // The amounts are in 1024ths, about 5, 20 and 15 %, and apply to 135-165, 195-225 and 255-285
    // with both ends included. There is no ramp: 165 gets 51 and 166 nothing.
    static constexpr AmountByHue kRicherBlues{[](int hue) {
        const auto near = [hue](int middle) { return hue >= middle - 15 && hue <= middle + 15; };
        return near(150) ? 51 : near(210) ? 204 : near(270) ? 153 : 0;
    }};

    // Each is of a weight and a level. The harder contrast ends with the grade, which differs by channel.
    PairTable deeperByBlue, deeperByMask;
    ChannelBlend harderAndGraded;
    Lut finish;

    // The weight fades the curve in, and percent caps it. With the first curve and 70 %, a level
    // of 78 goes to about 60 at a weight of 255 and stays 78 at 0.
    static void fillWeighted(PairTable& table, const Lut& curve, int percent) {
        table.fill([&](int weight, int c) { return percentMix(alphaLayer255(curve[c], c, weight), c, percent); });
    }

    ZVEResult prepare(EffectCtx& ctx) {
        fillWeighted(deeperByBlue, spline({{0, 0}, {78, 52}, {210, 201}, {255, 255}}), 70);
        fillWeighted(deeperByMask, spline({{0, 0}, {68, 51}, {255, 255}}), 70);
        // 64 KB, which is only needed here: from the heap, and read by reference.
        const Owned<PairTable> harderByMask = makeOwned<PairTable>();
        if (!harderByMask) return ZVE_ERR_NO_MEMORY;
        fillWeighted(*harderByMask, doublePowerCurve(0.4765535646206634, 0.8899964400142399).then(midtoneBend(6291)),
                     50);
        // The grade is applied after the blend, inside the same table, which saves a lookup per
        // channel.
        harderAndGraded.fill([&](int top, int base) { return (*harderByMask)(top, base); },
                             BuildLevelsRangeTables({-3, -4, 0}, {-3, -3, 0}, {-8, 6, -2}, Balance::Absolute)
                                 .composed()
                                 .then(BuildLevelsLUT(7, 255, 0, 255, 0.9174311757087708)));
        finish = spline({{0, 0}, {172, 182}, {255, 255}});
        return ctx.resources.decode({embedded::PolarizedCurveMaskTexture, embedded::PolarizedBCMaskTexture});
    }

    ZVEResult process(const Band& band) const {
        Sampler curveMask, contrastMask;
        ZVE_TRY(curveMask.stretch(band.ctx.resources[kCurveMask], band, {.overRectangle = true}));
        ZVE_TRY(contrastMask.stretch(band.ctx.resources[kContrastMask], band, {.overRectangle = true}));
        forEachRun(band, [&](PixelRun& run) {
            const Texels deeper = curveMask.under(run), harder = contrastMask.under(run);
            // Saturation comes before the curves, which could shift hues across the edges of its
            // bands.
            kRicherBlues.saturate(run);
            run.apply([&](Rgb pixel, int x) {
                // Blue is the weight for all three channels, so a pixel without blue passes
                // unchanged.
                pixel = perChannel(deeperByBlue, pixel.b, pixel);
                pixel = perChannel(deeperByMask, deeper[x].rgb.r, pixel);
                return harderAndGraded(grey(harder[x].rgb.r), pixel);
            });
            desaturate(run, 30);
            run.apply(finish);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kPolarized = lookRow<Polarized>(ZVE_EFFECT_Polarized, Polarized_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(Polarized_RGB, texture::Polarized)
