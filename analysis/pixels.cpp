/*
 * Answers questions about pixel formats from the library's description of them, and passes the
 * channels of a bitmap through one table each, in place.
 */
#include "analysis/pixels.h"

namespace ozve::analysis {

MbfPixInfo describe(MPixelFormat format) {
    MbfPixInfo info{};
    // A failed call's info is dropped, whatever it holds.
    return mbf_GetPixInfo(format, &info) == ZVE_OK ? info : MbfPixInfo{};
}

bool isAnyRgb(MPixelFormat format) { return describe(format).pixKind == MBF_KIND_RGB; }
bool isOnePlane(MPixelFormat format) { return describe(format).pixKind == MBF_KIND_GREY; }

void mapChannels(const MBitmap& work, const Lut& red, const Lut& green, const Lut& blue) {
    adjustPixels(work, [&](Rgb pixel) { return Rgb{red[pixel.r], green[pixel.g], blue[pixel.b]}; });
}

}  // namespace ozve::analysis
