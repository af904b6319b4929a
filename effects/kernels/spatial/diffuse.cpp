/*
 * Scatters pixels by fetching each one from a pseudo-random spot up to `reach` columns left and
 * rows above. Setup fills a table of offsets, and each band then draws two noise values per pixel,
 * one for the column and one for the row, before gathering and writing the run.
 */
#include "effects/kernels/spatial/family.h"
#include "effects/kernels/spatial/gather.h"
#include "effects/kernels/spatial/luma_rows.h"
#include "filters/toolkit/stages/noise.h"

namespace ozve::spatial {
namespace {

// As if through frosted glass: each pixel is taken from a random place a little above and to the left.
struct Diffuse : CopiesOtherLayouts {
    static constexpr uint32_t kColumnSeed = 50, kRowSeed = 2596;

    std::array<int, 64> offsets;  // -reach to -1

    ZVEResult prepare(EffectCtx& ctx) {
        const int reach = clampTo(ctx.params<DiffuseParams>().reach, 1, 20);
        for (int i = 0; i < int(offsets.size()); ++i) {
            // A reach of 20 cycles through -20 to -1; as 64 is no multiple of 20, -20 to -17 occur
            // four times and the rest three.
            offsets[i] = i % reach - reach;
        }
        ctx.window = Window::radius(reach);
        finishByCopyingChroma(ctx);
        return ZVE_OK;
    }

    // The noise must lie in -128 to 127 to stay inside the table: those ends give indices 0 and
    // 63.
    int nextOffset(uint32_t& state) const { return offsets[(nextNoise(state) + 128) >> 2]; }

    Positions scatter(const PixelRun& run, int leftEdge, uint32_t& columnState, uint32_t& rowState) const {
        Positions from;
        for (int i = 0; i < run.count; ++i) {
            const int column = run.x + i + nextOffset(columnState);
            from.x[i] = column < 0 ? leftEdge : column;
            from.y[i] = run.y + nextOffset(rowState);
        }
        return from;
    }

    ZVEResult process(const Band& band) const {
        // Both states restart with each band, so the pattern depends on where bands begin.
        uint32_t columnState = kColumnSeed, rowState = kRowSeed;
        forEachRunOf(band.rect, [&](PixelRun& run) {
            gather(band, scatter(run, band.rect.left, columnState, rowState), run, Planes::Luma);
            band.ctx.is(kAnyRgb) ? writeRun(band, run) : writeLumaPlane(band, run);
        });
        return ZVE_OK;
    }
};

}  // namespace

static_assert(sizeof(DiffuseParams) == 4);

constexpr Effect kDiffuse{.id = ZVE_EFFECT_Diffuse,
                          .params = kTakes<DiffuseParams>,
                          .accepts = kAllButPacked422,
                          .setUp = prepare<Diffuse>,
                          .routes = {kRoute<Diffuse, &Diffuse::process, kAny24Bit | kPlanar420 | kNv21>},
                          .generic = runGeneric<Diffuse>};

}  // namespace ozve::spatial
