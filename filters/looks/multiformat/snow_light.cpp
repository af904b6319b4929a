/*
 * Gives each channel its own fixed parabola, baked into tables at compile time, so the look needs
 * no preparation and process only applies them.
 */
#include "filters/looks/multiformat/classic.h"

namespace ozve::multiformat {
namespace {

constexpr Lut parabola(double square, double slope, double offset) {
    return tabulate([=](int x) { return x * slope + x * (x * square) + offset; });
}

// Bright and cool, like daylight on snow.
struct SnowFlakes {
    // All three curves still rise at 255, with blue lifted most in the midtones: level 128 gives
    // about 142 in red, 167 in green and 183 in blue.
    static constexpr ChannelTables kCurves{parabola(-0.0008535, 1.2216, -0.6545), parabola(-0.0025, 1.6298, -0.6589),
                                           parabola(-0.0034, 1.8717, -0.3862)};

    ZVEResult process(const Band& band) const { return applyTables(band, kCurves); }
};

}  // namespace

constexpr Effect kSnowFlakes =
    cameraRow<SnowFlakes>(ZVE_EFFECT_SnowFlakes, {kTrueColour, SnowFlakes_RGB}, SnowFlakes_NV21, SnowFlakes_YUYV);

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(SnowFlakes_RGB, multiformat::SnowFlakes)
ZVE_DEFINE_FILTER(SnowFlakes_NV21, multiformat::SnowFlakes, kNv21)
ZVE_DEFINE_FILTER(SnowFlakes_YUYV, multiformat::SnowFlakes, kYuyv)
