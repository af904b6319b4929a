/*
 * Copies a caller's image plane by plane into buffers of its own, dropping any row padding. The
 * format and size are recorded first, then chroma is copied for YUV, and plane 0 comes last. The
 * bitmap points into the buffers, so it is usable only while they live.
 */
#include "analysis/auto_fix/working_copy.h"

#include <cstring>

#include "analysis/pixels.h"

namespace ozve::analysis {
namespace {

// A host points plane 1 at the first V, U pair. The library's own bitmaps point plane 2 at its V and plane 1 at its U.
const uint8_t* firstChromaPair(const MBitmap& nv21) {
    return nv21.plane[1] == rebase(nv21.plane[2], 1) ? nv21.plane[2] : nv21.plane[1];
}

}  // namespace

ZVEResult WorkingCopy::copyFrom(const MBitmap& image) {
    bitmap_ = {image.format, image.width, image.height};
    int64_t rowBytes = image.width;
    if (isCommonRgb(image.format)) {
        rowBytes *= pixelBytesOf(image.format);
    } else {
        ZVE_TRY(copyChroma(image));
    }
    return copyPlane(0, image.plane[0], image.pitch[0], rowBytes, image.height);
}

ZVEResult WorkingCopy::copyChroma(const MBitmap& image) {
    // Rounded up, so a width of 5 has 3 chroma columns, or 6 bytes a row as NV21 pairs.
    const int columns = divideRoundingUp(image.width, 2);
    const int rows = divideRoundingUp(image.height, 2);
    if (image.format == MPF_I420) {
        ZVE_TRY(copyPlane(1, image.plane[1], image.pitch[1], columns, rows));
        return copyPlane(2, image.plane[2], image.pitch[2], columns, rows);
    }
    ZVE_TRY(copyPlane(2, firstChromaPair(image), image.pitch[1], 2 * columns, rows));
    // Both chroma planes share one buffer, V first and U a byte later.
    bitmap_.plane[1] = bitmap_.plane[2] + 1;
    bitmap_.pitch[1] = bitmap_.pitch[2];
    return ZVE_OK;
}

ZVEResult WorkingCopy::copyPlane(int plane, const uint8_t* source, int sourcePitch, int64_t rowBytes, int rows) {
    if (!source) return ZVE_ERR_INVALID;
    ZVE_TRY(planes_[plane].allocate(rowBytes, rows));
    bitmap_.plane[plane] = planes_[plane].data();
    // Pointer and pitch are set before the loop because rowOf finds the destination rows through
    // them.
    bitmap_.pitch[plane] = int32_t(rowBytes);
    for (int y = 0; y < rows; ++y)
        std::memcpy(rowOf(bitmap_, y, plane), source + ptrdiff_t{y} * sourcePitch, size_t(rowBytes));
    return ZVE_OK;
}

}  // namespace ozve::analysis
