/*
 * Checks one effect that holds many adjustments, mostly by setting a single group of fields and
 * comparing one flat colour with a worked result, first on RGB and then on YUV. Fields left out of
 * a row are zero. Sharpening depends on neighbouring pixels and on the rectangle, so it is
 * compared with plainSharpened, which computes each pixel directly from the source. A further test
 * gives the effect a rectangle that cuts through chroma blocks.
 */
#include <ozve/effects/retouch.h>

#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

struct Case {
    Effect5400Params params;
    Rgb source, expected;
};

// The parameters are not printed on a failure, so rows that share a source colour are told apart
// by their expected values.
void expectCases(MPixelFormat format, std::initializer_list<Case> cases) {
    for (const auto& [params, source, expected] : cases) {
        EXPECT_EQ(effectOn(ZVE_EFFECT_Effect5400, params, source, format), expected) << "from " << source;
    }
}

TEST(PhotoAdjustment, KnownValuesOnRgb) {
    constexpr Rgb kBrown{200, 100, 50};
    // Saturation of -100 gives 125, the midpoint of the largest channel, 200, and the smallest,
    // 50, not the luma of 124. The linear scales and offsets count in 1024ths and act only with
    // linearEnable: red is 200 * 512 / 1024 = 100, and blue, whose scale is left at zero, is just
    // 7168 / 1024 = 7. The luma curve moves all channels by one amount, 24 or -12 for this brown.
    expectCases(
        MPF_BGR24,
        {{{.gainEnable = 1, .brightnessEnable = 1, .levelsEnable = 1}, kBrown, kBrown},
         {{.blueGain = 50, .greenGain = -200, .redGain = INT32_MAX}, kBrown, {255, 0, 75}},
         {{.saturation = 50}, kBrown, {236, 86, 13}},
         {{.saturation = 50}, {90, 90, 30}, {104, 103, 15}},
         {{.saturation = -40}, {220, 240, 200}, {219, 231, 208}},
         {{.saturation = -100}, kBrown, grey(125)},
         {{.saturation = INT32_MAX}, grey(77), grey(77)},
         {{.brightness = 50}, grey(128), grey(161)},
         {{.brightness = -100}, {0, 128, 255}, {0, 0, 255}},
         {{.whiteLevel = 200, .blackLevel = 50}, kBrown, {254, 84, 0}},
         {{.redScale = 512, .blueOffset = 7168}, kBrown, kBrown},
         {{.redScale = 512, .greenScale = INT32_MAX, .blueOffset = 7168, .linearEnable = 1}, kBrown, {100, 255, 7}},
         {{.liftPeak = 60, .liftStart = 20, .liftAmount = 10}, {21, 60, 61}, {21, 66, 66}},
         {{.liftPeak = 0, .liftAmount = 40}, grey(255), grey(255)},
         {{.lumaCurveCentre = 100, .lumaCurveLow = 60, .lumaCurveAmount = 40}, kBrown, {224, 124, 74}},
         {{.lumaCurveCentre = 200, .lumaCurveLow = 180, .lumaCurveAmount = -40}, kBrown, {188, 88, 38}},
         {{.lumaCurveCentre = 255, .lumaCurveLow = 255, .lumaCurveAmount = 40}, grey(0), grey(0)}});
}

TEST(PhotoAdjustment, KnownValuesOnYuv) {
    constexpr Rgb kSource{120, 100, 160};
    for (const MPixelFormat format : {MPF_NV21, MPF_I420}) {
        // Equal gains of 20 scale luma and the distance of chroma from 128: 120 gives 143, 100
        // gives 128 - 33.6, cut to 94, and 160 gives 166. The first row expects the source
        // exactly, so switches without amounts must not cost a rounding.
        expectCases(format, {{{.gainEnable = 1, .brightnessEnable = 1}, kSource, kSource},
                             {{.blueGain = 20, .greenGain = 20, .redGain = 20}, kSource, {143, 94, 166}},
                             {{.redGain = 30}, kSource, {134, 91, 184}},
                             {{.saturation = 50}, kSource, {119, 88, 176}},
                             {{.blueGain = -20, .saturation = 40}, kSource, {118, 81, 174}},
                             {{.brightness = 50}, kSource, {154, 93, 168}},
                             {{.whiteLevel = 200, .blackLevel = 50}, kSource, {119, 81, 183}}});
    }
    // NV12 comes back as it went in, though the same brightness changes the two formats above.
    expectCases(MPF_NV12, {{{.brightness = 50}, kSource, kSource}});
}

TEST(PhotoAdjustment, AnOddRectangleGetsAllOfItsChroma) {
    constexpr Effect5400Params kParams{.redGain = 30, .saturation = 20};
    const Picture source = testPicture(MPF_NV21, 20, 20);
    Picture result = blankPicture(MPF_NV21, 20, 20);
    // All four sides cut through 2x2 chroma blocks. The blank result makes a chroma sample that
    // was skipped stand out against the render of the whole picture.
    MRect rect{3, 5, 11, 13};
    ASSERT_EQ(EffectInstance(ZVE_EFFECT_Effect5400, kParams, source).render(result, source, rect), ZVE_OK);
    EXPECT_TRUE(samePixels(result, rendered(ZVE_EFFECT_Effect5400, kParams, source), rect));
}

// Neighbours are clamped to the rectangle, not to the picture, so the same pixel can sharpen
// differently in another rectangle.
Rgb plainSharpened(const Picture& source, const MRect& rect, int sharpness, int x, int y) {
    Rgb sum{};
    for (int i = 0; i < 9; ++i) {
        sum = sum + pixelAt(source, clampTo(x - 1 + i % 3, rect.left, rect.right - 1),
                            clampTo(y - 1 + i / 3, rect.top, rect.bottom - 1));
    }
    // The gain has 16 fractional bits. At -20 it is 0, which leaves the plain mean, and at
    // INT32_MAX it is about 7e12, which is why it needs 64 bits.
    const auto gain = int64_t((1 + sharpness / 20.0) * 65536);
    const auto sharpened = [=](int own, int blurred) {
        return clampByte(blurred + (((own - blurred) * gain + 32768) >> 16));
    };
    // 3640 is 32768 / 9 cut down, so the mean falls slightly short: nine samples of 100 give 99,
    // and the sharpening sees a difference of 1 even on a flat area.
    const Rgb own = pixelAt(source, x, y), result = perChannel(sharpened, own, sum * 3640 >> 15);
    // On YUV only luma is sharpened.
    return source.isRgb() ? result : Rgb{result.r, own.g, own.b};
}

TEST(PhotoAdjustment, SharpensWithinItsRectangle) {
    for (const MPixelFormat format : {MPF_RGBA32, MPF_RGB565, MPF_NV21}) {
        const Picture source = testPicture(format, 300, 12);
        for (const int sharpness : {-20, 13, INT32_MAX, INT32_MIN}) {
            // Both start as the source, so the comparison over the whole picture also covers the
            // pixels outside the rectangle.
            Picture result = source, expected = source;
            MRect rect{3, 3, 290, 9};
            const EffectInstance instance(ZVE_EFFECT_Effect5400, Effect5400Params{.sharpness = sharpness}, source);
            ASSERT_EQ(instance.render(result, source, rect), ZVE_OK);
            for (int y = rect.top; y < rect.bottom; ++y) {
                for (int x = rect.left; x < rect.right; ++x) {
                    const Rgb pixel = plainSharpened(source, rect, sharpness, x, y);
                    expected.set(x, y, {pixel.r, pixel.g, pixel.b});
                }
            }
            EXPECT_TRUE(samePixels(result, expected)) << sharpness;
        }
    }
}

}  // namespace
}  // namespace ozve::test
