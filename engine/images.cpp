/*
 * Lays bitmaps over the host's images, checks that their planes can hold their rows, and copies
 * pixels between them. One table translates formats in both directions, and forEachPlane() is the
 * one description of which memory blocks a format has, so checks and copies agree. For an in-place
 * run, replaceImage() wraps the image, takes an output bitmap, lets the caller's function fill it
 * and copies the result back. SpareBitmap keeps that output between runs and guards it with an
 * atomic flag.
 */
#include "engine/images.h"

#include <cstring>

#include "image/bitmap.h"
#include "image/pixel_format.h"
#include "platform/result.h"
#include "platform/side_by_side.h"

namespace ozve {
namespace {

// Lists the plain forms of the YUV formats. imageFormatOf() strips the full-range flag before it
// searches, so both forms find the same entry.
constexpr std::pair<ZVEImageFormat, MPixelFormat> kFormats[] = {
    {ZVE_IMAGE_RGB565, MPF_RGB565}, {ZVE_IMAGE_RGB24, MPF_RGB24},   {ZVE_IMAGE_BGR24, MPF_BGR24},
    {ZVE_IMAGE_RGBA32, MPF_RGBA32}, {ZVE_IMAGE_BGRA32, MPF_BGRA32}, {ZVE_IMAGE_YUYV, MPF_YUYV},
    {ZVE_IMAGE_I420, MPF_I420},     {ZVE_IMAGE_NV12, MPF_NV12},     {ZVE_IMAGE_NV21, MPF_NV21},
};

// The full-range form of a YUV format is stored as the plain one is.
MPixelFormat storedAs(MPixelFormat format) { return isRgb(format) ? format : format & ~MPixelFormat{MPF_BT601_FULL}; }

// 0 if no image has this format.
ZVEImageFormat imageFormatOf(MPixelFormat format) {
    for (const auto& [image, pixel] : kFormats) {
        if (pixel == storedAs(format)) return image;
    }
    return 0;
}

// Calls visit(plane, bytes in a row, rows to a row of the plane) for each block of memory that an image has.
template <class Visit>
void forEachPlane(const MBitmap& bitmap, Visit visit) {
    // Rounded up, so that an odd last column still has its chroma: a width of 5 makes 3 pairs, and
    // a YUYV row of 12 bytes. The 64 bits keep the sums from overflowing at large widths.
    const int64_t pairs = (int64_t{bitmap.width} + 1) / 2;
    switch (storedAs(bitmap.format)) {
    case MPF_YUYV: return visit(0, 4 * pairs, 1);
    case MPF_I420: return visit(0, bitmap.width, 1), visit(1, pairs, 2), visit(2, pairs, 2);
    // The interleaved chroma is one block, visited once through the pointer to its first byte:
    // plane 1 for NV12, plane 2 for NV21. The other pointer lies one byte further into the same
    // block.
    case MPF_NV12: return visit(0, bitmap.width, 1), visit(1, 2 * pairs, 2);
    case MPF_NV21: return visit(0, bitmap.width, 1), visit(2, 2 * pairs, 2);
    default: return visit(0, int64_t{bitmap.width} * pixelBytesOf(bitmap.format), 1);
    }
}

// Tests pointers and pitches but not the size. A negative width would ask for a negative number of
// bytes and pass, so callers have to rule that out themselves.
bool holdsItsRows(const MBitmap& bitmap) {
    bool holds = true;
    forEachPlane(bitmap,
                 [&](int plane, int64_t bytes, int) { holds &= bitmap.plane[plane] && bitmap.pitch[plane] >= bytes; });
    return holds;
}

// The OR is odd if either side is: 640 by 481 is refused for NV21. YUYV shares chroma along a row
// only, so its height may be odd.
bool cutsThroughChroma(const MBitmap& bitmap) {
    if (bitmap.format == MPF_NV21) return (bitmap.width | bitmap.height) % 2 != 0;
    return bitmap.format == MPF_YUYV && bitmap.width % 2 != 0;
}

// The host passes interleaved chroma as its plane 1 in either order, while a bitmap has a pointer
// for each channel. NV21 therefore gets plane 2 at the first byte and plane 1 one byte on, and
// NV12 the reverse. Both pointers share the pitch of the one block.
MBitmap bitmapOver(const ZVEImage& image, MPixelFormat format) {
    MBitmap bitmap{format, image.width, image.height};
    for (int plane = 0; plane < (isRgb(format) ? 1 : 3); ++plane) {
        bitmap.plane[plane] = image.plane[plane];
        bitmap.pitch[plane] = image.pitch[plane];
    }
    if (format == MPF_NV21 || format == MPF_NV12) {
        uint8_t* pairs = image.plane[1];
        bitmap.plane[format == MPF_NV21 ? 2 : 1] = pairs;
        bitmap.plane[format == MPF_NV21 ? 1 : 2] = pairs ? pairs + 1 : nullptr;
        bitmap.pitch[2] = image.pitch[1];
    }
    return bitmap;
}

// Copying a large image is quicker on several cores. Bands start on even rows, for the chroma.
void copyRowsSideBySide(const MBitmap& dst, const MBitmap& src) {
    constexpr int kBands = 4, kLeastRows = 64;
    // Division comes before the mask. 258 rows give 64 to a band, the last running from 192 to
    // 258; 255 rows give 62, which is too few, and are copied in one go.
    const int rows = src.height / kBands & ~1;
    if (rows < kLeastRows) return copyRows(dst, src, 0, src.height);
    (void)runSideBySide(kBands, [&](int band) {
        copyRows(dst, src, band * rows, band == kBands - 1 ? src.height : (band + 1) * rows);
        return ZVE_OK;
    });
}

}  // namespace

// Callers take 0 as a refusal, so a pixel format of value 0 could not be listed in the table.
MPixelFormat pixelFormatOf(ZVEImageFormat format) {
    for (const auto& [image, pixel] : kFormats) {
        if (image == format) return pixel;
    }
    return 0;
}

PlaneSet planesOf(const MBitmap& bitmap) {
    return {{bitmap.plane[0], bitmap.plane[1], bitmap.plane[2]}, {bitmap.pitch[0], bitmap.pitch[1], bitmap.pitch[2]}};
}

MBitmap rowsFrom(const MBitmap& bitmap, int top) {
    MBitmap rows = bitmap;
    rows.height -= top;
    rows.plane[0] = rowOf(bitmap, top);
    // NV21 is the one format here whose chroma pointers are moved. Its chroma row top / 2 begins
    // with an even row of pixels, hence the rule that `top` is even.
    for (int plane = 1; plane < 3 && bitmap.format == MPF_NV21; ++plane) {
        rows.plane[plane] = rowOf(bitmap, top / 2, plane);
    }
    return rows;
}

ZVEResult checkPair(const MBitmap* src, const MBitmap* dst) {
    if (!src || !dst) return ZVE_ERR_INVALID;
    // The source is checked for size and format first; the destination then just has to equal it.
    if (src->width < 1 || src->height < 1 || !imageFormatOf(src->format)) return ZVE_ERR_UNSUPPORTED;
    if (dst->format != src->format || dst->width != src->width || dst->height != src->height) return ZVE_ERR_INVALID;
    if (dst->plane[0] == src->plane[0] || cutsThroughChroma(*src)) return ZVE_ERR_INVALID;
    for (const MBitmap* bitmap : {src, dst}) {
        // holdsItsRows() sees interleaved chroma as a single block, so the second pointer and the
        // equal pitches have to be checked here.
        const bool hasBothChromas = bitmap->plane[1] && bitmap->plane[2] && bitmap->pitch[1] == bitmap->pitch[2];
        if (!holdsItsRows(*bitmap) || (familyOf(bitmap->format) == FormatFamily::SemiPlanar && !hasBothChromas))
            return ZVE_ERR_INVALID;
    }
    return ZVE_OK;
}

// `top` and `bottom` count rows of pixels, and `step` turns them into rows of the plane: rows 32
// to 64 are chroma rows 16 to 32. With bands that meet on even rows, no chroma row is copied twice
// or left out between them.
void copyRows(const MBitmap& dst, const MBitmap& src, int top, int bottom) {
    forEachPlane(src, [&](int plane, int64_t bytes, int step) {
        for (int y = top / step; y < bottom / step; ++y) {
            // memmove allows a row to be copied onto itself or onto memory that overlaps it.
            std::memmove(rowOf(dst, y, plane), rowOf(src, y, plane), size_t(bytes));
        }
    });
}

ZVEResult SpareBitmap::lend(MPixelFormat format, int width, int height, FunctionRef<ZVEResult(const MBitmap&)> use) {
    // Setting the flag claims kept_. A caller that finds it set, even one nested inside `use`,
    // works in a bitmap of its own that is freed on return.
    if (lent_.test_and_set(std::memory_order_acquire)) {
        OwnedBitmap own;
        ZVE_TRY(own.allocateUnset(format, width, height));
        return use(own);
    }
    // From here to the clear() there must be no early return, hence a result variable and not
    // ZVE_TRY: a flag left set would make all later runs allocate their own bitmap.
    ZVEResult result = ZVE_OK;
    if (kept_.empty() || kept_->format != format || kept_->width != width || kept_->height != height) {
        kept_.reset();  // first, so that there is never more than one
        result = kept_.allocateUnset(format, width, height);
    }
    if (result == ZVE_OK) result = use(kept_);
    // The release pairs with the acquire above, so the next thread to claim the flag sees kept_ as
    // this one left it.
    lent_.clear(std::memory_order_release);
    return result;
}

ZVEResult bitmapOfImage(const ZVEImage* image, MBitmap& bitmap) {
    if (!image) return ZVE_ERR_INVALID;
    // ImageToBitmap() accepts these two formats, but the engine does not run on them.
    if (image->format == ZVE_IMAGE_I420 || image->format == ZVE_IMAGE_NV12) return ZVE_ERR_UNSUPPORTED;
    ZVE_TRY(ImageToBitmap(*image, &bitmap));
    // Has to precede holdsItsRows(), which a negative width would slip past.
    if (bitmap.width < 1 || bitmap.height < 1) return ZVE_ERR_UNSUPPORTED;
    return holdsItsRows(bitmap) && !cutsThroughChroma(bitmap) ? ZVE_OK : ZVE_ERR_INVALID;
}

ZVEResult replaceImage(ZVEImage* image, SpareBitmap* spare,
                       FunctionRef<ZVEResult(const MBitmap&, const MBitmap&)> run) {
    MBitmap source;
    ZVE_TRY(bitmapOfImage(image, source));
    // The copy is part of the function that is lent the bitmap, so the spare is not released
    // before its pixels are back in the image.
    const auto runAndCopy = [&](const MBitmap& output) {
        ZVE_TRY(run(source, output));
        // The arguments are destination first: `source` lies over the host's planes and is
        // overwritten here.
        copyRowsSideBySide(source, output);
        return ZVE_OK;
    };
    if (spare) return spare->lend(source.format, source.width, source.height, runAndCopy);
    OwnedBitmap output;
    ZVE_TRY(output.allocateUnset(source.format, source.width, source.height));
    return runAndCopy(output);
}

}  // namespace ozve

using namespace ozve;

ZVEResult ImageToBitmap(ZVEImage image, MBitmap* bitmap) {
    if (!bitmap) return ZVE_ERR_INVALID;
    // A refused image still gives its size.
    bitmap->width = image.width;
    bitmap->height = image.height;
    const MPixelFormat format = pixelFormatOf(image.format);
    // RGB565 is in the table, so it needs a refusal of its own.
    if (!format || format == MPF_RGB565) return ZVE_ERR_UNSUPPORTED;
    *bitmap = bitmapOver(image, format);
    return ZVE_OK;
}

// The image must come with its planes and pitches set, as the pixels are copied into them. Format
// and size are filled in from the bitmap, and the host's description changes only on success.
ZVEResult BitmapToImage(const MBitmap* bitmap, ZVEImage* image) {
    if (!bitmap || !image) return ZVE_ERR_INVALID;
    ZVEImage result = *image;
    result.format = imageFormatOf(bitmap->format);
    result.width = bitmap->width;
    result.height = bitmap->height;
    if (!result.format || result.format == ZVE_IMAGE_NV12) return ZVE_ERR_UNSUPPORTED;

    const MBitmap target = bitmapOver(result, storedAs(bitmap->format));
    // A negative width would pass both checks of the rows and then turn into a huge size_t in
    // copyRows().
    if (bitmap->width < 0 || !holdsItsRows(*bitmap) || !holdsItsRows(target)) return ZVE_ERR_INVALID;
    copyRows(target, *bitmap, 0, bitmap->height);
    *image = result;
    return ZVE_OK;
}

ZVEResult EngineBitmapAlloc(MBitmap* bitmap) { return bitmap ? allocateUnset(*bitmap) : ZVE_ERR_INVALID; }

// The description is cleared once the memory is gone, so no pointer to freed planes stays behind.
// If freeing fails, it is left as it was.
ZVEResult EngineBitmapFree(MBitmap* bitmap) {
    ZVE_TRY(MBitmapFree(bitmap));
    *bitmap = {};
    return ZVE_OK;
}
