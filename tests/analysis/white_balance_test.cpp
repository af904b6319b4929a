/*
 * Checks the white balance estimate on small painted pictures whose answers can be worked out by
 * hand. The first four tests go through gainsOf, which paints a picture and returns its red, green
 * and blue gains, where 1024 leaves a channel as it is. The rest turn gains into a temperature and
 * tint, or ask for these directly from a whole picture or a selection.
 */
#include <gtest/gtest.h>

#include "analysis/white_balance.h"
#include "tests/analysis/picture.h"

namespace ozve::analysis {
namespace {

constexpr WhiteBalanceGains kNeutral = {1024, 1024, 1024};

// In linear light, 188 is 128, 160 is 90, 137 is 64 and 99 is 32.
constexpr Rgb kWarmGrey = {188, 188, 160};
// Blue is raised to the level of the other two in linear light: 1024 * 128 / 90 is 1456.4, cut to
// 1456.
constexpr WhiteBalanceGains kWarmGreyGains = {1024, 1024, 1456};

WhiteBalanceGains gainsOf(int width, int height, const Painter& paint, MPixelFormat format = MPF_RGB24) {
    WhiteBalanceGains gains{};
    EXPECT_EQ(ZVE_GetAutoColorFormula(Picture(format, width, height, paint).get(), 0, gains.data()), ZVE_OK);
    return gains;
}

TEST(WhiteBalance, GainsRaiseTheWeakChannelsOfANearGrey) {
    for (const MPixelFormat format : {MPF_RGB24, MPF_BGR24, MPF_RGBA32, MPF_BGRX32, MPF_BGR666})
        EXPECT_EQ(gainsOf(16, 32, flat(kWarmGrey), format), kWarmGreyGains) << std::hex << format;
}

TEST(WhiteBalance, NothingToGoByIsNeutral) {
    // Too narrow for one block of 16 x 16. The next picture has a single whole band of 16 rows,
    // and the last band does not count. The two after that are large enough, but too dark and too
    // bright.
    EXPECT_EQ(gainsOf(15, 64, flat(kWarmGrey)), kNeutral);
    EXPECT_EQ(gainsOf(64, 31, flat(kWarmGrey)), kNeutral);
    EXPECT_EQ(gainsOf(32, 32, flat({12, 9, 5})), kNeutral);
    EXPECT_EQ(gainsOf(32, 32, flat({255, 250, 200})), kNeutral);
}

TEST(WhiteBalance, SamplesWholeBlocksButTheirLastRowAndTheLastBand) {
    // The bluish colour fills just the places that must not be read, so one sample taken there
    // would move the gains. Of 40 x 56, two blocks across and three bands down are whole, and the
    // third band, from row 32, is left out.
    const auto paint = [](int x, int y) { return x >= 32 || y % 16 == 15 || y >= 32 ? Rgb{120, 150, 180} : kWarmGrey; };
    EXPECT_EQ(gainsOf(40, 56, paint), kWarmGreyGains);
}

TEST(WhiteBalance, AStrongColourCountsOnlyWhenItIsNearlyEverywhere) {
    const auto withGrey = [](Rgb colour, int colouredBlocks) {
        return gainsOf(20 * 16, 32, [=](int x, int) { return x / 16 < colouredBlocks ? colour : grey(137); });
    };
    // With 18 blocks of 20 coloured, the grey ones alone decide. With 19 the colour counts too:
    // green sums to 19 * 128 + 64 = 2496, and red and blue to 19 * 32 + 64 = 672.
    EXPECT_EQ(withGrey({99, 188, 99}, 18), kNeutral);
    EXPECT_EQ(withGrey({99, 188, 99}, 19), (WhiteBalanceGains{3803, 1024, 3803}));   // 2496 / 672
    EXPECT_EQ(withGrey({188, 99, 188}, 19), (WhiteBalanceGains{1024, 3803, 1024}));  // magenta
    EXPECT_EQ(withGrey({99, 137, 188}, 20), (WhiteBalanceGains{4096, 2048, 1024}));  // blue
    EXPECT_EQ(withGrey({188, 137, 99}, 20), kNeutral);                               // a sunset is left alone
}

TEST(WhiteBalance, GainsBecomeTemperatureAndTint) {
    const std::pair<WhiteBalanceGains, std::array<int, 2>> cases[] = {
        {kNeutral, {5000, 10}},
        {{2048, 1024, 1024}, {6650, 70}},
        {{1024, 1024, 2048}, {4200, 50}},
        {{65536, 1024, 1024}, {9300, 150}},
        {{1024, 16384, 1024}, {2050, -150}},
    };
    for (const auto& [gains, light] : cases)
        EXPECT_EQ(wordsOf(WBGainToTemperatureTint(gains)), light);
    // Beyond either end of the isotherms.
    EXPECT_EQ(WBGainToTemperatureTint({1024, INT32_MAX, INT32_MAX}).temperature, 2000);
    EXPECT_EQ(WBGainToTemperatureTint({INT32_MAX, INT32_MAX, 1024}).temperature, 12000);
}

TEST(WhiteBalance, TheBlockHoldsTheEstimate) {
    // Red is 64 in linear light against 128, so the gains are {2048, 1024, 1024}, whose
    // temperature and tint stand in the table above.
    const Picture cold(MPF_BGRA32, 16, 32, flat({137, 188, 188}));
    Triple block{};
    ASSERT_EQ(ZVE_GetWhiteBalancePara(cold.get(), block.data()), ZVE_OK);
    EXPECT_EQ(block, (Triple{1, 6650, 70}));
}

TEST(WhiteBalance, ASelectionIsClippedToThePicture) {
    const Picture picture(MPF_RGB24, 8, 8, [](int x, int y) {
        return x >= 5 && y < 3 ? Rgb{188, 188, 137} : grey(99);
    });
    std::array<int, 2> light{};
    const auto select = [&](MRect rect) {
        return ZVE_GetSelectionWBPara(picture.get(), rect.left, rect.top, rect.right, rect.bottom, &light[0],
                                      &light[1]);
    };
    // Clipped, this is columns 5 to 7 of rows 0 to 2, exactly the yellowish patch; a single grey
    // pixel more would change the estimate.
    EXPECT_EQ(select({5, INT32_MIN, INT32_MAX, 3}), ZVE_OK);
    EXPECT_EQ(select({6, 0, 5, 8}), ZVE_ERR_INVALID);
    EXPECT_EQ(select({0, 8, 8, 20}), ZVE_ERR_INVALID);
    // Compared after the two refused calls, so these must not have disturbed what the first one
    // wrote.
    EXPECT_EQ(light, (std::array{4200, 50}));
}

}  // namespace
}  // namespace ozve::analysis
