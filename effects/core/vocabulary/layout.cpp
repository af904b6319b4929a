/*
 * Sorts pixel formats into layouts and works out how the samples of a plane are spaced. layoutOf
 * tries the exact format first, and falls back on the kind of pixel with its channel widths or
 * subsampling. planeShape asks layoutOf afresh on each call, so the spacing follows the same
 * classification.
 */
#include "effects/core/vocabulary/layout.h"

#include "image/pixel_format.h"

namespace ozve {
namespace {

Layouts otherRgbLayout(const MbfPixInfo& info) {
    uint32_t bits = 0;
    for (const uint32_t channelBits : info.maskBits) {
        if (channelBits < 1 || channelBits > 8) return kNoLayout;
        bits += channelBits;
    }
    // Spare bits are allowed: channels of 5, 5 and 5 bits make 15, which fits a pixel of 16.
    return bits <= info.bitsPerPixel ? kOtherRgb : kNoLayout;
}

Layouts otherPlanarLayout(const MbfPixInfo& info) {
    const uint32_t across = info.subX[1];
    const uint32_t down = info.subY[1];
    if (across > 2 || down > 2) return kNoLayout;
    if (across == 2) return down == 2 ? kOther420 : kPlanar422;
    return down == 2 ? kPlanar440 : kPlanar444;
}

}  // namespace

Layouts layoutOf(const MbfPixInfo& info) {
    switch (info.pixelFormat) {
    case MPF_RGB24: return kRgb24;
    case MPF_BGR24: return kBgr24;
    case MPF_RGBA32: return kRgba32;
    case MPF_BGRA32: return kBgra32;
    case MPF_RGB565: return kRgb565;
    case MPF_BGR565: return kBgr565;
    case MPF_I420: return kI420;
    case MPF_I420_FULL: return kI420Full;
    case MPF_NV21_RECODED: return kNv21;
    case MPF_NV12_RECODED: return kNv12;
    case MPF_YUYV: return kYuyv;
    case MPF_UYVY: return kUyvy;
    }
    if (info.pixKind == MBF_KIND_RGB) return otherRgbLayout(info);
    return info.pixKind == MBF_KIND_GREY ? kGrey : otherPlanarLayout(info);
}

PlaneShape planeShape(const MbfPixInfo& info, int plane) {
    const Layouts layout = layoutOf(info);
    if (plane == 0) return {layout & kPacked422 ? 2 : int(info.bytesPerSample[0]), 0, 0};
    if (layout & kSemiPlanar) return {2, 1, 1};
    // Subtracting one turns a factor into a shift for 1 and 2 alone: 2 gives 1, but 4 would give
    // 3.
    return {1, int(info.subX[plane]) - 1, int(info.subY[plane]) - 1};
}

}  // namespace ozve
