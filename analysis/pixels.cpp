#include "analysis/pixels.h"

#include <cmath>

namespace ozve::analysis {

MbfPixInfo describe(MPixelFormat format) {
    MbfPixInfo info{};
    return mbf_GetPixInfo(format, &info) == ZVE_OK ? info : MbfPixInfo{};
}

bool isAnyRgb(MPixelFormat format) { return describe(format).pixKind == MBF_KIND_RGB; }
bool isOnePlane(MPixelFormat format) { return describe(format).pixKind == MBF_KIND_GREY; }

ByteTable linearLightTable() {
    return tabulate([](int level) {
        const double encoded = level / 255.0;
        const double linear = encoded <= 0.03928 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
        return toInt(0.5 + 255 * linear);
    });
}

void mapChannels(const MBitmap& work, const ByteTable& red, const ByteTable& green, const ByteTable& blue) {
    adjustPixels(work, [&](Rgb pixel) { return Rgb{red[pixel.r], green[pixel.g], blue[pixel.b]}; });
}

}  // namespace ozve::analysis
