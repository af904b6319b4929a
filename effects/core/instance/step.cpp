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
    for (int plane = 0; plane < planeCount_; ++plane) {
        rows_.plane[plane] = pointers_.data() + plane * entries + margin;
        shapes_[plane] = planeShape(info, plane);
    }
    return ZVE_OK;
}

void RowTables::pointAt(const PlaneSet& planes, int64_t x, int64_t y) {
    for (int plane = 0; plane < planeCount_; ++plane) {
        const PlaneShape& shape = shapes_[plane];
        const int64_t pitch = planes.pitch[plane];
        uint8_t* origin = rebase(planes.plane[plane], -(x >> shape.shiftX) * shape.step - (y >> shape.shiftY) * pitch);
        const int lastRow = shape.rowOf(height_ - 1);
        for (int row = -margin_; row < height_ + margin_; ++row) {
            rows_.plane[plane][row] = rebase(origin, clampTo(row, 0, lastRow) * pitch);
        }
    }
}

void RowTables::pointAtRing(uint8_t* ring, int pitch, int count) {
    for (int row = -margin_; row < height_ + margin_; ++row) {
        rows_.plane[0][row] = ring + clampTo(row, 0, height_ - 1) % count * pitch;
    }
}

MRect Step::outputOf(const MRect& input) const {
    const Window& window = ctx.window;
    const int left = input.left == 0 ? 0 : input.left + window.marginColumns;
    const int right = input.right == ctx.srcWidth ? input.right : input.right - window.marginColumns;
    const int bottom = input.bottom == ctx.srcHeight ? input.bottom : input.bottom - window.marginRows;
    return {left, nextRow, std::max(left, right), std::max(nextRow, bottom)};
}

ZVEResult Step::run(const MRect& rect, const PlaneRows& dst, const PlaneRows& layer, const PlaneRows& mask) {
    if (kCanRunGeneratedCode && !ctx.code1x.empty()) {
        codegen::RunCompiledStep(ctx, rect, {dst, source.rows(), layer, mask});
    } else {
        ZVE_TRY(ZVEEffectProcess_C(&ctx, &rect, &dst, &source.rows(), &layer, &mask));
    }

    const Band band{ctx, rect, dst, source.rows()};
    if (ctx.finishFlags & kCopyLuma) copyPlane(band, 0);
    if (!ctx.is(kThreePlanes)) return ZVE_OK;
    if (ctx.finishFlags & kCopyChroma) {
        copyPlane(band, 1);
        if (ctx.is(kPlanarYuv)) copyPlane(band, 2);
    } else if (ctx.finishFlags & kFillChroma) {
        fillChroma(band, ctx.finishFill.u, ctx.finishFill.v);
    }
    return ZVE_OK;
}

}  // namespace ozve
