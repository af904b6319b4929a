/*
 * Turns a pixel-format code into a description of its memory: kind, bits, channel masks, planes
 * and chroma steps. mbf_GetPixInfo stores the code in the caller's struct, has mbf_GetPixFormat
 * classify it, and then chooses the RGB, grey or YUV description by kind. The RGB and YUV
 * functions read the kind and code left in the struct, so classification has to come first. A
 * failure can leave the struct partly filled.
 */
#include "image/pixel_format.h"

#include <bit>

#include "platform/result.h"

namespace ozve {
namespace {

void describePlane(MbfPixInfo& info, int plane, uint32_t bytesPerSample, uint32_t subX, uint32_t subY) {
    info.bytesPerSample[plane] = bytesPerSample;
    info.subX[plane] = subX;
    info.subY[plane] = subY;
}

void describeOnlyPlane(MbfPixInfo& info) {
    describePlane(info, 0, info.bitsPerPixel / 8, 1, 1);
    info.planeCount = 1;
}

}  // namespace
}  // namespace ozve

using namespace ozve;

ZVEResult mbf_GetPixInfo(MPixelFormat format, MbfPixInfo* info) {
    if (!info) return ZVE_ERR_INVALID;
    info->pixelFormat = format;
    ZVE_TRY(mbf_GetPixFormat(info));
    switch (info->pixKind) {
    case MBF_KIND_RGB: return mbf_GetRGBPixelInfo(info);
    case MBF_KIND_GREY: describeOnlyPlane(*info); return ZVE_OK;
    default: return mbf_GetYUVPixelInfo(info);
    }
}

ZVEResult mbf_GetPixFormat(MbfPixInfo* info) {
    if (!info) return ZVE_ERR_INVALID;
    const MPixelFormat format = info->pixelFormat;
    // A code without a size in whole bytes leaves bitsPerPixel as the caller set it, and the
    // checks below then judge that value.
    if (const int storageBits = storageBitsOf(format)) info->bitsPerPixel = storageBits;
    const uint32_t bits = info->bitsPerPixel;

    if (isRgb(format)) {
        info->pixKind = MBF_KIND_RGB;
        return bits == 16 || bits == 24 || bits == 32 ? ZVE_OK : ZVE_ERR_INVALID;
    }
    if (familyOf(format) == FormatFamily::SinglePlane) {
        info->pixKind = MBF_KIND_GREY;
        return bits == 8 ? ZVE_OK : ZVE_ERR_INVALID;
    }
    if (isPlanarYuv(format)) {
        info->bitsPerPixel = 8;
        info->pixKind = planarKindOf(colourSpaceOf(format));
        return ZVE_OK;
    }
    switch (format) {
    case MPF_YUYV:
    case MPF_UYVY: info->pixKind = MBF_KIND_PACKED_YUV; return ZVE_OK;
    case MPF_NV21_RECODED: info->pixKind = MBF_KIND_NV21; return ZVE_OK;
    case MPF_NV12_RECODED: info->pixKind = MBF_KIND_NV12; return ZVE_OK;
    default: return ZVE_ERR_INVALID;
    }
}

ZVEResult mbf_GetRGBPixelInfo(MbfPixInfo* info) {
    if (!info || info->pixKind != MBF_KIND_RGB) return ZVE_ERR_INVALID;
    for (int channel = 0; channel < 3; ++channel) {
        // In 64 bits, because a channel may begin as high as bit 32.
        const uint64_t ones = (uint64_t{1} << channelBitsOf(info->pixelFormat, channel)) - 1;
        // With widths 5, 6 and 5 and blue lowest, red is 0x1F shifted by 11: the mask is 0xF800,
        // its size 5 and its position 11. Bits above 31 are cut off.
        const auto mask = uint32_t(ones << channelShiftOf(info->pixelFormat, channel));
        info->channelMask[channel] = mask;
        info->maskBits[channel] = mbf_GetMaskSize(mask);
        info->maskShift[channel] = mbf_GetMaskPos(mask);
    }
    describeOnlyPlane(*info);
    return ZVE_OK;
}

ZVEResult mbf_GetYUVPixelInfo(MbfPixInfo* info) {
    if (!info) return ZVE_ERR_INVALID;
    constexpr MbfPixKind kPackedBit = 0x40;
    const bool packed = (info->pixKind & kPackedBit) != 0;
    // Interleaved chroma has two bytes to a pair of pixels, and so is addressed at full width.
    const int subX = chromaStepXOf(info->pixelFormat) / (isSemiPlanarKind(info->pixKind) ? 2 : 1);

    // A semi-planar format counts 3 planes too, because each of its interleaved chroma components
    // is described as a plane. A packed one counts 1, yet entries 1 and 2 are still filled.
    info->planeCount = packed ? 1 : 3;
    describePlane(*info, 0, 1, 1, 1);
    for (int plane = 1; plane < 3; ++plane)
        describePlane(*info, plane, packed ? 2 : 1, subX, chromaStepYOf(info->pixelFormat));
    return ZVE_OK;
}

uint32_t mbf_GetMaskSize(uint32_t mask) { return std::popcount(mask); }

// countr_zero gives 32 for an empty mask, too far to shift a 32-bit value, so 0 is answered
// instead.
uint32_t mbf_GetMaskPos(uint32_t mask) { return mask == 0 ? 0 : std::countr_zero(mask); }

int32_t UTIL_GetPixelBytesEX(MPixelFormat format) { return pixelBytesOf(format); }
