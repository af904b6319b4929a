// How the measurements check a caller's bitmap and read its pixels.
#pragma once

#include <ozve/types.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "effects/core/vocabulary/lut.h"
#include "effects/core/vocabulary/rgb.h"
#include "filters/toolkit/colour_space.h"
#include "image/bitmap.h"
#include "image/pixel_format.h"
#include "platform/arithmetic.h"

namespace ozve::analysis {

// The BT.601 colour differences, times 256.
constexpr int blueDifference(Rgb pixel) { return -43 * pixel.r - 85 * pixel.g + 128 * pixel.b; }
constexpr int redDifference(Rgb pixel) { return 128 * pixel.r - 107 * pixel.g - 21 * pixel.b; }

constexpr bool is565(MPixelFormat format) { return format == MPF_RGB565 || format == MPF_BGR565; }
constexpr bool is24Bit(MPixelFormat format) { return format == MPF_RGB24 || format == MPF_BGR24; }
constexpr bool isCommonRgb(MPixelFormat format) { return isTrueColour(format) || is565(format); }
bool isAnyRgb(MPixelFormat format);
bool isOnePlane(MPixelFormat format);

// Below this, three counts a pixel fit a bin of 32 bits and the squared deviations of 1024 times a level fit 64.
inline constexpr int64_t kPixelLimit = int64_t{1} << 30;

constexpr int64_t pixelCount(const MBitmap& bitmap) { return int64_t{bitmap.width} * bitmap.height; }
constexpr MRect boundsOf(const MBitmap& bitmap) { return {0, 0, bitmap.width, bitmap.height}; }

// Whether the size is sound and plane 0 is there to read. An empty bitmap needs no plane.
constexpr bool isReadable(const MBitmap& bitmap) {
    if (bitmap.width < 0 || bitmap.height < 0 || pixelCount(bitmap) >= kPixelLimit) return false;
    return bitmap.plane[0] || pixelCount(bitmap) == 0;
}

constexpr bool hasPixels(const MBitmap& bitmap) { return isReadable(bitmap) && pixelCount(bitmap) > 0; }

// Pixels with a byte for each channel, green in the middle.
template <int kBytes>
class ByteLayout {
public:
    explicit ByteLayout(bool redFirst) : red_(redFirst ? 0 : 2), blue_(redFirst ? 2 : 0) {}

    Rgb read(const uint8_t* row, ptrdiff_t x) const {
        const uint8_t* pixel = row + x * kBytes;
        return {pixel[red_], pixel[1], pixel[blue_]};
    }

    void write(uint8_t* row, ptrdiff_t x, Rgb colour) const {
        uint8_t* pixel = row + x * kBytes;
        pixel[red_] = uint8_t(colour.r);
        pixel[1] = uint8_t(colour.g);
        pixel[blue_] = uint8_t(colour.b);
    }

private:
    ptrdiff_t red_, blue_;
};

// Pixels whose channels are bit fields of a little-endian word. The top of a field is the top of its channel's byte.
class FieldLayout {
public:
    explicit FieldLayout(const MbfPixInfo& info)
        : bytes_(ptrdiff_t(info.bytesPerSample[0])),
          red_(info.channelMask[0]),
          green_(info.channelMask[1]),
          blue_(info.channelMask[2]) {}

    Rgb read(const uint8_t* row, ptrdiff_t x) const {
        const uint8_t* pixel = row + x * bytes_;
        uint32_t word = loadUnaligned<uint16_t>(pixel);
        if (bytes_ > 2) word |= uint32_t{pixel[2]} << 16;
        if (bytes_ > 3) word |= uint32_t{pixel[3]} << 24;
        return {red_.extract(word), green_.extract(word), blue_.extract(word)};
    }

    // For 16-bit pixels only: nothing adjusts wider ones with narrow fields.
    void write(uint8_t* row, ptrdiff_t x, Rgb colour) const {
        storeUnaligned(row + x * bytes_,
                       uint16_t(red_.place(colour.r) | green_.place(colour.g) | blue_.place(colour.b)));
    }

private:
    struct Field {
        explicit Field(uint32_t bits) : mask(bits), headroom(bits ? std::countl_zero(bits) : 0) {}
        int extract(uint32_t word) const { return int(((word & mask) << headroom) >> 24); }
        uint32_t place(int level) const { return ((uint32_t(level) << 24) >> headroom) & mask; }

        uint32_t mask;
        int headroom;
    };

    ptrdiff_t bytes_;
    Field red_, green_, blue_;
};

// All zeros for a format that does not decode.
MbfPixInfo describe(MPixelFormat format);

// Calls `use` with the layout of an RGB format, so that the choice is made outside of its loops.
template <class Use>
auto withLayout(MPixelFormat format, Use use) {
    const MbfPixInfo info = describe(format);
    const bool byteFields = info.maskBits[0] == 8 && info.maskBits[1] == 8 && info.maskBits[2] == 8;
    const bool redFirst = isRedFirst(format);
    if (byteFields && info.bytesPerSample[0] == 3) return use(ByteLayout<3>(redFirst));
    if (byteFields && info.bytesPerSample[0] == 4) return use(ByteLayout<4>(redFirst));
    return use(FieldLayout(info));
}

// Calls visit(Rgb) for the pixels of a rectangle inside an RGB bitmap, row by row.
template <class Visit>
void forEachPixel(const MBitmap& bitmap, MRect rect, Visit visit) {
    if (rect.left == rect.right) return;
    withLayout(bitmap.format, [&](auto layout) {
        for (int y = rect.top; y < rect.bottom; ++y) {
            const uint8_t* row = rowOf(bitmap, y);
            for (int x = rect.left; x < rect.right; ++x)
                visit(layout.read(row, x));
        }
    });
}

template <class Visit>
void forEachPixel(const MBitmap& bitmap, Visit visit) {
    forEachPixel(bitmap, boundsOf(bitmap), visit);
}

// Replaces every pixel of a bitmap in a common RGB format by adjust(pixel). Alpha is kept.
template <class Adjust>
void adjustPixels(const MBitmap& work, Adjust adjust) {
    withLayout(work.format, [&](auto layout) {
        const int width = work.width;
        for (int y = 0; y < work.height; ++y) {
            uint8_t* row = rowOf(work, y);
            for (int x = 0; x < width; ++x)
                layout.write(row, x, adjust(layout.read(row, x)));
        }
    });
}

void mapChannels(const MBitmap& work, const Lut& red, const Lut& green, const Lut& blue);

}  // namespace ozve::analysis
