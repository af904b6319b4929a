/*
 * Makes a grey picture by sending luma through one fixed curve. Camera formats carry luma already,
 * so they branch off before the conversion from RGB.
 */
#include "filters/looks/multiformat/classic.h"

namespace ozve::multiformat {
namespace {

// Black and white, with bright midtones.
struct BrightGrey {
    // A quartic worked out at compile time: before the conversion to a byte, 0 gives 1.6, 128
    // about 168 and 255 about 253.6.
    static constexpr Lut kTone = tabulate([](int x) {
        return x * (x * (x * -6.4552e-05)) + x * (x * (x * (x * 9.5124e-08))) + x * (x * 0.0114) + x * 0.7012 + 1.6202;
    });

    ZVEResult process(const Band& band) const {
        if (!band.ctx.is(kAnyRgb)) return toneLuma(band, kTone);
        forEachRun(band, [](PixelRun& run) { paintByLevel(run, luma150, kTone); });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kBrightGrey =
    cameraRow<BrightGrey>(ZVE_EFFECT_BLACKWHITE2, {kAny24Bit, BLACKWHITE2_RGB24}, BLACKWHITE2_NV21, BLACKWHITE2_YUYV);

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(BLACKWHITE2_RGB24, multiformat::BrightGrey, kAny24Bit)
ZVE_DEFINE_FILTER(BLACKWHITE2_NV21, multiformat::BrightGrey, kNv21)
ZVE_DEFINE_FILTER(BLACKWHITE2_YUYV, multiformat::BrightGrey, kYuyv)
