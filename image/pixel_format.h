// The fields of a pixel-format code, by name. <ozve/types.h> draws the layout.
#pragma once

#include <ozve/image.h>

namespace ozve {

enum class FormatFamily : uint32_t {
    Rgb = 1,
    SizedOnly = 2,  // two codes of which nothing is known but their size
    RgbAlpha = 3,
    Indexed = 4,
    Yuv = 5,
    SinglePlane = 6,
    SemiPlanar = 7,  // and compressed textures
};

enum class ColourSpace : uint32_t { Bt601Studio, Bt601Full, Bt709Studio, Bt709Full };

constexpr int formatField(MPixelFormat format, int lowestBit, int bits) {
    return int(format >> lowestBit & ((1u << bits) - 1));
}

constexpr FormatFamily familyOf(MPixelFormat format) { return FormatFamily(formatField(format, 28, 4)); }

// 8, 16, 24 or 32; 0 where the code does not give whole bytes (YUV, and indexed pixels of 1 or 4 bits).
constexpr int storageBitsOf(MPixelFormat format) {
    const int field = formatField(format, 24, 4);
    return field >= 4 && field <= 7 ? 8 * (field - 3) : 0;
}

constexpr bool isRgb(MPixelFormat format) {
    return familyOf(format) == FormatFamily::Rgb || familyOf(format) == FormatFamily::RgbAlpha;
}

// The four formats of 8 bits a channel that the looks take.
constexpr bool isTrueColour(MPixelFormat format) {
    return format == MPF_RGB24 || format == MPF_BGR24 || format == MPF_RGBA32 || format == MPF_BGRA32;
}

constexpr bool hasAlpha(MPixelFormat format) { return familyOf(format) == FormatFamily::RgbAlpha; }

// RGB: whether red is in the low bits of the pixel, and so first in memory.
constexpr bool isRedFirst(MPixelFormat format) { return formatField(format, 12, 1) != 0; }

// RGB: the width of red (0), green (1) or blue (2).
constexpr int channelBitsOf(MPixelFormat format, int channel) { return formatField(format, 8 - 4 * channel, 4) + 1; }

// RGB: the lowest bit of red (0), green (1) or blue (2) in the little-endian pixel.
constexpr int channelShiftOf(MPixelFormat format, int channel) {
    int shift = 0;
    for (int other = 0; other < 3; ++other) {
        if (isRedFirst(format) ? other < channel : other > channel) shift += channelBitsOf(format, other);
    }
    return shift;
}

// YUV and single planes.
constexpr ColourSpace colourSpaceOf(MPixelFormat format) { return ColourSpace(formatField(format, 12, 2)); }
constexpr MPixelFormat withoutColourSpace(MPixelFormat format) { return format & ~MPixelFormat{MPF_BT709_FULL}; }

// The YUV family: how the components are arranged. 8 and above are planar, the rest packed.
constexpr int arrangementOf(MPixelFormat format) { return formatField(format, 8, 4); }
inline constexpr int kPlanesYuv = arrangementOf(MPF_I420);

constexpr bool isPlanarYuv(MPixelFormat format) {
    return familyOf(format) == FormatFamily::Yuv && arrangementOf(format) >= kPlanesYuv;
}

// The YUV family and the recoded semi-planar codes: pixels to a chroma sample, across and down.
constexpr int chromaStepXOf(MPixelFormat format) { return formatField(format, 4, 4) + 1; }
constexpr int chromaStepYOf(MPixelFormat format) { return formatField(format, 0, 4) + 1; }

// Bytes a pixel of the one-plane formats that have a name; 0 for any other.
constexpr int pixelBytesOf(MPixelFormat format) {
    constexpr MPixelFormat kSizedOnly16 = 0x25000444;
    constexpr MPixelFormat kSizedOnly24 = 0x26000444;
    constexpr MPixelFormat kKnown[] = {MPF_GREY8,  MPF_GREY16,         MPF_RGB444,   MPF_BGR444,  MPF_RGB555,
                                       MPF_BGR555, MPF_RGB565,         MPF_BGR565,   MPF_RGB666,  MPF_BGR666,
                                       MPF_RGB24,  MPF_BGR24,          MPF_RGBX32,   MPF_BGRX32,  MPF_RGBA32,
                                       MPF_BGRA32, MPF_RGBA32_VARIANT, kSizedOnly16, kSizedOnly24};
    for (const MPixelFormat known : kKnown) {
        if (format == known) return storageBitsOf(format) / 8;
    }
    return 0;
}

constexpr MbfPixKind planarKindOf(ColourSpace space) { return MbfPixKind{MBF_KIND_PLANAR_BT601_STUDIO} << int(space); }

constexpr bool isSemiPlanarKind(MbfPixKind kind) { return kind == MBF_KIND_NV21 || kind == MBF_KIND_NV12; }

}  // namespace ozve
