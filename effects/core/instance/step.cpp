/*
 * Carries out one step of a chain and keeps the row pointers it reads and writes through.
 * RowTables is allocated once and then pointed at host planes or at a ring for each use.
 * Step::outputOf works out how much can be written from the rows received so far, and Step::run
 * produces that with generated code or the built-in filters, then fills in the planes that the
 * effect leaves untouched.
 */
#include "effects/core/instance/step.h"

#include "codegen/effects/compiler.h"
#include "effects/core/vocabulary/band.h"
#include "platform/processor.h"

namespace ozve {

ZVEResult RowTables::allocate(const MbfPixInfo& info, int height, int margin) {
    planeCount_ = int(info.planeCount);
    height_ = height;
    margin_ = margin;
    const int entries = height_ + 2 * margin;
    ZVE_TRY(pointers_.allocateZeroed(entries, planeCount_));
    // Packed 4:2:2 counts one byte a sample, but a pixel takes two.
    const int pixelBytes = planeShape(info, 0).step;
    for (int plane = 0; plane < planeCount_; ++plane) {
        // One buffer serves all planes. Each table starts `margin` entries in, so row indices from
        // -margin to height + margin - 1 are valid.
        rows_.plane[plane] = pointers_.data() + plane * entries + margin;
        const PlaneShape shape = planeShape(info, plane);
        hostGrids_[plane] = {pixelBytes, int(info.subX[plane]), int(info.subY[plane])};
        sampleGrids_[plane] = {shape.step, 1 << shape.shiftX, 1 << shape.shiftY};
        // A subsampled plane has fewer rows than the image; pointAt repeats its last one for the
        // table entries beyond it.
        lastRows_[plane] = shape.rowOf(height_ - 1);
    }
    return ZVE_OK;
}

PlaneSet RowTables::movedBack(const PlaneSet& planes, const Grid (&grids)[3], int64_t x, int64_t y) const {
    PlaneSet moved = planes;
    for (int plane = 0; plane < planeCount_; ++plane) {
        const Grid& grid = grids[plane];
        moved.plane[plane] =
            rebase(planes.plane[plane], -(grid.step * (x / grid.across) + y / grid.down * planes.pitch[plane]));
    }
    return moved;
}

PlaneSet RowTables::behind(const PlaneSet& planes, int64_t x, int64_t y) const {
    return movedBack(planes, hostGrids_, x, y);
}

PlaneSet RowTables::behindSamples(const PlaneSet& planes, int64_t x, int64_t y) const {
    return movedBack(planes, sampleGrids_, x, y);
}

void RowTables::pointAt(const PlaneSet& origin) {
    for (int plane = 0; plane < planeCount_; ++plane) {
        const int64_t pitch = origin.pitch[plane];
        for (int row = -margin_; row < height_ + margin_; ++row) {
            rows_.plane[plane][row] = rebase(origin.plane[plane], clampTo(row, 0, lastRows_[plane]) * pitch);
        }
    }
}

// Clamping comes before the remainder, so margin rows repeat the image's edge rows rather than
// other slots. With 4 slots, row 9 lies in slot 1.
void RowTables::pointAtRing(uint8_t* ring, int pitch, int count) {
    for (int row = -margin_; row < height_ + margin_; ++row) {
        rows_.plane[0][row] = ring + clampTo(row, 0, height_ - 1) % count * pitch;
    }
}

// Away from the image's edges the output stays a margin behind the input. With a margin of 1 in an
// image of 100 rows, input rows 0 to 16 give output 0 to 15, and input 16 to 32 then gives 15 to
// 31, since nextRow remembers where the last output ended.
MRect Step::outputOf(const MRect& input) const {
    const Window& window = ctx.window;
    const int left = input.left == 0 ? 0 : input.left + window.marginColumns;
    const int right = input.right == ctx.srcWidth ? input.right : input.right - window.marginColumns;
    const int bottom = input.bottom == ctx.srcHeight ? input.bottom : input.bottom - window.marginRows;
    // Too little input yields an empty rectangle, never one with negative size.
    return {left, nextRow, std::max(left, right), std::max(nextRow, bottom)};
}

ZVEResult Step::run(const MRect& rect, const MRect& whole, const PlaneRows& dst, const PlaneRows& layer,
                    const PlaneRows& mask) {
    if (kCanRunGeneratedCode && ctx.isCompiled && !ctx.code1x.empty()) {
        codegen::RunCompiledStep(ctx, rect, whole, {dst, source.rows(), layer, mask});
    } else {
        ZVE_TRY(ZVEEffectProcess_C(&ctx, &rect, &dst, &source.rows(), &layer, &mask));
    }

    const Band band{ctx, rect, dst, source.rows()};
    if (ctx.finishFlags & kCopyLuma) copyPlane(band, 0);
    if (!ctx.is(kThreePlanes)) return ZVE_OK;
    // Copying takes precedence when both chroma flags are set.
    if (ctx.finishFlags & kCopyChroma) {
        copyPlane(band, 1);
        if (ctx.is(kPlanarYuv)) copyPlane(band, 2);
    } else if (ctx.finishFlags & kFillChroma) {
        fillChroma(band, ctx.finishFill.u, ctx.finishFill.v);
    }
    return ZVE_OK;
}

}  // namespace ozve
