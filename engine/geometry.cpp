/*
 * Converts, scales, turns, mirrors and crops bitmaps through the MPP post-processor. Most entry
 * points choose geometry bits and an interpolation and hand over to postprocess(), which makes a
 * Conversion, runs it over the whole destination and drops it again. Postprocess_MulityThread()
 * instead shares one Conversion among bands of rows. Cropping is done by moving plane pointers
 * with OffsetPtr() and then converting at equal size. Nothing is kept between calls.
 */
#include "engine/geometry.h"

#include "image/pixel_format.h"
#include "image/rect.h"
#include "platform/arithmetic.h"
#include "platform/result.h"
#include "platform/side_by_side.h"

namespace ozve {
namespace {

// Fields that are not named here, mode among them, keep their defaults; postprocess() sets the
// mode afterwards for one pair of formats.
MPPParams paramsOf(uint32_t geometry, uint32_t aspectFit, uint32_t interpolation) {
    return {
        .interpolation = interpolation, .geometry = geometry, .strategy = MPP_STRATEGY_SPLIT, .aspectFit = aspectFit};
}

// Whether two rows of pixels take their colour from one row of chroma: true for I420, whose
// vertical step is 2, and false for I422, where it is 1. The colour space is stripped first, so
// full-range NV12 counts as well.
bool rowsShareChroma(MPixelFormat format) {
    return isPlanarYuv(format) ? chromaStepYOf(format) > 1
                               : withoutColourSpace(format) == MPF_NV21 || withoutColourSpace(format) == MPF_NV12;
}

}  // namespace

// The instance is made from formats and sizes alone. The planes come with run(), so one conversion
// can serve several runs over bitmaps of the same shape.
ZVEResult Conversion::create(const MBitmap& dst, const MBitmap& src, const MPPParams& params) {
    const MPPImageFormat to{dst.format, dst.width, dst.height}, from{src.format, src.width, src.height};
    MPPHandle handle = nullptr;
    ZVE_TRY(MPPCreate(&to, &from, &params, &handle));
    handle_.reset(handle);
    return ZVE_OK;
}

}  // namespace ozve

using namespace ozve;

ZVEResult postprocess(const MBitmap* src, const MBitmap* dst, uint32_t geometry, uint32_t aspectFit,
                      uint32_t interpolation) {
    if (!src || !dst) return ZVE_ERR_INVALID;
    const auto isBetween = [&](MPixelFormat one, MPixelFormat other) {
        return (src->format == one && dst->format == other) || (src->format == other && dst->format == one);
    };
    MPPParams params = paramsOf(geometry, aspectFit, interpolation);
    // The format must match with its full-range flag: plain NV12 to BGR24 keeps the default mode.
    if (isBetween(MPF_NV12 | MPF_BT601_FULL, MPF_BGR24)) params.mode = MPP_MODE_NEON;

    Conversion conversion;
    ZVE_TRY(conversion.create(*dst, *src, params));
    return conversion.run(*dst, *src);
}

ZVEResult Postprocess_MulityThread(const MBitmap* src, const MBitmap* dst, uint32_t geometry, uint32_t aspectFit,
                                   uint32_t interpolation, int32_t threads) {
    if (!src || !dst || threads < 1) return ZVE_ERR_INVALID;
    Conversion conversion;
    ZVE_TRY(conversion.create(*dst, *src, paramsOf(geometry, aspectFit, interpolation)));

    // Whole rows per band, with the remainder left to the last one. For 1080 rows of NV12 and 16
    // threads this gives 67, rounded down to 66; the last band then runs from row 990 to 1080.
    int rows = dst->height / threads;
    // A band that started on an odd row would write the same chroma row as the band above it, at
    // the same time.
    if (rowsShareChroma(dst->format)) rows &= ~1;
    // With fewer rows than threads, or a single row rounded down to none, the bands would be empty
    // but for the last, so one band does it all.
    const int bands = rows == 0 ? 1 : threads;
    return runSideBySide(bands, [&](int band) {
        const MRect rect{0, band * rows, dst->width, band == bands - 1 ? dst->height : (band + 1) * rows};
        return conversion.run(*dst, *src, &rect);
    });
}

ZVEResult ZVEResample(const MBitmap* src, const MBitmap* dst) { return postprocess(src, dst, 0, 0, MPP_NEAREST); }

ZVEResult ZVEResampleAndRotate(const MBitmap* src, const MBitmap* dst, uint32_t geometry) {
    return postprocess(src, dst, geometry, 0, MPP_NEAREST);
}

ZVEResult ZVEFlip(const MBitmap* src, const MBitmap* dst, int32_t direction) {
    if (direction != 0 && direction != 1) return ZVE_ERR_INVALID;
    return postprocess(src, dst, direction == 0 ? MPP_MIRROR_X : MPP_FLIP_Y, 0, MPP_BILINEAR);
}

// Counts quarter turns: 2 picks kTurns[1], a half turn. 0 and 4, which would leave the picture as
// it is, are refused.
ZVEResult ZVERotateFix(const MBitmap* src, const MBitmap* dst, int32_t turns) {
    constexpr uint32_t kTurns[] = {MPP_TURN_90, MPP_TURN_180, MPP_TURN_270};
    return turns >= 1 && turns <= 3 ? postprocess(src, dst, kTurns[turns - 1], 0, MPP_BILINEAR) : ZVE_ERR_INVALID;
}

ZVEResult ZVECrop(const MBitmap* src, const MBitmap* dst, const MRect* rect) {
    if (!src || !dst || !rect) return ZVE_ERR_INVALID;
    // A rectangle that hangs over the edge is cut down: {-10, 0, 50, 40} on a 100 by 100 source
    // becomes {0, 0, 50, 40}. If nothing is left, that is an error.
    const MRect part = intersection(*rect, {0, 0, src->width, src->height});
    if (isEmpty(part)) return ZVE_ERR_INVALID;

    // Copies of the descriptions, so that the host's bitmaps keep their own planes and sizes.
    MBitmap from = *src, to = *dst;
    const int32_t corner[] = {part.left, part.top};
    ZVE_TRY(OffsetPtr(src, corner, from.plane));
    // Equal sizes on both sides mean no scaling. The part lands at the destination's top left, and
    // the destination's own width and height are not looked at, so its planes must have room for
    // the part.
    from.width = to.width = widthOf(part);
    from.height = to.height = heightOf(part);
    return postprocess(&from, &to, 0, 0, MPP_BILINEAR);
}

// On an error `planes` is left untouched. A plane that is null stays null.
ZVEResult OffsetPtr(const MBitmap* bitmap, const int32_t point[2], uint8_t* planes[3]) {
    if (!bitmap || !point || !planes) return ZVE_ERR_INVALID;
    const MPixelFormat format = bitmap->format;
    const int x = point[0], y = point[1];
    const auto move = [&](int plane, int64_t bytes, int64_t rows) {
        uint8_t* first = bitmap->plane[plane];
        planes[plane] = first ? rebase(first, rows * bitmap->pitch[plane] + bytes) : nullptr;
    };
    const auto moveYuv = [&](int chromaBytes, int chromaRows) {
        move(0, x, y);
        move(1, chromaBytes, chromaRows);
        move(2, chromaBytes, chromaRows);
    };

    // The full-range flag is taken off YUV formats only, as they lie in memory like the plain
    // ones; an RGB format is compared whole.
    switch (isRgb(format) ? format : format & ~MPixelFormat{MPF_BT601_FULL}) {
    case MPF_RGB565:
    case MPF_BGR565:
    case MPF_RGB24:
    case MPF_BGR24:
    case MPF_RGBX32:
    case MPF_BGRX32:
    case MPF_RGBA32_VARIANT: move(0, int64_t{x} * pixelBytesOf(format), y); break;
    case MPF_I444: moveYuv(x, y); break;
    case MPF_I440: moveYuv(x, y >> 1); break;
    case MPF_I422: moveYuv(x >> 1, y); break;
    case MPF_I420: moveYuv(x >> 1, y >> 1); break;
    case MPF_NV21:
    // One pair of chroma bytes serves two pixels, so the offset has to be even: x = 5 gives byte
    // 4, the pair that pixels 4 and 5 share. An odd offset would swap the two channels.
    case MPF_NV12: moveYuv(x & ~1, y >> 1); break;
    default: return ZVE_ERR_INVALID;
    }
    return ZVE_OK;
}
