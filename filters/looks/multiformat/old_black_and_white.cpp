/*
 * Turns a picture into greys by looking its lightness up in a single tone table, made at compile
 * time, and then darkens the corners that prepare has built.
 */
#include "effects/setup/tables/spline.h"
#include "filters/looks/multiformat/dark_corners.h"

namespace ozve::multiformat {
namespace {

// An old black-and-white print, with neither full black nor full white.
struct VintageBlackWhite {
    // The first segment starts at 18, but kFade yields nothing below 29, so kTone does not depend
    // on how the curve behaves before its start.
    static constexpr CubicSegment kContrast[] = {
        {18, 55, 0, 481851, 27}, {75, -91, 9495, 1023071, 63}, {127, 12, -4721, 1271281, 126}};
    // Squeezes the range: 0 becomes 29 and 255 becomes 207.
    static constexpr Lut kFade = tabulate([](int x) { return (7650 + 178 * x) >> 8; });
    static constexpr Lut kTone = kFade.then(cubicCurve(kContrast));

    DarkCorners corners;

    ZVEResult prepare(const EffectCtx& ctx) { return corners.build(ctx, ctx.params<VintageBlackWhiteParams>()); }

    void operator()(PixelRun& run) const {
        paintByLevel(run, lightness, kTone);
        run.apply(corners);
    }
};

}  // namespace

constexpr Effect kVintageBlackWhite =
    photoRow<VintageBlackWhite>(ZVE_EFFECT_VintageBlackWhite, VintageBlackWhite_rgb24, VintageBlackWhite_NV21,
                                {kAnyI420, VintageBlackWhite_I420}, kTakes<VintageBlackWhiteParams>);

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(VintageBlackWhite_rgb24, multiformat::VintageBlackWhite, kAny24Bit)
ZVE_DEFINE_FILTER(VintageBlackWhite_NV21, multiformat::VintageBlackWhite, kNv21)
ZVE_DEFINE_FILTER(VintageBlackWhite_I420, multiformat::VintageBlackWhite, kAnyI420)
