/*
 * Compares whole auto fix results as arrays of 28 words. A result is filled with kUnset before the
 * call, so words that the call leaves alone show up in the expected values. fixOf() expects
 * success and returns the words, mostly for the pictures that room() paints. The tests cover
 * measured values on RGB and YUV, values supplied by the caller, unusual plane layouts, and
 * failures that must leave both structures unchanged.
 */
#include <gtest/gtest.h>

#include "tests/analysis/picture.h"
#include "tests/support/allocations.h"

namespace ozve::analysis {
namespace {

using Result = std::array<int32_t, 28>;

constexpr int kUnset = -777;

ZVEAutoFixResult unsetResult() {
    Result words;
    words.fill(kUnset);
    // The cast compiles only while the result is exactly as large as 28 words.
    return std::bit_cast<ZVEAutoFixResult>(words);
}

// The parameters come by value, since the call writes to them.
Result fixOf(const MBitmap& bitmap, ZVEAutoFixParam param = kAllStages) {
    ZVEAutoFixResult result = unsetResult();
    EXPECT_EQ(ZVE_GetAutoFixPara(&bitmap, &param, &result), ZVE_OK);
    return wordsOf(result);
}

Picture room(MPixelFormat format, int width = kRoomWidth, int height = kRoomHeight) {
    return Picture(format, width, height, isRgb(format) ? dimRoom : dimRoomYuv);
}

// The expected values of the next two tests were worked out apart from the library, pixel by pixel.
TEST(AutoFix, RunsTheWholeChainOnRgb) {
    const Result trueColour = {4,      0,   -2, 15, 26, 198, 33, kUnset, 11, 1150, -28757, 1208, -26595, 1292,
                               -24560, 254, 96, 94, 1,  1,   1,  kUnset, 1,  1,    1,      1,    1,      1};
    const Result highColour = {4,     0,   -2, 21, 31, 194, 27, kUnset, 10, 1061, -1061, 1267, -46900, 1318,
                               -1318, 249, 95, 93, 1,  1,   1,  kUnset, 1,  1,    1,     1,    1,      1};
    // The 16-bit formats drop low bits of each channel, so their measurements differ from those of
    // the deeper formats.
    for (const MPixelFormat format : kCommonRgbFormats)
        EXPECT_EQ(fixOf(*room(format)), is565(format) ? highColour : trueColour) << std::hex << format;
}

TEST(AutoFix, FindsTheShadowsOfAFlatPictureAfterLevellingItToMidGrey) {
    // Grey 200 becomes 127. Of the 8 pixels, the shadows must pass 8 * (1 - 127 / 255) = 4.02 and the highlights
    // 8 * 127 / 255 = 3.98, which both first do at 127.
    const Result words =
        fixOf(*Picture(MPF_RGB24, 4, 2, flat(grey(200))), {.levelOn = 1, .shadowOn = 1, .highlightOn = 1});
    std::array<int32_t, 12> fromLevels;  // words 9 to 20
    std::copy_n(words.begin() + 9, fromLevels.size(), fromLevels.begin());
    // The gains and offsets are in 1024ths. Levels of 201 and 199 cross around the 200, which
    // gives a gain of 255 * 1024 / -2 = -130560 and an offset of 201 * 130560 = 26242560. Applied
    // to 200 they give 127.5, hence the 127 above.
    EXPECT_EQ(fromLevels, (std::array<int32_t, 12>{-130560, 26242560, -130560, 26242560, -130560, 26242560, 126, 128,
                                                   126, 128, 1, 1}));
}

TEST(AutoFix, LeavesAChannelAtAnEndOfTheRangeOrWhoseLevelsMeetAsItIs) {
    // Red all 0, green all 255, blue half 30 and half 32: the levels 1 and 255, 0 and 254, and 31 twice.
    const Picture picture(MPF_RGB24, 4, 2, [](int x, int) { return Rgb{0, 255, x % 2 ? 30 : 32}; });
    const Result words = fixOf(*picture, {.levelOn = 1});
    // Red has a gain of 255 * 1024 / 254 = 1028 and an offset of -1 * 1028. Green has the same
    // gain, with no offset as its lower level is 0. Blue's levels leave no range to stretch, so it
    // keeps 1024 and 0, which change nothing.
    EXPECT_EQ((std::array{words[9], words[10], words[11], words[12], words[13], words[14]}),
              (std::array{1028, -1028, 1028, 0, 1024, 0}));
}

TEST(AutoFix, RunsTheShorterChainOnYuvHoweverItsChromaIsGiven) {
    // Words 9 to 21 stay unset, as the levels, shadows and highlights are not worked out for YUV.
    // The odd size below leaves the last chroma samples with fewer pixels to cover.
    const Result expected = {4,      0,      -2,     21,     26,     198,    33,     kUnset, 13,     kUnset,
                             kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset,
                             kUnset, kUnset, 1,      1,      1,      1,      1,      1};
    EXPECT_EQ(fixOf(*room(MPF_I420, 127, 95)), expected);

    const Picture nv21 = room(MPF_NV21, 127, 95);
    EXPECT_EQ(fixOf(*nv21), expected);
    MBitmap hostStyle = *nv21;
    hostStyle.plane[1] = hostStyle.plane[2];
    // With the chroma address in plane 1, the result must be the same whether plane 2 repeats it,
    // points one byte on or is null.
    for (uint8_t* unused : {hostStyle.plane[1], hostStyle.plane[1] + 1, static_cast<uint8_t*>(nullptr)}) {
        hostStyle.plane[2] = unused;
        hostStyle.pitch[2] = 0;
        EXPECT_EQ(fixOf(hostStyle), expected);
    }
}

TEST(AutoFix, ReadsABitmapStoredBottomUp) {
    const Picture upsideDown(MPF_RGB24, kRoomWidth, kRoomHeight,
                             [](int x, int y) { return dimRoom(x, kRoomHeight - 1 - y); });
    MBitmap bitmap = *upsideDown;
    // The last row in memory becomes the first. This must come before the pitch is negated, since
    // the row is found with the pitch as it was.
    bitmap.plane[0] = rowOf(bitmap, kRoomHeight - 1);
    bitmap.pitch[0] = -bitmap.pitch[0];
    EXPECT_EQ(fixOf(bitmap), fixOf(*room(MPF_RGB24)));
}

TEST(AutoFix, ValuesHandedBackAreAppliedAsTheyStand) {
    const Picture picture = room(MPF_RGB24);
    ZVEAutoFixParam param = kAllStages;
    ZVEAutoFixResult first = unsetResult();
    ASSERT_EQ(ZVE_GetAutoFixPara(picture.get(), &param, &first), ZVE_OK);

    // The first call left its measured values in the parameters. With these four switches off they
    // are used as given, so the second result must match the first in all but the switches, which
    // are cleared there as well.
    param.colorBalanceOn = param.saturationOn = param.brightnessOn = param.contrastOn = 0;
    first.colorBalanceOn = first.saturationOn = first.brightnessOn = first.contrastOn = 0;
    EXPECT_EQ(fixOf(*picture, param), wordsOf(first));
}

TEST(AutoFix, WildValuesAreSurvivedAndReportedWithinRange) {
    for (const MPixelFormat format : {MPF_RGB24, MPF_RGB565, MPF_I420, MPF_NV21}) {
        for (const int value : {INT32_MIN, -600, 600, INT32_MAX}) {
            ZVEAutoFixParam param{};
            param.colorBalanceR = param.colorBalanceB = param.saturation = param.brightness = value;
            param.contrastHigh = param.sharpness = value;
            // The complement has the opposite sign and, unlike a negation, cannot overflow:
            // ~INT32_MIN is INT32_MAX.
            param.colorBalanceG = param.contrastLow = ~value;

            Result expected = wordsOf(unsetResult());
            // For 600, contrastHigh stops at 511 and contrastLow, given -601, at -256. For -600
            // they stop at 0 and 255. Sharpness runs from 0 to 100, where the colour values,
            // saturation and brightness run from -100 to 100.
            const std::array kHigh = {100, -100, 100, 100, 100, 511, -256, kUnset, 100};
            const std::array kLow = {-100, 100, -100, -100, -100, 0, 255, kUnset, 0};
            std::ranges::copy(value > 0 ? kHigh : kLow, expected.begin());
            // The last six words report the switches, all off here. The words before them stay
            // unset because no stage measured anything.
            std::fill(expected.begin() + 22, expected.end(), 0);
            EXPECT_EQ(fixOf(*room(format, 5, 3), param), expected);
        }
    }
}

TEST(AutoFix, WithoutMemoryOrAChromaPlaneNothingIsWritten) {
    for (const MPixelFormat format : {MPF_RGB24, MPF_I420, MPF_NV21}) {
        const Picture picture = room(format, 9, 7);
        // The expected result is a function because whether an allocation failed is known only
        // after the call.
        const auto expectOutcome = [](const MBitmap& bitmap, const std::function<ZVEResult()>& expected) {
            ZVEAutoFixParam param = kAllStages;
            ZVEAutoFixResult result = unsetResult();
            const ZVEResult outcome = ZVE_GetAutoFixPara(&bitmap, &param, &result);
            EXPECT_EQ(outcome, expected());
            // Each equality must hold exactly when the call fails, so this also checks that a
            // success writes to both structures.
            EXPECT_EQ(wordsOf(param) == wordsOf(kAllStages), outcome != ZVE_OK);
            EXPECT_EQ(wordsOf(result) == wordsOf(unsetResult()), outcome != ZVE_OK);
        };
        test::failEachAllocation([&](const test::AllocationWatch& watch) {
            expectOutcome(*picture, [&] { return watch.hasFailedOne() ? ZVE_ERR_NO_MEMORY : ZVE_OK; });
        });
        MBitmap incomplete = *picture;
        // RGB keeps its pixels in plane 0 and must ignore the missing one.
        incomplete.plane[1] = nullptr;
        expectOutcome(incomplete, [&] { return isRgb(format) ? ZVE_OK : ZVE_ERR_INVALID; });
    }
}

}  // namespace
}  // namespace ozve::analysis
