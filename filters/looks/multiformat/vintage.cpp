/*
 * Prepares one curve per channel, splines for red and green and a straight line for blue, and
 * leaves the painting to the base.
 */
#include "effects/setup/tables/spline.h"
#include "filters/looks/multiformat/dark_corners.h"

namespace ozve::multiformat {
namespace {

// A faded, warm print.
struct Vintage : CurvesAndCorners {
    static constexpr CubicSegment kRed[] = {
        {0, 35, 0, 508235, 0}, {80, -52, 8466, 1185538, 56}, {192, 49, -9316, 1090335, 213}};
    static constexpr CubicSegment kGreen[] = {
        {0, 52, 0, 342774, 0}, {67, -57, 10580, 1051644, 37}, {181, 41, -9138, 1216005, 201}};

    ZVEResult prepare(const EffectCtx& ctx) {
        // Blue is squeezed into 19 to 203, as 185 * 255 >> 8 is 184: blacks are lifted and whites
        // turn yellowish.
        return build(ctx, {cubicCurve(kRed), cubicCurve(kGreen), tabulate([](int x) { return 19 + (185 * x >> 8); })});
    }
};

}  // namespace

constexpr Effect kVintage{.id = ZVE_EFFECT_Vintage,
                          .params = kTakes<VintageParams>,
                          .accepts = kAllButPacked422,
                          .setUp = prepare<Vintage>,
                          .routes = {{{kTrueColour, Vintage_RGB24}, {kNv21, Vintage_NV21}, {kAnyI420, Vintage_I420}}}};

}  // namespace ozve::multiformat

// The formats here repeat those in the routes of kVintage, so a change to one has to be made in
// the other.
ZVE_DEFINE_FILTER(Vintage_RGB24, multiformat::Vintage, kTrueColour)
ZVE_DEFINE_FILTER(Vintage_NV21, multiformat::Vintage, kNv21)
ZVE_DEFINE_FILTER(Vintage_I420, multiformat::Vintage, kAnyI420)
