/*
 * Compares the tilt-shift effect with PlainTiltShift, which recomputes every blur window from the
 * source. For each pixel it blends the sharp and the blurred sample by a weight that grows with
 * the distance from the focus area, then adjusts the colour of the blend. The plain form knows
 * only circles and horizontal bands, so the band's angle is tested separately, by looking at which
 * points of a checkerboard stay sharp. The last test covers the parameters and formats that
 * creation turns down.
 */
#include <ozve/effects/retouch.h>

#include <cmath>

#include "filters/toolkit/colour_space.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

// The effect with every window summed anew, for a circle or a horizontal band.
class PlainTiltShift {
public:
    PlainTiltShift(const TiltShiftParams& params, const Picture& source) : params_(params), source_(source) {}

    Picture run() const {
        Picture result = source_;
        // Backwards, so that a block's first pixel sets its chroma last.
        for (int y = source_.height() - 1; y >= 0; --y) {
            for (int x = source_.width() - 1; x >= 0; --x) {
                const Rgb sharp = sample(x, y), blurred = params_.blurType ? gaussian(x, y) : box(x, y);
                // A weight of 32768 is the fully blurred sample and 0 the sharp one. The colour is
                // adjusted after the blend, in focus as well as out of it.
                const Rgb p = coloured(sharp + ((blurred - sharp) * weight(x, y) >> 15));
                result.set(x, y, {p.r, p.g, p.b});
            }
        }
        return result;
    }

private:
    Rgb sample(int x, int y) const {
        return pixelAt(source_, clampTo(x, 0, source_.width() - 1), clampTo(y, 0, source_.height() - 1));
    }

    int square(int x, int y) const { return int(std::pow(x - params_.centreX, 2) + std::pow(y - params_.centreY, 2)); }
    // How many rows inside the band a row lies: 0 on its border, negative outside.
    int depth(int y) const { return params_.focusRadius - std::abs(y - params_.centreY); }

    int weight(int x, int y) const {
        const int radius = params_.focusRadius, edge = params_.transition;
        // The weight rises in equal steps per row. With a transition of 7 a step is 4096, so three
        // rows outside give 12288. Without a transition, the border row itself is already fully
        // blurred.
        if (params_.shape == ZVE_FOCUS_BAND)
            return depth(y) <= -edge ? 32768 : 32768 / (edge + 1) * std::max(-depth(y), 0);
        const int inner = radius * radius, outer = (radius + edge) * (radius + edge), at = square(x, y);
        // The outer limit is tested first, so without a transition a pixel exactly on the circle
        // counts as blurred.
        if (at >= outer || at <= inner) return at >= outer ? 32768 : 0;
        // On YUV the weight follows the squared distance, on RGB the distance in whole pixels. For
        // a radius of 5, a transition of 7 and a distance of 8, YUV gives 10624 and RGB 12288.
        if (!source_.isRgb()) return 32 * ((at - inner) * ((1 << 24) / (outer - inner + 1)) >> 14);
        return 32 * ((int(std::sqrt(at)) - radius) * ((1 << 24) / (edge + 1)) >> 14);
    }

    bool isInFocus(int x, int y) const {
        return params_.shape == ZVE_FOCUS_BAND
                   ? depth(y) >= 0
                   : weight(x, y) == 0 && square(x, y) <= params_.focusRadius * params_.focusRadius;
    }

    Rgb box(int x, int y) const {
        const int radius = params_.blurRadius, side = 2 * radius + 1;
        Rgb sum{};
        for (int i = 0; i < side * side; ++i) {
            sum = sum + sample(x - radius + i % side, y - radius + i / side);
        }
        // The reciprocal is rounded, so a flat area may lose a level: at radius 1, nine samples of
        // 100 give 99. The product there already passes 2^31, hence the 64 bits.
        const int64_t scale = std::lround(33554432.0f / float(side * side));
        return perChannel([=](int total) { return total * scale >> 25; }, sum);
    }

    Rgb weightedMean(const std::function<Rgb(int)>& sampleAt) const {
        // The spread follows from the radius: 2 gives 0.8 + 0.3 * 1.5 = 1.25. A radius of 0 leaves
        // one tap, which returns the sample itself.
        const double variance = float(std::pow(0.8 + 0.3 * (params_.blurRadius - 0.5), 2));
        Rgb sum{};
        int total = 0;
        for (int i = -params_.blurRadius; i <= params_.blurRadius; ++i) {
            // Each tap is cut to a whole number, so the division below uses the sum of the taps as
            // they are and a flat area keeps its level.
            const int tap = int(1048576 * std::exp(-i * i / (2 * variance)) / (6.28318 * variance));
            sum = sum + sampleAt(i) * tap;
            total += tap;
        }
        return sum / total;
    }

    // Pixels in focus skip the horizontal blur, yet their neighbours outside still take samples
    // from them.
    Rgb alongRow(int x, int y) const {
        return isInFocus(x, y) ? sample(x, y) : weightedMean([&](int i) { return sample(x + i, y); });
    }

    Rgb gaussian(int x, int y) const {
        return weightedMean([&](int i) {
            const int row = clampTo(y + i, 0, source_.height() - 1);
            // Rows of 4:2:0 share chroma in pairs, so an odd row takes it from the row above. The
            // two can differ, because being in focus is decided row by row.
            const Rgb own = alongRow(x, row), chroma = source_.isRgb() || row % 2 == 0 ? own : alongRow(x, row - 1);
            return Rgb{own.r, chroma.g, chroma.b};
        });
    }

    // An S-curve that leaves 128 in place, then a contrast gain around it. With a curve of 40 and
    // a contrast of 30, 200 bends to 215 and is stretched to 252. A contrast of 0 is not quite
    // neutral: the gain comes to -1 in 1024, and the shift rounds down, so levels above 128 lose
    // one.
    int tone(int x) const {
        const int bend = int(params_.curve * 104.8576);
        const int bent = x + (bend * std::min(x, x == 128 ? x : 255 - x) * (x - 128) >> 20);
        return bent + (((1 << 20) / (1025 - int(params_.contrast * 10.24)) - 1024) * (bent - 128) >> 10);
    }

    Rgb coloured(Rgb p) const {
        const Yuv toned =
            toYuv(perChannel([this](int x) { return tone(x); }, source_.isRgb() ? p : toRgb({p.r, p.g, p.b})));
        const int u = clampByte(toned.u), v = clampByte(toned.v);
        // Only the chroma of the toned colour is used. Luma is that of the blend before toning, so
        // the curve changes colour but not brightness.
        return source_.isRgb() ? toRgb({lumaQ10(p), u, v}) : Rgb{p.r, u, v};
    }

    TiltShiftParams params_;
    const Picture& source_;
};

constexpr TiltShiftParams kTypical{0, ZVE_FOCUS_CIRCLE, ZVE_FOCUS_GAUSSIAN_BLUR, 30, 40, 5, 7, 2, 20, 13};

// Takes a pointer to the member, so that a test differs from the typical parameters in exactly one
// field.
TiltShiftParams typicalBut(int32_t TiltShiftParams::*field, int value) {
    TiltShiftParams params = kTypical;
    params.*field = value;
    return params;
}

TEST(TiltShift, MatchesThePlainComputation) {
    for (const MPixelFormat format : {MPF_BGR24, MPF_NV21, MPF_I420}) {
        const Picture source = testPicture(format, 41, 31);
        for (const int shape : {ZVE_FOCUS_BAND, ZVE_FOCUS_CIRCLE}) {
            for (const TiltShiftParams& params :
                 {TiltShiftParams{0, shape, ZVE_FOCUS_BOX_BLUR, 30, 40, 6, 7, 3, 20, 13},
                  {0, shape, ZVE_FOCUS_BOX_BLUR, 99, -90, 8, 0, 1, 44, 20},
                  {0, shape, ZVE_FOCUS_GAUSSIAN_BLUR, 0, 0, 6, 7, 3, 20, 13},
                  {0, shape, ZVE_FOCUS_GAUSSIAN_BLUR, 60, 100, 8, 0, 2, 20, 12},
                  {0, shape, ZVE_FOCUS_GAUSSIAN_BLUR, 10, 0, 6, 2, 0, 20, 13}}) {
                EXPECT_TRUE(
                    samePixels(rendered(ZVE_EFFECT_TiltShift, params, source), PlainTiltShift(params, source).run()))
                    << "shape " << shape << ", contrast " << params.contrast << ", format " << std::hex << format;
            }
        }
    }
}

TEST(TiltShift, AWideGaussianSpansRunsAndOutgrowsThePicture) {
    const Picture source = testPicture(MPF_RGB24, 270, 1);
    const TiltShiftParams params = typicalBut(&TiltShiftParams::blurRadius, 100);
    // The effect gets a radius of -1 and the plain form 100: the two must agree. The picture is
    // one row high, so all 201 rows of the vertical window fall on that row.
    const Picture result = rendered(ZVE_EFFECT_TiltShift, typicalBut(&TiltShiftParams::blurRadius, -1), source);
    EXPECT_TRUE(samePixels(result, PlainTiltShift(params, source).run()));
}

TEST(TiltShift, TheBandFollowsItsAngle) {
    Picture checks = blankPicture(MPF_RGB24, 41, 41);
    checks.paint([](int x, int y) { return (x + y) % 2 ? Picture::Samples{} : Picture::Samples{200, 200, 200}; });
    const auto isSharp = [&](int angle, int halfWidth, int x, int y) {
        const TiltShiftParams params{angle, ZVE_FOCUS_BAND, ZVE_FOCUS_BOX_BLUR, 0, 0, halfWidth, 2, 2, 20, 20};
        // The points probed below have an even sum of coordinates, so they are squares of 200. In
        // focus they stay near that, while a blur mixes in the black squares around them and falls
        // well below 190.
        return pixelAt(rendered(ZVE_EFFECT_TiltShift, params, checks), x, y).g > 190;
    };
    // Whole turns and half turns give the same band.
    for (const int angle : {45, -315, 225 + 720}) {
        EXPECT_TRUE(isSharp(angle, 4, 35, 35) && !isSharp(angle, 4, 35, 5)) << angle;
    }
    EXPECT_TRUE(isSharp(90, 4, 20, 2) && !isSharp(90, 4, 2, 20));

    // The narrowest band's normal can be shorter than a whole pixel.
    for (int angle = 0; angle < 90; angle += 7) {
        EXPECT_TRUE(isSharp(angle, 0, 20, 20) && !isSharp(angle, 0, 35, 5)) << angle;
    }
}

TEST(TiltShift, ChecksItsParameters) {
    const Picture source = testPicture(MPF_RGB24, 41, 31);
    const auto creating = [&](int32_t TiltShiftParams::*field, int value) {
        // Only the status of creation is looked at; nothing is rendered.
        return EffectInstance(ZVE_EFFECT_TiltShift, typicalBut(field, value), source).created();
    };
    EXPECT_EQ(creating(&TiltShiftParams::shape, 2), ZVE_ERR_INVALID);
    EXPECT_EQ(creating(&TiltShiftParams::blurType, -1), ZVE_ERR_INVALID);
    EXPECT_EQ(creating(&TiltShiftParams::transition, -1), ZVE_ERR_INVALID);
    EXPECT_EQ(creating(&TiltShiftParams::focusRadius, -1), ZVE_ERR_INVALID);
    EXPECT_EQ(creating(&TiltShiftParams::contrast, -1), ZVE_ERR_UNSUPPORTED);
    // A contrast above the range is accepted and acts as 99, while a negative one is refused
    // above.
    EXPECT_TRUE(sameBytes(rendered(ZVE_EFFECT_TiltShift, typicalBut(&TiltShiftParams::contrast, 150), source),
                          rendered(ZVE_EFFECT_TiltShift, typicalBut(&TiltShiftParams::contrast, 99), source)));
    for (const MPixelFormat format : {MPF_NV12, MPF_RGB565, MPF_I420_FULL}) {
        EXPECT_EQ(EffectInstance(ZVE_EFFECT_TiltShift, kTypical, blankPicture(format, 4, 4)).created(),
                  ZVE_ERR_UNSUPPORTED);
    }
}

}  // namespace
}  // namespace ozve::test
