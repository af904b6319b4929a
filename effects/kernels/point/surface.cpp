/*
 * Adds a tiled grey texture to the brightness, as a signed offset around 128. prepare() limits the
 * shift and views the texture; each run then fetches its stretch of it into a Relief. process()
 * raises a plane of luma directly, while generic() adds the change in luma to RGB and hands other
 * layouts to processKeepingChroma.
 */
#include "effects/kernels/point/surface.h"

#include "effects/kernels/point/basic_effect.h"
#include "effects/kernels/point/grey_pattern.h"
#include "filters/toolkit/colour_space.h"

namespace ozve::point {
namespace {

static_assert(sizeof(void*) != 4 || sizeof(SurfaceParams) == 40);

// The texture under one run.
class Relief {
public:
    Relief(const Surface& surface, const PixelRun& run) : left_(run.x), shift_(surface.shift) {
        const Texture& texture = surface.texture;
        const uint8_t* row = texture.row(run.y % texture.height);
        // Only the first copy can start inside the tile. With a texture 100 wide and a run of 120
        // from column 250, it copies 50 samples from 50 on, then 70 from 0.
        for (int done = 0, column = run.x % texture.width; done < run.count; column = 0) {
            const int count = std::min(texture.width - column, run.count - done);
            std::memcpy(texels_ + done, row + column, count);
            done += count;
        }
    }

    int raise(int luma, int x) const { return clampByte(luma + ((texels_[x - left_] - 128) >> shift_)); }

private:
    int left_, shift_;
    uint8_t texels_[PixelRun::kCapacity];
};

}  // namespace

ZVEResult Surface::prepare(EffectCtx& ctx) {
    const auto params = ctx.params<SurfaceParams>();
    // As unsigned, a negative shift counts as huge and becomes 2.
    shift = int(std::min<uint32_t>(params.shift, 2));
    finishByCopyingChroma(ctx);
    return viewGreyPattern(params.texture, texture);
}

ZVEResult Surface::process(const Band& band) const {
    forEachRunOf(band.rect, [&](PixelRun& run) {
        const Relief relief(*this, run);
        const uint8_t* in = band.srcRow(run.y);
        uint8_t* out = band.dstRow(run.y);
        for (int x = run.x, end = run.x + run.count; x < end; ++x) {
            out[x] = uint8_t(relief.raise(in[x], x));
        }
    });
    return ZVE_OK;
}

ZVEResult Surface::generic(const Band& band) const {
    if (!band.ctx.is(kAnyRgb)) return processKeepingChroma(*this, band);
    forEachRun(band, [&](PixelRun& run) {
        const Relief relief(*this, run);
        run.apply([&](Rgb p, int x) {
            const int luma = lumaDouble(p);
            // What is added is the change after clamping: luma 250 raised by 30 gives 255, so each
            // channel gains 5, not 30.
            return clampBytes(p + grey(relief.raise(luma, x) - luma));
        });
    });
    return ZVE_OK;
}

constexpr Effect kSurface =
    basicRow<Surface>(ZVE_EFFECT_Surface, kAllButPacked422, kThreePlanes | kGrey, kTakes<SurfaceParams>);
constexpr Effect kSurface2 =
    basicRow<Surface>(ZVE_EFFECT_Surface2, kAllButPacked422, kThreePlanes | kGrey, kTakes<SurfaceParams>);

}  // namespace ozve::point
