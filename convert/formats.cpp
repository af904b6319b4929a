/*
 * Translates a pixel-format code into an MPPFormatDesc, and that description into the steps,
 * offsets, bases and pitches by which the components of a picture are reached. MPPDecodeFormat
 * chooses a decoder by the family of the code. For YUV, one table serves both directions:
 * decodeYuv searches it by code, and MPPGetPlaneLayout later searches it by class. MPPSetupPlanes
 * reads the plane count, offsets and class that MPPGetPlaneLayout filled in, so it has to run
 * after it.
 */
#include "convert/formats.h"

#include <algorithm>
#include <utility>

#include "platform/arithmetic.h"

namespace ozve::convert {
namespace {

// A YUV format that has a class of its own.
struct YuvLayout {
    // Held without its colour space, because decodeYuv strips that from a code before it searches.
    MPixelFormat code;
    FormatClass cls;
    int subX, subY;
    // Bytes from one sample of a component to the next. MPF_YUYV stores Y U Y V in four bytes, so
    // luma advances by 2 and chroma by 4.
    int lumaStep = 1, chromaStep = 1;
    int offY = 0, offU = 0, offV = 0;

    // Semi-planar rows have a chroma step of 2 but a luma step of 1, so they do not count as
    // packed.
    bool isPacked() const { return lumaStep > 1; }
};

// Each class has one row here, so a search by class is unambiguous. The exchanged classes have the
// same steps and offsets as their plain forms; only the class tells them apart.
constexpr YuvLayout kYuvLayouts[] = {
    {MPF_YUYV, kClassYuyv, 2, 1, 2, 4, 0, 1, 3},
    {0x50000110, kClassYuyvExchanged, 2, 1, 2, 4, 0, 1, 3},
    {0x50000210, kClassYvyu, 2, 1, 2, 4, 0, 3, 1},
    {0x50000310, kClassYvyuExchanged, 2, 1, 2, 4, 0, 3, 1},
    {MPF_UYVY, kClassUyvy, 2, 1, 2, 4, 1, 0, 2},
    {0x50000510, kClassUyvyExchanged, 2, 1, 2, 4, 1, 0, 2},
    {0x50000610, kClassVyuy, 2, 1, 2, 4, 1, 2, 0},
    {0x50000710, kClassVyuyExchanged, 2, 1, 2, 4, 1, 2, 0},
    {0x70000008, kClassYyuv, 2, 1, 2, 4, 0, 2, 3},
    {0x50000000, kClassYuv, 1, 1, 3, 3, 0, 1, 2},
    {0x50000200, kClassYvu, 1, 1, 3, 3, 0, 2, 1},
    {0x50000400, kClassUvy, 1, 1, 3, 3, 2, 0, 1},
    {0x50000600, kClassVuy, 1, 1, 3, 3, 2, 1, 0},
    {0x70000009, kClassYuvx, 1, 1, 4, 4, 0, 1, 2},
    {MPF_I420, kClassI420, 2, 2},
    {MPF_I440, kClassI440, 1, 2},
    {MPF_I422, kClassI422, 2, 1},
    {MPF_I444, kClassI444, 1, 1},
    {0x50000a11, kClassI420Vu, 2, 2},
    {0x50000a01, kClassI440Vu, 1, 2},
    {0x50000a10, kClassI422Vu, 2, 1},
    {0x50000a00, kClassI444Vu, 1, 1},
    {MPF_NV21, kClassNv21, 2, 2, 1, 2},
    {MPF_NV12, kClassNv12, 2, 2, 1, 2},
    {0x70000004, kClassSemiPlanar422A, 2, 1, 1, 2},
    {0x70000005, kClassSemiPlanar422B, 2, 1, 1, 2},
};

template <class Key>
const YuvLayout* findLayout(Key YuvLayout::*member, Key key) {
    const YuvLayout* found = std::ranges::find(kYuvLayouts, key, member);
    return found == std::end(kYuvLayouts) ? nullptr : found;
}

ZVEResult decodeRgb(MPPFormatDesc& desc, MPixelFormat code) {
    const int bits = storageBitsOf(code);
    // Negative if the channels claim more bits than the pixel has, which the next line rejects.
    // RGB565 gives 16 - 5 - 6 - 5 = 0.
    const int spareBits = bits - channelBitsOf(code, 0) - channelBitsOf(code, 1) - channelBitsOf(code, 2);
    if (bits < 16 || spareBits < 0) return ZVE_ERR_UNSUPPORTED;

    // Unlike the effects, conversions take a format with alpha to have it below the channels.
    const int lowest = hasAlpha(code) ? spareBits : 0;
    desc.rgb.bits = bits;
    for (int channel = 0; channel < 3; ++channel)
        desc.rgb.field[channel] = {lowest + channelShiftOf(code, channel), channelBitsOf(code, channel)};
    // With 8-bit channels in 32 bits, spareBits is 8: alpha takes bits 0 to 7 and the channels
    // move up by 8. Without alpha, the free byte is bits 24 to 31. Otherwise the field keeps its
    // size of 0.
    if (bits == 32 && spareBits >= 8) desc.rgb.field[RgbLayout::kFourth] = {hasAlpha(code) ? 0 : 24, 8};
    return ZVE_OK;
}

ZVEResult decodeIndexed(MPPFormatDesc& desc, MPixelFormat code) {
    desc.rgb = kBgr24Layout;
    desc.indexBits = code == MPF_INDEXED1 ? 1 : code == MPF_INDEXED4 ? 4 : code == MPF_INDEXED8 ? 8 : 0;
    // An unknown code leaves indexBits at 0, which isIndexed() reports as not indexed.
    return desc.isIndexed() ? ZVE_OK : ZVE_ERR_UNSUPPORTED;
}

ZVEResult decodeGrey(MPPFormatDesc& desc, MPixelFormat code) {
    desc.cls = kClassGrey;
    desc.space = colourSpaceOf(code);
    return storageBitsOf(code) == 8 ? ZVE_OK : ZVE_ERR_UNSUPPORTED;
}

ZVEResult decodeYuv(MPPFormatDesc& desc, MPixelFormat code) {
    desc.space = colourSpaceOf(code);
    if (const YuvLayout* layout = findLayout(&YuvLayout::code, withoutColourSpace(code))) {
        desc.cls = layout->cls;
        desc.subX = layout->subX;
        desc.subY = layout->subY;
        return ZVE_OK;
    }

    constexpr int kPlanesYvu = arrangementOf(MPF_I420_VARIANT);
    const int arrangement = arrangementOf(code);
    // Planar codes without a row in the table still pass if their planes come in one of two
    // orders; their subsampling is then read from the code itself.
    if (!isPlanarYuv(code) || (arrangement != kPlanesYuv && arrangement != kPlanesYvu)) return ZVE_ERR_UNSUPPORTED;
    desc.cls = arrangement == kPlanesYvu ? kClassPlanarVu : kClassPlanar;
    desc.subX = chromaStepXOf(code);
    desc.subY = chromaStepYOf(code);
    return ZVE_OK;
}

MPPPlaneInfo rgbPlaneLayout(const MPPFormatDesc& desc) {
    const int bits = desc.isIndexed() ? desc.indexBits : desc.rgb.bits;
    // Rounds up to whole bytes: 24 bits give 3, but a 1-bit index also gives 1, so below 8 bits
    // only `bits` tells the real size of a pixel.
    const int step = (bits + 7) / 8;
    return {.cls = desc.cls, .step = {step, step, step}, .planes = 1, .bits = bits};
}

}  // namespace

ZVEResult MPPDecodeFormat(MPPFormatDesc& desc, const MPPImageFormat& format) {
    // Resets the other fields to their defaults. decodeRgb and decodeIndexed rely on this, as they
    // leave cls at kClassRgb.
    desc = {.width = format.width, .height = format.height};
    switch (familyOf(format.format)) {
    case FormatFamily::Rgb:
    case FormatFamily::RgbAlpha: return decodeRgb(desc, format.format);
    case FormatFamily::Indexed: return decodeIndexed(desc, format.format);
    case FormatFamily::SinglePlane: return decodeGrey(desc, format.format);
    case FormatFamily::Yuv:
    case FormatFamily::SemiPlanar: return decodeYuv(desc, format.format);
    default: return ZVE_ERR_UNSUPPORTED;
    }
}

MPPPlaneInfo MPPGetPlaneLayout(const MPPFormatDesc& desc) {
    if (desc.isRgb()) return rgbPlaneLayout(desc);

    const YuvLayout* named = findLayout(&YuvLayout::cls, desc.cls);
    // Grey and the two planar classes with unusual subsampling have no row; the default layout
    // gives them steps of 1 and offsets of 0.
    const YuvLayout layout = named ? *named : YuvLayout{};
    return {.cls = desc.cls,
            .step = {layout.lumaStep, layout.chromaStep, layout.chromaStep},
            .packed = layout.isPacked(),
            .planar = !layout.isPacked(),
            .planes = layout.isPacked() || desc.cls == kClassGrey ? 1 : 3,
            .offY = layout.offY,
            .offU = layout.offU,
            .offV = layout.offV,
            .bits = desc.cls == kClassYuvx ? 8 : 8 * layout.lumaStep};
}

void MPPSetupPlanes(MPPPlaneInfo& info, uint8_t* const planes[], const int32_t pitches[]) {
    const int offsets[] = {info.offY, info.offU, info.offV};
    for (int i = 0; i < 3; ++i) {
        // With one plane, the three components share its pointer and pitch and differ only in
        // offset, so just the first entry of each array is read.
        const int plane = info.planes == 3 ? i : 0;
        info.base[i] = rebase(planes[plane], offsets[i]);
        info.pitch[i] = pitches[plane];
    }
    // Here the caller's second plane is V. After the swap, index 1 is U and index 2 is V, as for
    // the other classes.
    if (hasVPlaneFirst(FormatClass(info.cls))) {
        std::swap(info.base[1], info.base[2]);
        std::swap(info.pitch[1], info.pitch[2]);
    }
}

}  // namespace ozve::convert
