// The effects that come down to a curve, at worked levels.
#include "effects/core/vocabulary/context.h"
#include "effects/kernels/point/auto_exposure.h"
#include "platform/processor.h"
#include "tests/effects/point/point_fixtures.h"

namespace ozve::test {
namespace {

// One row of a table test. The expected side is a full colour rather than a level, because some of
// the effects treat the three channels differently even when the input is grey.
struct Curve {
    EffectId id;
    ParamBlock params;
    std::vector<std::pair<int, Rgb>> points;  // a grey level, and what becomes of it
    // On NV21 and NV12 a colour holds the stored samples Y, U and V. The negative's row on NV21
    // therefore feeds 55 to all three and expects 200, which is 255 - 55, in each.
    MPixelFormat format = MPF_BGR24;
};

// The row number in a failure is the distance of the element's address from data(), so the loop
// variable has to stay a reference: the address of a copy would give a meaningless number.
void expectCurves(const std::vector<Curve>& curves) {
    for (const Curve& curve : curves) {
        for (const auto& [level, expected] : curve.points) {
            EXPECT_EQ(effectOn(curve.id, curve.params, grey(level), curve.format), expected)
                << "row " << &curve - curves.data() << " at " << level;
        }
    }
}

TEST(TableEffects, GiveTheirWorkedValues) {
    using BrightnessContrast = BrightnessContrastLutParams;
    // Each row is a channel's three factors and an offset, in 256ths. Level 101 gives red (256 *
    // 101 - 256) / 256 = 100, green 202 and blue 100 - 50.5, cut to 49. The nines off the diagonal
    // would add about 7 to each, so the expected values also show that they have no effect.
    constexpr ChannelGainOffsetLutParams kMatrix{{{256, 9, 9, -256}, {9, 512, 9, 0}, {9, 9, -128, 25600}}};
    // The CurveLut2D00 rows fit steps of 256 / n. With 3 the step is 85: level 254 lies in the
    // third step and gets its middle, 2 * 85 + 42 = 212, while 255 starts a fourth and is held at
    // 255. Levels below a quarter of a step, here 21, go to 0. A parameter of 1 gives two levels,
    // 64 and 192.
    expectCurves({
        {ZVE_EFFECT_BrightnessContrastLut,
         BrightnessContrast{0, 64},
         {{64, grey(0)}, {128, grey(129)}, {191, grey(255)}}},
        {ZVE_EFFECT_BrightnessContrastLut,
         BrightnessContrast{0, -64},
         {{0, grey(43)}, {128, grey(128)}, {255, grey(212)}}},
        {ZVE_EFFECT_BrightnessContrastLut, BrightnessContrast{500, 0}, {{3, grey(130)}}},
        {ZVE_EFFECT_ChannelGainOffsetLut, kMatrix, {{0, {0, 0, 100}}, {101, {100, 202, 49}}, {255, {254, 255, 0}}}},
        {ZVE_EFFECT_ChannelGainOffsetLut2, kMatrix, {{101, {100, 202, 49}}}},
        {ZVE_EFFECT_ChannelPercentLut, ChannelPercentLutParams{-900, 100, 900}, {{50, {0, 100, 177}}}},
        {ZVE_EFFECT_CurveLut4600,
         CurveLut4600Params{{1024, 2048, 512}},
         {{128, {129, 176, 93}}, {255, {255, 255, 188}}}},
        {ZVE_EFFECT_CurveLut4600, CurveLut4600Params{{1024, 2048, -1}}, {{0, {6, 13, 0}}}},
        {ZVE_EFFECT_CurveLut2D00,
         CurveLut2D00Params{4},
         {{15, grey(0)}, {16, grey(32)}, {64, grey(96)}, {255, grey(224)}}},
        {ZVE_EFFECT_CurveLut2D00,
         CurveLut2D00Params{3},
         {{20, grey(0)}, {21, grey(42)}, {254, grey(212)}, {255, grey(255)}}},
        {ZVE_EFFECT_CurveLut2D00, CurveLut2D00Params{1}, {{127, grey(64)}, {128, grey(192)}}},
        {ZVE_EFFECT_CurveLut3000, {}, {{0, grey(127)}, {255, grey(255)}}},
        {ZVE_EFFECT_SolarizeLut, {}, {{127, grey(127)}, {128, grey(127)}, {200, grey(55)}}},
        {ZVE_EFFECT_WarmTintLut, {}, {{0, {30, 20, 20}}, {41, {71, 61, 21}}, {250, {255, 255, 230}}}},
        {ZVE_EFFECT_CoolTintLut, {}, {{20, {0, 30, 20}}, {250, {220, 255, 250}}}},
        {ZVE_EFFECT_NegativeLut, {}, {{55, grey(200)}}, MPF_NV21},
    });
}

// Generated code takes the samples themselves, as the generic form does.
TEST(TableEffects, TheContrastOfNv21IsThatOfItsColours) {
    // Through (156, 81, 50) and (185, 34, 0).
    const Picture flat = flatPicture(MPF_NV21, 32, 32, {100, 100, 168});
    const Picture result = renderedBuiltIn(ZVE_EFFECT_BrightnessContrastLut, BrightnessContrastLutParams{0, 64}, flat);
    // The way back from (185, 34, 0): Y is 0.299 * 185 + 0.587 * 34 = 75.3, cut to 75.
    EXPECT_EQ(pixelAt(result, 16, 16), (Rgb{75, 85, 206}));
}

TEST(TableEffects, AtZeroTheContrastTableChangesNothingButTheTripOfNv21ThroughRgb) {
    constexpr BrightnessContrastLutParams kZero = {0, 0};
    for (const MPixelFormat format : {MPF_RGB24, MPF_BGRA32, MPF_GREY8, MPF_NV21, MPF_NV12}) {
        const Picture source = testPicture(format, 34, 18);
        const bool unchanged = sameBytes(rendered(ZVE_EFFECT_BrightnessContrastLut, kZero, source), source);
        // The comparison works both ways. Where generated code cannot run, the formats whose top
        // four bits are 7 must differ from the source, so a built-in form that became exact would
        // fail here too.
        EXPECT_EQ(unchanged, format >> 28 != 7 || kCanRunGeneratedCode) << std::hex << format;
    }
    // Worked from the documented conversions: (156, 81, 50) in RGB, which is rounded on its way back.
    const Picture flat = flatPicture(MPF_NV21, 32, 32, {100, 100, 168});
    // The loss is a cut, not a rounding to the nearest: (156, 81, 50) has a luma of about 99.9,
    // which becomes 99.
    EXPECT_EQ(pixelAt(renderedBuiltIn(ZVE_EFFECT_BrightnessContrastLut, kZero, flat), 16, 16), (Rgb{99, 99, 168}));
    // Chroma of 128 is neutral, so all three channels become 100 and come back without a fraction
    // to lose.
    const Picture grey = flatPicture(MPF_NV12, 32, 32, {100, 128, 128});
    EXPECT_TRUE(sameBytes(renderedBuiltIn(ZVE_EFFECT_BrightnessContrastLut, kZero, grey), grey));
}

TEST(ChannelCurves, GiveTheirWorkedValues) {
    // The gamma rows fit an exponent of 100 / (100 + parameter). At -50 it is 2, and 128 * 128 /
    // 255 gives 64; at 100 it is a square root, and 128 gives 180. RGB565 keeps five bits of red
    // and blue, hence 176 there, while the six bits of green hold 180.
    expectCurves({
        {ZVE_EFFECT_ChannelStretch,
         ChannelStretchParams{999},
         {{40, grey(0)}, {100, {128, 128, 12}}, {175, grey(255)}}},
        {ZVE_EFFECT_ChannelStretch, ChannelStretchParams{80}, {{100, {128, 12, 53}}}, MPF_NV21},
        {ZVE_EFFECT_ChannelStretch, ChannelStretchParams{-7}, {{100, grey(100)}}},
        {ZVE_EFFECT_GammaCurve, GammaCurveParams{30}, {{1, grey(3)}, {64, grey(88)}, {128, grey(150)}}},
        {ZVE_EFFECT_GammaCurve, GammaCurveParams{-50}, {{64, grey(16)}, {128, grey(64)}}},
        {ZVE_EFFECT_GammaCurve, GammaCurveParams{100}, {{128, {176, 180, 176}}}, MPF_RGB565},
        {ZVE_EFFECT_GammaCurve, GammaCurveParams{-100}, {{128, grey(0)}}},
        {ZVE_EFFECT_ChannelLut7600, ChannelLut7600Params{-100, 10, INT32_MAX}, {{200, {0, 219, 255}}}},
    });
}

TEST(HighlightShadow, PassesThroughItsKnots) {
    // Levels 51, 102 and 204 are the knots at 20, 40 and 80 percent.
    using Sliders = HighlightShadowParams;
    // A slider of 150 gives the same 92 at level 51 as 100 does in the NV12 row. That row also
    // shows that only luma moves: both chroma samples stay at 51.
    expectCurves({
        {ZVE_EFFECT_HighlightShadow, Sliders{0, 150, 100, 0}, {{51, grey(92)}, {102, grey(176)}, {255, grey(255)}}},
        {ZVE_EFFECT_HighlightShadow, Sliders{0, -100, -100, 0}, {{51, grey(0)}, {102, grey(31)}, {204, grey(148)}}},
        {ZVE_EFFECT_HighlightShadow, Sliders{0, -50, 50, 0}, {{102, grey(113)}}},
        {ZVE_EFFECT_HighlightShadow, Sliders{-100, 0, 0, 100}, {{51, grey(82)}, {204, grey(168)}}},
        {ZVE_EFFECT_HighlightShadow, Sliders{100, 0, 0, -100}, {{51, grey(36)}, {204, grey(222)}}},
        {ZVE_EFFECT_HighlightShadow, Sliders{0, 100, 100, 0}, {{51, {92, 51, 51}}}, MPF_NV12},
    });
    // All three channels rise by the same 41, so the differences between them survive. A curve
    // applied to each channel by itself would not do that.
    EXPECT_EQ(effectOn(ZVE_EFFECT_HighlightShadow, Sliders{0, 100, 100, 0}, {80, 30, 14}), (Rgb{121, 71, 55}));

    // One row holding all 256 levels, so that sliders at rest are checked over the whole range and
    // not just at the knots.
    const Picture ramp = mapped(blankPicture(MPF_GREY8, 256, 1), [](Rgb, int x, int) { return grey(x); });
    EXPECT_TRUE(samePixels(rendered(ZVE_EFFECT_HighlightShadow, Sliders{}, ramp), ramp));
}

TEST(AutoExposure, BuildsItsWorkedTablesAndUsesThemAsCurveOrGain) {
    // Exposure, then pairs of level and table entry. The entries need not rise with the level: at
    // 128, level 16 holds 255 and level 32 holds 187.
    const std::pair<int, std::vector<std::pair<int, int>>> tables[] = {
        {256, {{0, 0}, {16, 13}, {32, 34}, {128, 128}, {200, 200}, {255, 255}}},
        {320, {{128, 142}, {255, 239}}},
        {9000, {{128, 175}, {187, 242}, {254, 242}, {255, 255}}},
        {128, {{0, 0}, {16, 255}, {32, 187}, {128, 189}, {255, 255}}},
        {-5, {{145, 0}, {200, 155}, {255, 255}}},
    };
    for (const auto& [exposure, points] : tables) {
        // The table is ready once the instance exists; nothing is rendered, so a tiny blank
        // picture will do.
        const EffectInstance instance(ZVE_EFFECT_AutoExposure, AutoExposureParams{exposure},
                                      blankPicture(MPF_RGB24, 2, 2));
        for (const auto& [level, entry] : points) {
            EXPECT_EQ(instance.handle()[0]->work.get<point::AutoExposure>()->table[level], entry)
                << exposure << " " << level;
        }
    }
    // Here the table is a curve that each channel goes through separately: 128 and 255 become the
    // entries 142 and 239 listed above.
    EXPECT_EQ(effectOn(ZVE_EFFECT_AutoExposure, AutoExposureParams{320}, {128, 255, 0}), (Rgb{142, 239, 0}));
    // Here one gain serves all channels. 118 / 160 is 0.7375, which takes 120 to 88 and 90 to 66,
    // so the hue is kept.
    EXPECT_EQ(effectOn(ZVE_EFFECT_AutoExposure, AutoExposureParams{128}, {160, 120, 90}), (Rgb{118, 88, 66}));
}

}  // namespace
}  // namespace ozve::test
