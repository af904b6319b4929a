/*
 * Two colour casts, each made of three curves and the optional vignette. A prepare composes small
 * corrections into one curve per channel and passes them to CurvesAndCorners::build, whose error,
 * if there is one, becomes its own. The inherited process then does the painting.
 */
#include "effects/setup/tables/curves.h"
#include "filters/looks/multiformat/dark_corners.h"

namespace ozve::multiformat {
namespace {

// A cold, blue cast.
struct ColdBlue : CurvesAndCorners {
    ZVEResult prepare(const EffectCtx& ctx) {
        const Lut lessRed = powerCurve(1.2442857027053833), moreCyan = powerCurve(0.8036739230155945);
        const Lut lessYellow = powerCurve(1.4285714626312256), moreBlue = powerCurve(0.699999988079071);
        // A correction goes into both channels that make up its colour: yellow into red and green,
        // cyan into green and blue. Each chain runs left to right, so red passes lessRed before
        // lessYellow.
        return build(ctx, {lessRed.then(lessYellow), moreCyan.then(lessYellow), moreCyan.then(moreBlue)});
    }
};

// A purple cast.
struct Purple : CurvesAndCorners {
    ZVEResult prepare(const EffectCtx& ctx) {
        const Lut moreMagenta = powerCurve(0.8353222012519836), lessGreen = powerCurve(1.1971428394317627);
        const Lut lessYellow = powerCurve(1.2468827962875366), moreBlue = powerCurve(0.8019999861717224);
        return build(ctx, {moreMagenta.then(lessYellow), lessGreen.then(lessYellow), moreMagenta.then(moreBlue)});
    }
};

}  // namespace

// CurvesAndCorners::build reads these parameters as VignetteParams, so ColdBlueParams must keep
// that layout.
constexpr Effect kColdBlue = photoRow<ColdBlue>(ZVE_EFFECT_ColdBlue, ColdBlue_RGB24, ColdBlue_NV21,
                                                {kAnyI420, ColdBlue_I420}, kTakes<ColdBlueParams>);

constexpr Effect kPurple =
    photoRow<Purple>(ZVE_EFFECT_Purple, Purple_rgb24, Purple_NV21, {kAnyI420, Purple_I420}, kTakes<PurpleParams>);

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(ColdBlue_RGB24, multiformat::ColdBlue, kAny24Bit)
ZVE_DEFINE_FILTER(ColdBlue_NV21, multiformat::ColdBlue, kNv21)
ZVE_DEFINE_FILTER(ColdBlue_I420, multiformat::ColdBlue, kAnyI420)

ZVE_DEFINE_FILTER(Purple_rgb24, multiformat::Purple, kAny24Bit)
ZVE_DEFINE_FILTER(Purple_NV21, multiformat::Purple, kNv21)
ZVE_DEFINE_FILTER(Purple_I420, multiformat::Purple, kAnyI420)
