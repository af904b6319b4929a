/*
 * Adds pseudo-random noise to samples, with the generator's state carried from band to band in the
 * context. Because a band starts from the state the last one left, the result depends on the order
 * in which bands run. `prepare` restarts the sequence, and the two paths draw in different orders,
 * so they give different noise.
 */
#include "effects/kernels/point/noise.h"

#include "effects/kernels/point/basic_effect.h"
#include "filters/toolkit/stages/noise.h"

namespace ozve::point {

static_assert(sizeof(NoiseParams) == 4);

ZVEResult Noise::prepare(EffectCtx& ctx) {
    amount = clampTo(ctx.params<NoiseParams>().amount, 1, 32);
    ctx.effectSeed = kFirstSeed;
    return ZVE_OK;
}

// 4:2:0: one draw for each sample, luma first, then the chroma of the blocks that begin inside the rectangle.
ZVEResult Noise::process(const Band& band) const {
    // Worked on as a local copy and stored back only after the chroma loop.
    uint32_t state = band.ctx.effectSeed;
    const auto noisy = [&state, amount = amount](int level) {
        // An amount of 8 and a draw of 100 move the sample by 800 >> 5 = 25.
        return clampByte(level + (amount * nextNoise(state) >> 5));
    };
    ZVE_TRY(mapLuma(band, [&](int luma, int, int) { return noisy(luma); }));

    const MRect rect = band.rect;
    const int step = planeShape(band.ctx, 1).step;
    // The order of the draws matters: NV21 takes plane 2 before plane 1, other layouts the
    // reverse.
    const int firstPlane = band.ctx.is(kNv21) ? 2 : 1;
    // Rounding both bounds up gives a chroma row to the band that holds its first luma row. Rows 3
    // to 7 take chroma rows 2 and 3, so adjoining bands neither skip nor repeat one.
    for (int row = (rect.top + 1) / 2; row < (rect.bottom + 1) / 2; ++row) {
        const uint8_t* const in[] = {band.srcRow(row, firstPlane), band.srcRow(row, 3 - firstPlane)};
        uint8_t* const out[] = {band.dstRow(row, firstPlane), band.dstRow(row, 3 - firstPlane)};
        for (int column = (rect.left + 1) / 2; column < (rect.right + 1) / 2; ++column) {
            out[0][column * step] = uint8_t(noisy(in[0][column * step]));
            out[1][column * step] = uint8_t(noisy(in[1][column * step]));
        }
    }
    band.ctx.effectSeed = state;
    return ZVE_OK;
}

// Three draws for each pixel, whatever the layout, rounded towards zero.
ZVEResult Noise::generic(const Band& band) const {
    return forEachSample(band, [&](PixelRun& run) {
        uint32_t state = band.ctx.effectSeed;
        PixelRun draws(run.x, run.y, run.count);
        // Braces evaluate from left to right, which fixes the order of a pixel's three draws.
        draws.apply([&](Rgb) { return Rgb{nextNoise(state), nextNoise(state), nextNoise(state)}; });
        band.ctx.effectSeed = state;
        run.apply([&](Rgb p, int x) { return clampBytes(p + draws[x] * amount / 32); });
    });
}

constexpr Effect kNoise = basicRow<Noise>(ZVE_EFFECT_Noise, kAllButPacked422, kPlanar420 | kNv21, kTakes<NoiseParams>);

}  // namespace ozve::point
