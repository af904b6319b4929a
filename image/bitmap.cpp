/*
 * Works out how the planes of each format are laid out, and allocates and frees them. Allocation
 * goes from a shape, through the pitches, to a single block that holds all planes. plane[0] is the
 * start of that block and its only owner, so freeing it frees the others. The public functions and
 * OwnedBitmap share this path, and differ in whether the memory is zeroed and whether rows are
 * packed or padded to whole blocks.
 */
#include "image/bitmap.h"

#include <algorithm>

#include "image/pixel_format.h"
#include "platform/owned.h"

namespace ozve {
namespace {

constexpr int kPackedRowAlignment = 4;
constexpr int kPlaneAlignment = 16;  // grey and Y planes hold whole blocks of 16 by 16
constexpr MPixelFormat kVyuy = 0x50000610;

// `multiple` must be a power of two, since the mask clears the low bits: 17 to a multiple of 16 is
// 32 & -16, or 32.
constexpr int64_t roundUp(int64_t value, int multiple) { return (value + multiple - 1) & -int64_t{multiple}; }

// `rowBytes` is the least that a pitch may be, and `defaultPitch` is what is used when the caller
// sets none.
struct PlaneShape {
    int64_t rowBytes;
    int64_t defaultPitch;
    int64_t rows;
};

struct BitmapShape {
    int planeCount = 0;  // 0 for a format that is not allocated
    // Entries that a shape does not name are zero, and settlePitches relies on this to clear the
    // pitches of unused planes.
    PlaneShape planes[3];
};

BitmapShape packedShape(int64_t rowBytes, int height) {
    return {1, {{rowBytes, roundUp(rowBytes, kPackedRowAlignment), height}}};
}

BitmapShape shapeOf(MPixelFormat format, int64_t width, int height) {
    const PlaneShape luma = {width, roundUp(width, kPlaneAlignment), roundUp(height, kPlaneAlignment)};
    switch (format) {
    case MPF_INDEXED8:
    case MPF_RGB565:
    case MPF_BGR565:
    case MPF_RGB666:
    case MPF_BGR666:
    case MPF_RGB24:
    case MPF_BGR24:
    case MPF_RGBX32:
    case MPF_BGRX32:
    case MPF_RGBA32:
    case MPF_BGRA32: return packedShape(width * (storageBitsOf(format) / 8), height);
    case MPF_UYVY:
    // Two pixels share their chroma, so an odd width is rounded up: 5 pixels take 12 bytes.
    case kVyuy: return packedShape(2 * roundUp(width, 2), height);
    case MPF_GREY8:
    case MPF_GREY8 | MPF_BT601_FULL: return {1, {luma}};
    case MPF_I444:
    case MPF_I444 | MPF_BT601_FULL:
    case MPF_I440:
    case MPF_I440 | MPF_BT601_FULL:
    case MPF_I422:
    case MPF_I422 | MPF_BT601_FULL:
    case MPF_I420:
    case MPF_I420_FULL:
    case MPF_I420_VARIANT: {
        // For I420 at 100 by 50, luma has a pitch of 112 and 64 rows, and each chroma plane has
        // rows of 50 bytes, a pitch of 56 and 32 rows.
        const int stepX = chromaStepXOf(format);
        const PlaneShape chroma = {roundUp(width, stepX) / stepX, luma.defaultPitch / stepX,
                                   luma.rows / chromaStepYOf(format)};
        return {3, {luma, chroma, chroma}};
    }
    case MPF_NV21: {
        // Both entries describe the one plane of interleaved chroma, in which a width of 5 takes 6
        // bytes.
        const PlaneShape chroma = {roundUp(width, 2), luma.defaultPitch, luma.rows / 2};
        return {3, {luma, chroma, chroma}};
    }
    default: return {};
    }
}

// Keeps the caller's pitches if all that the shape needs are set, and writes the defaults otherwise.
ZVEResult settlePitches(MBitmap& bitmap, const BitmapShape& shape) {
    // One zero among the needed pitches discards the others too.
    const bool chosen = std::count(bitmap.pitch, bitmap.pitch + shape.planeCount, 0) == 0;
    // Tested before the pitch is narrowed to int32_t. No other plane has a larger default than the
    // first.
    if (!chosen && shape.planes[0].defaultPitch > kMaxBlockBytes) return ZVE_ERR_NO_MEMORY;
    for (int i = 0; i < 3; ++i) {
        if (!chosen || i >= shape.planeCount) bitmap.pitch[i] = int32_t(shape.planes[i].defaultPitch);
        // Also refuses negative pitches. By now the bitmap's pitches may have been rewritten, even
        // though the call fails.
        if (bitmap.pitch[i] < shape.planes[i].rowBytes) return ZVE_ERR_INVALID;
    }
    return ZVE_OK;
}

// Replaces the bitmap's block with one of this shape.
ZVEResult allocatePlanes(MBitmap& bitmap, const BitmapShape& shape, bool zeroed = true) {
    ZVE_TRY(settlePitches(bitmap, shape));
    int64_t bytes[3];
    for (int i = 0; i < 3; ++i) {
        bytes[i] = bitmap.pitch[i] * shape.planes[i].rows;
        if (bytes[i] > kMaxBlockBytes) return ZVE_ERR_NO_MEMORY;
    }
    const bool interleaved = shape.planeCount == 3 && bitmap.format == MPF_NV21;
    // The two NV21 chroma planes overlap, so they need the larger size and not the sum.
    const int64_t chromaBytes = interleaved ? std::max(bytes[1], bytes[2]) : bytes[1] + bytes[2];

    Buffer<uint8_t> block;
    // Even a plane of no bytes has an address.
    const int64_t size = std::max<int64_t>(bytes[0] + chromaBytes, 1);
    ZVE_TRY(zeroed ? block.allocateZeroed(size) : block.allocate(size));
    // The old block is freed only once the new one exists, so a failure keeps the old planes.
    // plane[0] must therefore be null or a block from MMemAlloc on entry, never uninitialised.
    MMemFree(nullptr, std::exchange(bitmap.plane[0], block.release()));
    if (shape.planeCount == 3) {
        uint8_t* chroma = bitmap.plane[0] + bytes[0];
        // NV21 stores V before U, so plane[1], which is U, starts one byte later.
        bitmap.plane[1] = interleaved ? chroma + 1 : chroma;
        bitmap.plane[2] = interleaved ? chroma : chroma + bytes[1];
    }
    return ZVE_OK;
}

ZVEResult allocateAs(MBitmap& bitmap, MPixelFormat shapedLike, bool zeroed) {
    if (bitmap.width < 1 || bitmap.height < 1) return ZVE_ERR_UNSUPPORTED;
    const BitmapShape shape = shapeOf(shapedLike, bitmap.width, bitmap.height);
    return shape.planeCount == 0 ? ZVE_ERR_UNSUPPORTED : allocatePlanes(bitmap, shape, zeroed);
}

}  // namespace

ZVEResult allocateUnset(MBitmap& bitmap) {
    // YUYV takes as much room as UYVY, so it borrows that shape while the bitmap keeps its own
    // format.
    return allocateAs(bitmap, bitmap.format == MPF_YUYV ? +MPF_UYVY : bitmap.format, false);
}

ZVEResult OwnedBitmap::allocateUnset(MPixelFormat format, int width, int height) {
    MBitmap bitmap = {format, width, height};
    // Qualified, because the plain name would find this member function instead.
    ZVE_TRY(ozve::allocateUnset(bitmap));
    adopt(bitmap);
    return ZVE_OK;
}

ZVEResult OwnedBitmap::allocate(MPixelFormat format, int width, int height) {
    MBitmap bitmap = {format, width, height};
    ZVE_TRY(MBitmapAlloc(&bitmap));
    adopt(bitmap);
    return ZVE_OK;
}

ZVEResult OwnedBitmap::allocatePacked(MPixelFormat format, int width, int height) {
    // Zero sides are accepted here, unlike in allocateAs, and yield a block of one byte.
    if (width < 0 || height < 0) return ZVE_ERR_INVALID;
    MBitmap bitmap = {format, width, height};
    ZVE_TRY(allocatePlanes(bitmap, packedShape(int64_t{width} * pixelBytesOf(format), height)));
    adopt(bitmap);
    return ZVE_OK;
}

MBitmap* OwnedBitmap::releaseToHeap() {
    auto descriptor = makeOwned<MBitmap>();
    // Without a descriptor nothing is released, so the planes stay with this object and its
    // destructor frees them.
    if (descriptor) *descriptor = release();
    return descriptor.release();
}

}  // namespace ozve

using namespace ozve;

ZVEResult MBitmapAlloc(MBitmap* bitmap) { return bitmap ? allocateAs(*bitmap, bitmap->format, true) : ZVE_ERR_INVALID; }

ZVEResult MBitmapFree(MBitmap* bitmap) {
    if (!bitmap) return ZVE_ERR_INVALID;
    // Clears the whole descriptor, so a second call finds a null plane and frees nothing.
    MMemFree(nullptr, std::exchange(*bitmap, {}).plane[0]);
    return ZVE_OK;
}

MBitmap* UTIL_MBitmapCreate(int32_t width, int32_t height, MPixelFormat format) {
    OwnedBitmap bitmap;
    return bitmap.allocatePacked(format, width, height) == ZVE_OK ? bitmap.releaseToHeap() : nullptr;
}

void UTIL_MBitmapFree(MBitmap* bitmap) {
    // The planes go first, because their address is read from the descriptor.
    if (bitmap) MMemFree(nullptr, bitmap->plane[0]);
    MMemFree(nullptr, bitmap);
}
