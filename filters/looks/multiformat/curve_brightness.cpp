#include "effects/setup/tables/spline.h"
#include "filters/looks/multiformat/classic.h"

namespace ozve::multiformat {
namespace {

// Brighter or darker midtones, along a spline with one knot between black and white.
struct CurveBrightness : TableLook {
    static constexpr int kPivot = 71;
    static constexpr float kOne = 1 << 20;

    // The coefficients lose their fractions, which makes the brightest curves dip a little at the top.
    static Lut splineThrough(int x, int y) {
        const float lowerSlope = float(y) / float(x), upperSlope = float(255 - y) / float(255 - x);
        const float bend = (upperSlope - lowerSlope) / 255 * 6 * 0.5f;
        const double scaledBend = bend * kOne;
        const CubicSegment segments[] = {
            {0, toInt(scaledBend / (x * 6)), 0, toInt((lowerSlope - bend / 6.0 * x) * kOne), 0},
            {x, toInt(-scaledBend / ((255 - x) * 6)), toInt(scaledBend * 0.5),
             toInt((upperSlope - bend / 3.0 * (255 - x)) * kOne), y},
        };
        return cubicCurve(segments);
    }

    ZVEResult prepare(const EffectCtx& ctx) {
        const int brightness = clampTo(ctx.params<CurveBrightnessParams>().brightness, -30, 30);
        tables = ChannelTables::all(splineThrough(kPivot - brightness, kPivot + brightness));
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kCurveBrightness{
    .id = ZVE_EFFECT_CurveBrightness,
    .params = kTakes<CurveBrightnessParams>,
    .accepts = kAllButPacked422,
    .setUp = prepare<CurveBrightness>,
    .routes = {{{kAny24Bit, CurveBrightness_RGB24}, {kSemiPlanar, CurveBrightness_NV21}}}};

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(CurveBrightness_RGB24, multiformat::CurveBrightness, kAny24Bit)
ZVE_DEFINE_FILTER(CurveBrightness_NV21, multiformat::CurveBrightness, kSemiPlanar)
