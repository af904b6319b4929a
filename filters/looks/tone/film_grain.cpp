/*
 * Adds one random grey offset to each pixel of a run and then hands the run to the look, keeping
 * the generator's state in the context between runs.
 */
#include "filters/looks/tone/film_grain.h"

#include "filters/toolkit/stages/noise.h"

namespace ozve::tone {

void FilmGrain::restart(EffectCtx& ctx) { ctx.effectSeed = kFirstSeed; }

ZVEResult FilmGrain::paint(const Band& band, RunFunction look) const {
    forEachRun(band, [&](PixelRun& run) {
        int16_t grain[PixelRun::kCapacity];
        uint32_t state = band.ctx.effectSeed;
        for (int i = 0; i < run.count; ++i) {
            grain[i] = int16_t(nextGrain(state, strength));
        }
        // Stored so that the next run goes on with the sequence instead of repeating this one.
        band.ctx.effectSeed = state;
        // `x` is a column of the picture, while the array starts at the run: with run.x at 64,
        // column 70 takes grain[6].
        run.apply([&, left = run.x](Rgb pixel, int x) { return clampBytes(pixel + grey(grain[x - left])); });
        look(run);
    });
    return ZVE_OK;
}

}  // namespace ozve::tone
