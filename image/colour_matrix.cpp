/*
 * Picks the pair of constant matrices that converts between RGB and a pixel format, and hands out
 * pointers to them, which the caller must not free.
 */
#include "image/colour_matrix.h"

using namespace ozve;

ZVEResult mbf_GetMatrix(const MColorMatrix** rgbToYuv, const MColorMatrix** yuvToRgb, const MbfPixInfo* info) {
    if (!rgbToYuv || !yuvToRgb || !info) return ZVE_ERR_INVALID;
    const auto handOut = [&](const ColourMatrices& pair, ZVEResult result) {
        *rgbToYuv = &pair.rgbToYuv;
        *yuvToRgb = &pair.yuvToRgb;
        return result;
    };

    const MPixelFormat format = info->pixelFormat;
    switch (familyOf(format)) {
    case FormatFamily::Rgb:
    case FormatFamily::SizedOnly:
    case FormatFamily::RgbAlpha:
    case FormatFamily::Indexed: *rgbToYuv = *yuvToRgb = &kIdentityColourMatrix; return ZVE_OK;
    case FormatFamily::Yuv:
        // YUV planes in another arrangement are refused, yet both pointers are still set; they
        // stay untouched only when an argument is null.
        if (arrangementOf(format) != kPlanesYuv) return handOut(kBt601Full, ZVE_ERR_INVALID);
        [[fallthrough]];
    case FormatFamily::SinglePlane: return handOut(matricesOf(colourSpaceOf(format)), ZVE_OK);
    default: return handOut(kBt601Full, ZVE_ERR_UNSUPPORTED);
    }
}
