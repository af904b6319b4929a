/*
 * Tests the stages of the automatic correction one by one, for RGB and, where there is a
 * counterpart, for YUV. Estimates read a picture and fill in a parameter record; adjustments take
 * such a record and change the pixels in place. estimateOf and adjusted wrap these two kinds of
 * call, so that most cases are a table of small pictures and worked results. The levels stage does
 * both at once, so its tests check the reported numbers and then the pixels.
 */
#include <gtest/gtest.h>

#include <optional>

#include "analysis/auto_fix/stages.h"
#include "analysis/counting.h"
#include "tests/analysis/picture.h"

namespace ozve::analysis {
namespace {

// The record is passed by value and handed back, so a test can supply what an earlier stage would
// have left in it, such as the brightness that the contrast estimate reads.
ZVEAutoFixParam estimateOf(Estimate* estimate, const Picture& picture, ZVEAutoFixParam param = {}) {
    estimate(*picture, param);
    return param;
}

Triple adjusted(Adjustment* apply, MPixelFormat format, Rgb pixel, const ZVEAutoFixParam& param) {
    const Picture picture(format, 1, 1, flat(pixel));
    // The picture is const, but its bitmap only points to the pixels, so the stage can still write
    // them and at reads the new values.
    apply(*picture, param);
    return picture.at(0, 0);
}

Triple balanceOf(const ZVEAutoFixParam& param) {
    return {param.colorBalanceR, param.colorBalanceG, param.colorBalanceB};
}

Picture halves(int left, int right, MPixelFormat format = MPF_RGB24) {
    return Picture(format, 2, 1, [=](int x, int) { return grey(x == 0 ? left : right); });
}

TEST(ColourBalance, CorrectsTheCastOfBrightNearNeutrals) {
    const std::tuple<Rgb, Triple, Triple> cases[] = {
        // colour, estimate, as reported
        {{200, 200, 200}, {0, 0, 0}, {0, 0, 0}},    {{100, 110, 125}, {0, 0, 0}, {0, 0, 0}},  // too dark
        {{250, 150, 150}, {0, 0, 0}, {0, 0, 0}},                                              // too red
        {{180, 200, 220}, {5, 0, -8}, {5, 0, -8}},                                            // red held back from 11
        {{220, 200, 170}, {-8, 0, 17}, {-3, 0, 6}},                                           // cooling is softened
        {{160, 200, 170}, {6, -8, 0}, {6, -8, 0}},  // green held back from -14
        {{220, 180, 230}, {0, 8, -4}, {0, 8, -4}},  // green held back from 22
    };
    // The stage gives the raw estimate, while the public call reports it after softening. Only the
    // correction that lowers red and raises blue differs between the two; the warming one, {5, 0,
    // -8}, is reported as it is.
    for (const auto& [colour, estimate, reported] : cases) {
        const Picture picture(MPF_BGRA32, 3, 2, flat(colour));
        EXPECT_EQ(balanceOf(estimateOf(GetAutoColorBalancePara, picture)), estimate);
        Triple corrections{};
        ASSERT_EQ(ZVE_GetAutoWhiteBalancePara(picture.get(), corrections.data()), ZVE_OK);
        EXPECT_EQ(corrections, reported);
    }
    ZVEAutoFixParam cooling = {.colorBalanceR = -20, .colorBalanceG = 5, .colorBalanceB = 12};
    softenCooling(cooling);
    EXPECT_EQ(balanceOf(cooling), (Triple{-8, 1, 4}));
}

TEST(ColourBalance, ScalesTheChannels) {
    const ZVEAutoFixParam param = {.colorBalanceR = 5, .colorBalanceB = -8};
    EXPECT_EQ(adjusted(AutoColorBalanceProcess, MPF_BGR24, {180, 200, 220}, param), (Triple{188, 200, 202}));
    // The 16-bit format rounds down once more: blue 216 less 8 percent is 198, and its 5 bits keep
    // 192.
    EXPECT_EQ(adjusted(AutoColorBalanceProcess, MPF_BGR565, {176, 200, 216}, param), (Triple{184, 200, 192}));
    // Grey 200 becomes (210, 200, 184), which is Y 201.2, U 118.3, V 134.3.
    EXPECT_EQ(adjusted(ColorBalanceAdjust_NV21, MPF_NV21, {200, 128, 128}, param), (Triple{200, 118, 134}));
}

TEST(Saturation, ScalesWithHueAndLightnessKept) {
    // The middle between the largest and the smallest channel stays in place, give or take
    // rounding. For {200, 100, 50} it is 125, which is where all channels meet at -100. A huge
    // change stops at full saturation, with the smallest channel at 0.
    const std::tuple<Rgb, int, Triple> cases[] = {
        {{255, 0, 0}, -50, {190, 63, 63}},         {{200, 100, 50}, 30, {221, 91, 28}},
        {{50, 200, 100}, 30, {28, 221, 91}},       {{100, 50, 200}, 30, {91, 28, 221}},
        {{200, 100, 50}, -100, {125, 125, 125}},   {{77, 77, 77}, 90, {77, 77, 77}},
        {{200, 100, 50}, INT32_MAX, {249, 82, 0}},
    };
    for (const auto& [colour, change, expected] : cases)
        EXPECT_EQ(adjusted(AutoSaturationProcess, MPF_RGB24, colour, {.saturation = change}), expected);
    EXPECT_EQ(adjusted(SaturationAdjust, MPF_I420, {100, 128, 128}, {.saturation = -100}), (Triple{100, 127, 127}));
}

TEST(Saturation, TheMoreVividPixelsTheLessBoost) {
    // A faintly tinted ramp of 2000 pixels, some of them of saturation 127.
    const auto boost = [](int vivid, int tint = 4, int tones = 200) {
        const Picture picture(MPF_RGB24, 2000, 1, [=](int x, int) {
            const int level = 30 + x % tones;
            return x < vivid ? Rgb{150, 50, 50} : Rgb{level + tint, level, level};
        });
        return estimateOf(GetAutoSaturationPara, picture).saturation;
    };
    // Out of 2000 pixels, 20 vivid ones are 1 percent, 80 are 4 percent and 200 are 10 percent. A
    // single one already takes the boost from 50 to 21.
    const std::pair<int, int> cases[] = {{0, 50}, {1, 21}, {19, 21}, {20, 15}, {80, 8}, {141, 4}, {200, 0}};
    for (const auto& [vivid, expected] : cases)
        EXPECT_EQ(boost(vivid), expected) << vivid;
    EXPECT_EQ(boost(0, 0), 0);     // monochrome
    // With 4 tones the levels run only from 30 to 33.
    EXPECT_EQ(boost(0, 4, 4), 0);  // hardly any tone
}

TEST(Brightness, FollowsTheMeanLuma) {
    // Means of 120 and 154 both leave the picture alone. The estimate does not fall steadily
    // towards them: it is 6 at a mean of 100 but -7 at 119.
    const std::pair<int, int> cases[] = {{0, 83}, {100, 6}, {119, -7}, {120, 0}, {154, 0}, {200, -37}, {255, -83}};
    for (const auto& [mean, expected] : cases) {
        // The odd starting value would show if the call succeeded without writing a result.
        int32_t brightness = 999;
        ASSERT_EQ(ZVE_GetAutoBrightnessPara(halves(mean, mean, MPF_BGR24).get(), &brightness), ZVE_OK);
        EXPECT_EQ(brightness, expected) << mean;
        EXPECT_EQ(estimateOf(AutoBriPara_NV21, halves(mean, mean, MPF_NV21)).brightness, expected) << mean;
    }
    // White is stored as 248, 252 and 248 here, which has a luma of 250.
    EXPECT_EQ(estimateOf(GetAutoBrightnessPara, halves(255, 255, MPF_RGB565)).brightness, -79);  // white is 250
}

TEST(Brightness, IsAGamma) {
    // The exponent is 100 / (100 + brightness): 255 * (128 / 255)^(1 / 1.3) is 150. Black stays
    // black, and at -100 everything below white falls to 0.
    EXPECT_EQ(adjusted(AutoBrightnessProcess, MPF_RGB24, {0, 128, 128}, {.brightness = 30}), (Triple{0, 150, 150}));
    EXPECT_EQ(adjusted(AutoBrightnessProcess, MPF_RGB24, {0, 128, 128}, {.brightness = -30}), (Triple{0, 95, 95}));
    EXPECT_EQ(adjusted(AutoBrightnessProcess, MPF_RGB24, {0, 128, 200}, {.brightness = -100}), (Triple{0, 0, 0}));
    // Chroma moves away from 127 by half the brightness in percent, whatever its sign. 227 is 100
    // away, which becomes 115 and gives 242, both for 30 and for -30.
    EXPECT_EQ(adjusted(BrightnessAdjust, MPF_I420, {128, 227, 27}, {.brightness = 30}), (Triple{150, 242, 12}));
    EXPECT_EQ(adjusted(BrightnessAdjust_NV21, MPF_NV21, {128, 227, 127}, {.brightness = -30}), (Triple{95, 242, 127}));
}

TEST(YuvAdjustment, ReachesAChromaSampleOnceForEachOfItsPixels) {
    for (const auto& [format, apply] : {std::pair{MPF_I420, &BrightnessAdjust}, {MPF_NV21, BrightnessAdjust_NV21}}) {
        const Picture picture(format, 3, 3, flat({128, 137, 127}));
        apply(*picture, {.brightness = 200});  // doubles the chroma
        // The sample starts 10 above 127 and doubles once for each pixel it covers. Four pixels
        // make 160, which clips at 255; the two at the right edge make 40, and the single corner
        // pixel makes 20.
        EXPECT_EQ(picture.at(0, 0)[1], 255);
        EXPECT_EQ(picture.at(2, 0)[1], 167);
        EXPECT_EQ(picture.at(2, 2)[1], 147);
    }
}

TEST(ClipLevels, LieOneLevelInsideTheCrossingsAndStretchAFlatChannelToMidGrey) {
    struct Levelled {
        int gain, offset, becomes;
    };
    const struct {
        int only;  // the one level of the histogram, if any
        double fraction;
        int low, high;
        std::optional<Levelled> levelled;  // a flat picture of that level, through the levels stage
    } cases[] = {
        // Worked by hand: gain 255 / (high - low) and offset low * 255 / (low - high), both times 1024; a level
        // becomes (level * gain + offset) >> 10, clamped.
        {0, 0.006, 1, 255, Levelled{1028, -1028, 0}},
        {1, 0.006, 2, 0, Levelled{-130560, 261120, 127}},
        {90, 0.006, 91, 89, Levelled{-130560, 11880960, 127}},
        {128, 0.006, 129, 127, Levelled{-130560, 16842240, 127}},
        {254, 0.006, 255, 253, Levelled{-130560, 33292800, 127}},
        {255, 0.006, 0, 254, Levelled{1028, 0, 255}},
        {90, 0, 0, 255, {}},
        {-1, 0.006, 0, 255, {}},  // 256 empty bins added, which as a byte is 0
    };
    // For level 90 the limits cross at 91 and 89, so the gain is 255 * 1024 / -2 = -130560. The
    // level lies one step from the low limit, which gives 130560 >> 10 = 127. At 0 and 255 one
    // limit stays at the end of the range, so they do not cross.
    for (const auto& [only, fraction, low, high, levelled] : cases) {
        SCOPED_TRACE(testing::Message() << only << " at " << fraction);
        Histogram histogram{};
        if (only >= 0) histogram[only] = 1000;
        EXPECT_EQ(wordsOf(GetHistClipLevels(histogram, fraction, fraction)), (std::array{low, high}));
        // The stage takes no fraction of its own, so only rows with the usual one have a result to
        // compare.
        if (!levelled) continue;

        const Picture picture(MPF_RGB24, 4, 3, flat(grey(only)));
        ZVEAutoFixResult result{};
        GetAutolevelPara(*picture, result);
        EXPECT_EQ((std::array{result.levelGainR, result.levelGainG, result.levelGainB}),
                  (std::array{levelled->gain, levelled->gain, levelled->gain}));
        EXPECT_EQ((std::array{result.levelOffsetR, result.levelOffsetG, result.levelOffsetB}),
                  (std::array{levelled->offset, levelled->offset, levelled->offset}));
        EXPECT_EQ(picture.at(3, 2), (Triple{levelled->becomes, levelled->becomes, levelled->becomes}));
    }
}

TEST(Contrast, ClipsNoFurtherThanTheMeanAllows) {
    const std::array<int, 5> cases[] = {
        // dark half, bright half, brightness, low, high
        {100, 138, 40, 0, 255},  // too flat
        {10, 245, 0, 0, 255},    // contrast enough
        {20, 200, 0, 21, 199},  {20, 200, 40, 34, 195}, {20, 200, 900, 43, 189},
        {70, 110, 0, 30, 140},  {71, 111, 0, 40, 160},  {120, 160, 0, 40, 160},
        {121, 161, 0, 60, 200}, {170, 210, 0, 60, 209}, {171, 211, 0, 120, 230},
    };
    // The limits change between means of 90 and 91, 140 and 141, and 190 and 191. They apply only
    // where the clip levels would go further in: halves of 20 and 200 keep 21 and 199 although 40
    // and 160 are allowed, while 170 and 210 are held to 60 below but keep 209 above.
    for (const auto& [dark, bright, brightness, low, high] : cases) {
        for (const auto& [format, estimate] :
             {std::pair{MPF_RGB24, &GetAutoContrastPara}, {MPF_I420, AutoContrastPara}}) {
            const ZVEAutoFixParam param =
                estimateOf(estimate, halves(dark, bright, format), {.brightness = brightness});
            EXPECT_EQ(std::pair(param.contrastLow, param.contrastHigh), std::pair(low, high)) << dark << ", " << bright;
        }
    }
}

TEST(Contrast, StretchesRgbAndOnlyScalesYuv) {
    const ZVEAutoFixParam param = {.contrastHigh = 210, .contrastLow = 20};
    // The range from 20 to 210 is spread over 0 to 255, so 115 becomes 95 * 255 / 190 = 127, and
    // values outside the range clip.
    EXPECT_EQ(adjusted(AutoContrastProcess, MPF_RGB24, {19, 115, 220}, param), (Triple{0, 127, 255}));
    EXPECT_EQ(adjusted(ContrastAdjust, MPF_I420, {0, 137, 100}, param), (Triple{1, 140, 91}));
    // The full range means a gain of 1, which must leave even chroma far from neutral untouched.
    EXPECT_EQ(adjusted(ContrastAdjust_NV21, MPF_NV21, {9, 9, 9}, {.contrastHigh = 255}), (Triple{9, 9, 9}));
}

TEST(Levels, StretchEachChannelButOneWhoseLevelsMeet) {
    // Blue's clip levels meet at 31, green's cross at 91 and 89.
    const Picture picture(MPF_BGR24, 2, 1, [](int x, int) { return x == 0 ? Rgb{49, 90, 30} : Rgb{136, 90, 32}; });
    ZVEAutoFixResult result{};
    GetAutolevelPara(*picture, result);
    // Red has clip levels 50 and 135, so its gain is 255 * 1024 / 85 = 3072 and its offset -50 *
    // 3072 = -153600. Blue would divide by zero at 31 and 31, so it gets a gain of 1 and an offset
    // of 0.
    EXPECT_EQ((Triple{result.levelGainR, result.levelGainG, result.levelGainB}), (Triple{3072, -130560, 1024}));
    EXPECT_EQ((Triple{result.levelOffsetR, result.levelOffsetG, result.levelOffsetB}), (Triple{-153600, 11880960, 0}));
    EXPECT_EQ(picture.at(0, 0), (Triple{0, 127, 30}));
    EXPECT_EQ(picture.at(1, 0), (Triple{255, 127, 32}));
}

TEST(ShadowAndHighlight, DivideThePixelsByTheMean) {
    const auto levels = [](const Picture& picture, int shadowOn, int highlightOn) {
        ZVEAutoFixResult result{};
        GetShadowHighlightPara(*picture, {.shadowOn = shadowOn, .highlightOn = highlightOn}, result);
        return std::array{result.lumaBlack, result.shadowLevel, result.highlightLevel, result.lumaWhite};
    };
    // The mean of 69 makes 72.9 of the 100 pixels shadow.
    const Picture ramp(MPF_RGB24, 100, 1, [](int x, int) { return grey(20 + x); });
    // Counting up from 20, level 92 is the first to pass 72.9 pixels, and one level further in is
    // 93. Counting down from 119, the other 27.1 are passed at 92 as well, which gives 91.
    EXPECT_EQ(levels(ramp, 1, 1), (std::array{21, 93, 91, 118}));
    EXPECT_EQ(levels(ramp, 1, 0), (std::array{21, 93, 0, 118}));
    EXPECT_EQ(levels(ramp, 0, 1), (std::array{21, 0, 91, 118}));
    // A black picture has a mean of 0, and its two levels end up just outside the range of a byte.
    EXPECT_EQ(levels(halves(0, 0), 1, 1), (std::array{1, 256, -1, 255}));
}

TEST(Sharpness, TheBusiestWholeBlockDecides) {
    // Rows that alternate by 3 n levels lie 2 n from their local mean, also at the mirrored top and bottom.
    const auto sharpness = [](int width, int height, int step, MRect striped) {
        const Painter paint = [=](int x, int y) {
            const bool inside = x >= striped.left && x < striped.right && y >= striped.top && y < striped.bottom;
            return grey(inside ? y % 2 * step : 0);
        };
        const int ofRgb = estimateOf(GetAutoSharpPara, Picture(MPF_BGRA32, width, height, paint)).sharpness;
        // Both formats must agree, since the luma of a grey pixel is its level.
        EXPECT_EQ(estimateOf(AutoSharpPara, Picture(MPF_NV21, width, height, paint)).sharpness, ofRgb);
        return ofRgb;
    };
    // The far corner lies beyond every picture here, so the stripes cover all of it.
    constexpr MRect kEverywhere = {0, 0, 999, 999};
    EXPECT_EQ(sharpness(129, 64, 3, kEverywhere), 18);
    EXPECT_EQ(sharpness(129, 64, 6, kEverywhere), 8);
    EXPECT_EQ(sharpness(64, 64, 6, kEverywhere), 9);  // 62 columns of 64
    EXPECT_EQ(sharpness(129, 128, 3, {60, 60, 999, 999}), 18);
    EXPECT_EQ(sharpness(64, 64, 0, kEverywhere), 0);
    EXPECT_EQ(sharpness(64, 64, 255, kEverywhere), 0);
    // A width of 63 holds no whole block of 64, so there is nothing to judge.
    EXPECT_EQ(sharpness(63, 70, 3, kEverywhere), 0);
    // The stripes start at column 65, past the only whole block, and are not seen.
    EXPECT_EQ(sharpness(127, 64, 3, {65, 0, 999, 999}), 0);
}

}  // namespace
}  // namespace ozve::analysis
