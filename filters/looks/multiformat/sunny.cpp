#include <cmath>
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/multiformat/classic.h"
#include "filters/toolkit/blends.h"

namespace ozve::multiformat {
namespace {

// Bright and sunlit: warm curves, and then a soft light whose colour follows the luma.
struct Sunny {
    static constexpr CubicSegment kRed[] = {
        {0, 8, 0, 991741, 30}, {70, -26, 1793, 1117306, 99}, {164, 21, -5781, 742497, 193}};
    static constexpr CubicSegment kGreen[] = {
        {0, -6, 0, 1179756, 0}, {58, 3, -1174, 1111635, 64}, {183, -1, 231, 993770, 186}};
    static constexpr CubicSegment kBlue[] = {{0, 3, 0, 857917, 0}, {74, -1, 835, 919775, 62}, {235, 0, 0, 0, 217}};

    // By luma: from rust in the shadows to a pale green from the midtones on.
    static constexpr ChannelTables kLight = tabulateChannels([](Rgb luma) {
        return Rgb{174, 88, 63} + (Rgb{38, 144, 165} * std::min(luma.r, 128) >> 7);
    });

    ChannelTables curves;
    PairTable lift;  // by light and level

    static Lut brightened(std::span<const CubicSegment> curve) {
        return tabulate([=](int x) { return overlayFromGrey(178, (98 * x + 158 * cubicAt(curve, x)) >> 8); });
    }

    ZVEResult prepare(const EffectCtx&) {
        const Lut moreRed = powerCurve(0.895), lessGreenAndBlue = powerCurve(1.1173184357541899);
        const Lut moreYellow = powerCurve(0.9210526315789475), lessBlue = powerCurve(1.0857142857142856);
        curves = ChannelTables{brightened(kRed), brightened(kGreen), brightened(kBlue)}
                     .then(ChannelTables{moreRed, lessGreenAndBlue, lessGreenAndBlue})
                     .then(ChannelTables{moreYellow, moreYellow, lessBlue});

        // Unlike a true soft light, this one brightens under a dark light too.
        const Lut roots = tabulate([](int x) { return std::sqrt(255.0 * x); });
        lift.fill([&](int light, int level) {
            const int room = light > 128 ? roots[level] - level : level - (level * level >> 8);
            return level + (room * std::abs(light - 128) >> 7);
        });
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply(curves);
        run.apply([&](Rgb pixel) { return perChannel(lift, kLight[luma160(pixel)], pixel); });
    }
};

}  // namespace

constexpr Effect kSunny = photoRow<Sunny>(ZVE_EFFECT_Sunny, Sunny_RGB24, Sunny_NV21, {kI420, Sunny_I420});

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(Sunny_RGB24, multiformat::Sunny, kAny24Bit)
ZVE_DEFINE_FILTER(Sunny_NV21, multiformat::Sunny, kNv21)
ZVE_DEFINE_FILTER(Sunny_I420, multiformat::Sunny, kI420)
