/*
 * The gain falls with the squared distance from the middle, which splits into a part for x and a
 * part for y. prepare stores the two parts, and the pixel loops only add them up.
 */
#include "effects/kernels/point/glow.h"

#include "effects/kernels/point/basic_effect.h"
#include "filters/toolkit/colour_space.h"

namespace ozve::point {
namespace {

ZVEResult buildGains(Buffer<int16_t>& gains, int count, double diagonalSquared) {
    ZVE_TRY(gains.allocate(count));
    for (int position = 0; position < count; ++position) {
        const double offset = position - count / 2;
        // In the middle each part is 0.8, together 1.6. At a corner the two subtracted terms add
        // up to a half, which leaves a gain of 0.8.
        gains[position] = int16_t(toInt((0.5 - offset * offset / (diagonalSquared * 0.5)) * 1.6 * 256));
    }
    return ZVE_OK;
}

}  // namespace

ZVEResult Glow::prepare(EffectCtx& ctx) {
    finishByCopyingChroma(ctx);
    const double diagonalSquared = ctx.srcWidth * ctx.srcWidth + ctx.srcHeight * ctx.srcHeight;
    ZVE_TRY(buildGains(columnGains, ctx.srcWidth, diagonalSquared));
    return buildGains(rowGains, ctx.srcHeight, diagonalSquared);
}

ZVEResult Glow::process(const Band& band) const {
    return mapLuma(band, [columns = columnGains.data(), rows = rowGains.data()](int luma, int x, int y) {
        return std::min(luma * (columns[x] + rows[y]) >> 8, 255);
    });
}

ZVEResult Glow::generic(const Band& band) const {
    if (!band.ctx.is(kAnyRgb)) return processKeepingChroma(*this, band);
    forEachRun(band, [&](PixelRun& run) {
        run.apply([columns = columnGains.data(), row = rowGains[run.y]](Rgb p, int x) {
            // The change in luma is added equally to the channels, so their differences stay until
            // one is clamped. Subtracting 256 takes off the pixel's own share.
            return clampBytes(p + grey(lumaFloat(p) * (columns[x] + row - 256) >> 8));
        });
    });
    return ZVE_OK;
}

constexpr Effect kGlow = basicRow<Glow>(ZVE_EFFECT_Glow, kAllButPacked422, kNv21);

}  // namespace ozve::point
