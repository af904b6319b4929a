// The classes of pixel format that effects tell apart.
#pragma once

#include <ozve/image.h>

namespace ozve {

// A set of layouts. An image has exactly one.
enum Layouts : uint32_t {
    kNoLayout = 0,

    kRgb24 = 1 << 0,
    kBgr24 = 1 << 1,
    kRgba32 = 1 << 2,
    kBgra32 = 1 << 3,
    kRgb565 = 1 << 4,
    kBgr565 = 1 << 5,
    kOtherRgb = 1 << 6,  // other channel widths, and 32 bits without alpha
    kI420 = 1 << 7,
    kI420Full = 1 << 8,
    kOther420 = 1 << 9,  // three planes, in another colour space or arrangement
    kPlanar422 = 1 << 10,
    kPlanar440 = 1 << 11,
    kPlanar444 = 1 << 12,
    kNv21 = 1 << 13,
    kNv12 = 1 << 14,
    kYuyv = 1 << 15,
    kUyvy = 1 << 16,
    kGrey = 1 << 17,

    kAny24Bit = kRgb24 | kBgr24,
    kAny32Bit = kRgba32 | kBgra32,
    kTrueColour = kAny24Bit | kAny32Bit,  // what the named looks take
    kAnyRgb = kTrueColour | kRgb565 | kBgr565 | kOtherRgb,
    kAnyI420 = kI420 | kI420Full,
    kPlanar420 = kAnyI420 | kOther420,
    kPlanarYuv = kPlanar420 | kPlanar422 | kPlanar440 | kPlanar444,
    kSemiPlanar = kNv21 | kNv12,
    kThreePlanes = kPlanarYuv | kSemiPlanar,
    kPacked422 = kYuyv | kUyvy,
    kAllButPacked422 = kAnyRgb | kThreePlanes | kGrey,
};

constexpr Layouts operator|(Layouts a, Layouts b) { return Layouts(uint32_t{a} | uint32_t{b}); }
constexpr Layouts operator-(Layouts a, Layouts b) { return Layouts(uint32_t{a} & ~uint32_t{b}); }

// kNoLayout for a format that can be decoded but not processed: channels of more than 8 bits or that do not fit the
// pixel, chroma subsampled by more than 2.
Layouts layoutOf(const MbfPixInfo& info);

// Where the samples of one plane lie.
struct PlaneShape {
    int step;            // bytes from a sample to the next
    int shiftX, shiftY;  // a sample serves 1 << shift pixels

    int offsetOf(int x) const { return (x >> shiftX) * step; }
    int rowOf(int y) const { return y >> shiftY; }
};

// Interleaved chroma is described as two planes with a step of 2, and packed 4:2:2 as one.
PlaneShape planeShape(const MbfPixInfo& info, int plane);

}  // namespace ozve
