// What a pixel-format code means to a conversion. Nothing else in this folder looks inside a code.
#pragma once

#include <ozve/converters.h>

#include <array>

#include "image/pixel_format.h"

namespace ozve::convert {

// A format's layout, whatever its colour space: the values of MPPPlaneInfo::cls.
enum FormatClass : uint32_t {
    kClassRgb = 256,  // and indexed
    kClassYvyu = 512,
    kClassYuyv = 513,
    kClassUyvy = 514,
    kClassVyuy = 515,
    kClassYvyuExchanged = 528,  // the same four, with the right pixel's luma first
    kClassYuyvExchanged = 529,
    kClassUyvyExchanged = 530,
    kClassVyuyExchanged = 531,
    kClassYuv = 576,  // packed 4:4:4
    kClassYvu = 577,
    kClassUvy = 578,
    kClassVuy = 579,
    kClassGrey = 640,
    kClassPlanarVu = 768,  // any subsampling without a class of its own; the V plane comes first
    kClassI420Vu = 769,
    kClassI440Vu = 770,
    kClassI422Vu = 771,
    kClassI444Vu = 772,
    kClassPlanar = 1024,  // the same five, with the U plane first
    kClassI420 = 1025,
    kClassI440 = 1026,
    kClassI422 = 1027,
    kClassI444 = 1028,
    kClassNv21 = 0x70000002,
    kClassNv12 = 0x70000003,
    kClassSemiPlanar422A = 0x70000004,  // the two differ only in how the caller points at U and V
    kClassSemiPlanar422B = 0x70000005,
    kClassYyuv = 0x70000008,
    kClassYuvx = 0x70000009,
};

constexpr bool exchangesLumas(FormatClass cls) { return cls >= kClassYvyuExchanged && cls <= kClassVyuyExchanged; }
constexpr bool alternatesLumaAndChroma(FormatClass cls) { return cls >= kClassYvyu && cls <= kClassVyuyExchanged; }
constexpr bool hasVPlaneFirst(FormatClass cls) { return cls >= kClassPlanarVu && cls <= kClassI444Vu; }
constexpr bool hasUnusualSubsampling(FormatClass cls) { return cls == kClassPlanar || cls == kClassPlanarVu; }
constexpr bool isFullyPlanar(FormatClass cls) { return cls >= kClassPlanarVu && cls <= kClassI444; }
constexpr bool isSemiPlanar420(FormatClass cls) { return cls == kClassNv21 || cls == kClassNv12; }
constexpr bool isSemiPlanar422(FormatClass cls) { return cls == kClassSemiPlanar422A || cls == kClassSemiPlanar422B; }
constexpr bool isSemiPlanar(FormatClass cls) { return isSemiPlanar420(cls) || isSemiPlanar422(cls); }

// Some bits of a little-endian pixel word.
struct BitField {
    int position = 0;
    int size = 0;

    bool operator==(const BitField&) const = default;
};

struct RgbLayout {
    enum Field { kRed, kGreen, kBlue, kFourth, kFields };

    int bits = 0;
    std::array<BitField, kFields> field;  // the fourth is the byte that 32-bit channels leave free, or has no size

    bool operator==(const RgbLayout&) const = default;

    constexpr bool hasByteChannels() const {
        for (const int channel : {kRed, kGreen, kBlue}) {
            if (field[channel].size != 8 || field[channel].position % 8 != 0) return false;
        }
        return true;
    }
};

inline constexpr RgbLayout kRgb565Layout = {16, {{{11, 5}, {5, 6}, {0, 5}}}};
inline constexpr RgbLayout kBgr565Layout = {16, {{{0, 5}, {5, 6}, {11, 5}}}};
inline constexpr RgbLayout kBgr24Layout = {24, {{{16, 8}, {8, 8}, {0, 8}}}};
inline constexpr RgbLayout kRgb24Layout = {24, {{{0, 8}, {8, 8}, {16, 8}}}};
inline constexpr RgbLayout kRgbx32Layout = {32, {{{0, 8}, {8, 8}, {16, 8}, {24, 8}}}};

// A decoded MPPImageFormat.
struct MPPFormatDesc {
    FormatClass cls = kClassRgb;
    int width = 0;
    int height = 0;
    RgbLayout rgb;      // RGB: the pixel. Indexed: a word of the palette
    int indexBits = 0;  // indexed: 1, 4 or 8
    ColourSpace space = ColourSpace::Bt601Studio;
    int subX = 1;  // pixels to a chroma sample
    int subY = 1;

    bool isRgb() const { return cls == kClassRgb; }
    bool isIndexed() const { return indexBits != 0; }
    bool isRgb(const RgbLayout& layout) const { return isRgb() && !isIndexed() && rgb == layout; }
    bool isYuv(FormatClass layout, ColourSpace in) const { return cls == layout && space == in; }
};

ZVEResult MPPDecodeFormat(MPPFormatDesc& desc, const MPPImageFormat& format);

// Everything in an MPPPlaneInfo but the bases and pitches.
MPPPlaneInfo MPPGetPlaneLayout(const MPPFormatDesc& desc);

// Turns a caller's planes into a base and a pitch for each component.
void MPPSetupPlanes(MPPPlaneInfo& info, uint8_t* const planes[], const int32_t pitches[]);

}  // namespace ozve::convert
