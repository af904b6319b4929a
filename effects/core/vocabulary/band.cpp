/*
 * Checks the arguments of a filter call, and copies or fills the bytes of planes inside a
 * rectangle. checkFilterCall settles the rectangle; the copy and fill functions check nothing
 * themselves. They convert it from pixels to the samples of a plane, then work row by row.
 */
#include "effects/core/vocabulary/band.h"

#include <cstring>

namespace ozve {
namespace {

// The samples of a plane that a rectangle touches.
MRect samplesOf(const MRect& rect, const PlaneShape& shape) {
    // Rounds outward, so that a chroma sample shared with pixels outside is included: with a shift
    // of 1, columns 3 up to 6 give samples 1 up to 3. The rectangle must not be empty, as 3 up to
    // 3 would still give 1 up to 2.
    return {rect.left >> shape.shiftX, rect.top >> shape.shiftY, ((rect.right - 1) >> shape.shiftX) + 1,
            ((rect.bottom - 1) >> shape.shiftY) + 1};
}

void fillPlane(const Band& band, int plane, int value) {
    const PlaneShape shape = planeShape(band.ctx, plane);
    const MRect samples = samplesOf(band.rect, shape);
    for (int y = samples.top; y < samples.bottom; ++y) {
        uint8_t* row = band.dstRow(y, plane);
        if (shape.step == 1) {
            std::memset(row + samples.left, value, widthOf(samples));
            continue;
        }
        // Leaves the other channel's byte of each interleaved pair as it was.
        for (int x = samples.left; x < samples.right; ++x) {
            row[2 * x] = uint8_t(value);
        }
    }
}

}  // namespace

ZVEResult checkFilterCall(Layouts layouts, const EffectCtx* ctx, const MRect* rect, const PlaneRows* dst,
                          const PlaneRows* src, MRect& meant) {
    if (!ctx || !dst || !src) return ZVE_ERR_INVALID;
    if (!ctx->is(layouts)) return ZVE_ERR_UNSUPPORTED;
    for (uint32_t plane = 0; plane < ctx->planeCount; ++plane) {
        if (!dst->plane[plane] || !src->plane[plane]) return ZVE_ERR_INVALID;
    }
    meant = rect ? *rect : ctx->bounds();
    // An empty rectangle passes wherever it lies, so the caller must test for one before it builds
    // a Band.
    return isEmpty(meant) || contains(ctx->bounds(), meant) ? ZVE_OK : ZVE_ERR_INVALID;
}

void copyPlane(const Band& band, int plane) {
    // A pair starts with V in NV21, and with U in NV12.
    if (plane != 0 && band.ctx.is(kSemiPlanar)) plane = band.ctx.is(kNv21) ? 2 : 1;
    const PlaneShape shape = planeShape(band.ctx, plane);
    const MRect samples = samplesOf(band.rect, shape);
    const int offset = samples.left * shape.step;
    for (int y = samples.top; y < samples.bottom; ++y) {
        if (band.dstRow(y, plane) == band.srcRow(y, plane)) continue;
        // For interleaved chroma the step of 2 takes both bytes of each pair, which is why the
        // plane had to be the one that starts it.
        std::memmove(band.dstRow(y, plane) + offset, band.srcRow(y, plane) + offset, widthOf(samples) * shape.step);
    }
}

void copyPixels(const Band& band) {
    const int planes = band.ctx.is(kSemiPlanar) ? 2 : int(band.ctx.planeCount);
    for (int plane = 0; plane < planes; ++plane) {
        copyPlane(band, plane);
    }
}

void fillChroma(const Band& band, int u, int v) {
    fillPlane(band, 1, u);
    fillPlane(band, 2, v);
}

}  // namespace ozve
