#include "filters/looks/multiformat/classic.h"
#include "filters/toolkit/stages/saturation_runs.h"

namespace ozve::multiformat {
namespace {

// Bright and appetising: the shadows lifted, and the colours pushed by about a quarter.
struct FineFood {
    static constexpr Lut kLift = tabulate([](int x) { return 35 + 220 * x / 204; });
    static constexpr SaturationPush kPush{204};

    void operator()(PixelRun& run) const {
        run.apply(kLift);
        run.apply(kPush);
    }
};

}  // namespace

constexpr Effect kFineFood =
    cameraRow<FineFood>(ZVE_EFFECT_FINEFOOD, {kAny24Bit, FINEFOOD_RGB24}, FINEFOOD_NV21, FINEFOOD_YUYV);

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(FINEFOOD_RGB24, multiformat::FineFood, kAny24Bit)
ZVE_DEFINE_FILTER(FINEFOOD_NV21, multiformat::FineFood, kNv21)
ZVE_DEFINE_FILTER(FINEFOOD_YUYV, multiformat::FineFood, kYuyv)
