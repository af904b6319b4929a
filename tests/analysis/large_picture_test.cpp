/*
 * Runs the measurements on pictures of up to 48 million pixels and expects the results that their
 * repeated row calls for. A Picture holds the one real row, and repeated() stretches it into a
 * tall bitmap that borrows its pixels. The functions called here may only read, because a write to
 * one row would show in all of them.
 */
#include <gtest/gtest.h>

#include "analysis/auto_fix/stages.h"
#include "analysis/moments.h"
#include "tests/analysis/picture.h"

namespace ozve::analysis {
namespace {

// Sums of 32 bits would wrap on the pictures here. They cost no memory: with a pitch of 0, every row is the same one.
MBitmap repeated(const Picture& row, int rows) {
    // The copy shares the plane pointers of the row, so the Picture must outlive the bitmap. A
    // temporary Picture is fine within one full expression.
    MBitmap bitmap = *row;
    bitmap.height = rows;
    std::ranges::fill(bitmap.pitch, 0);
    return bitmap;
}

// 8000 pixels from all over the room, brightened so that most of them count as white.
Picture roomInARow(MPixelFormat format) {
    return Picture(format, 8000, 1, [](int x, int) {
        // At x = 7999 the row is 11998 / 128 = 93, still inside the 96 rows of the room.
        const Rgb pixel = dimRoom(x % kRoomWidth, x * 3 / 2 / kRoomWidth);
        return Rgb{std::min(pixel.r + 100, 255), std::min(pixel.g + 90, 255), std::min(pixel.b + 80, 255)};
    });
}

TEST(LargePicture, Of48MegapixelsGetsTheEstimatesOfItsTile) {
    const Picture row = roomInARow(MPF_BGR24);
    ZVEAutoFixParam small{}, large{};
    // The order matters: the contrast estimate reads the brightness that the estimate before it
    // left in the same record.
    for (Estimate* estimate : {GetAutoColorBalancePara, GetAutoBrightnessPara, GetAutoContrastPara}) {
        estimate(*row, small);
        estimate(repeated(row, 6000), large);
    }
    EXPECT_EQ(wordsOf(large), wordsOf(small));
    EXPECT_NE(small.colorBalanceB, 0);
    EXPECT_NE(small.brightness, 0);
    EXPECT_NE(small.contrastLow, 0);
}

TEST(LargePicture, GetsTheSaturationOfItsTile) {
    // Tone enough for a boost, which a variance of exactly 2^32 would hide if it wrapped.
    const auto paint = [](int x, int) { return x % 2 ? Rgb{68, 64, 64} : Rgb{196, 192, 192}; };
    // Y lies 64 from its mean of 128 everywhere, so the squares add up to 1024 * 1024 * 64 * 64 =
    // 2^32.
    const auto paintYuv = [](int x, int) { return Rgb{x % 2 ? 64 : 192, 128, 128}; };
    ZVEAutoFixParam rgb{}, yuv{};
    GetAutoSaturationPara(repeated(Picture(MPF_RGB24, 1024, 1, paint), 1024), rgb);
    AutoSaturationPara(repeated(Picture(MPF_I420, 1024, 1, paintYuv), 1024), yuv);
    EXPECT_EQ(rgb.saturation, 50);
    EXPECT_EQ(yuv.saturation, 50);
}

TEST(LargePicture, HasPercentagesInItsHistogram) {
    const Picture row(MPF_GREY8, 4000, 1, [](int x, int) { return grey(x < 1000 ? 10 : 200); });
    const MBitmap bitmap = repeated(row, 2000);
    std::array<uint32_t, 256> bins[4]{};
    const ZVEHistogramSet set = {{bins[0].data(), bins[1].data(), bins[2].data()}, bins[3].data()};
    ASSERT_EQ(ZVE_GetHistogramGray(&bitmap, &set), ZVE_OK);
    // Bins hold percentages with 16 fraction bits: 1000 of every 4000 pixels are dark, which makes
    // 25 << 16.
    EXPECT_EQ(bins[3][10], 25u << 16);
    EXPECT_EQ(bins[3][200], 75u << 16);
}

TEST(LargePicture, GetsTheToneCurveOfASmallerOne) {
    const Picture row(MPF_GREY8, 6000, 1, [](int x, int) { return grey(x % 10 ? 40 : 220); });
    const auto curveOf = [&](int rows) {
        const MBitmap bitmap = repeated(row, rows);
        Curve curve{};
        EXPECT_EQ(ZVE_GetDLightPara(&bitmap, 18, 80, curve.data()), ZVE_OK);
        return curve;
    };
    EXPECT_EQ(curveOf(4200), curveOf(10));
}

TEST(LargePicture, HasTheMeanAndSpreadOfItsTile) {
    const Picture row(MPF_RGB24, 4096, 1, [](int x, int) { return grey(x % 2 ? 250 : 254); });
    const MBitmap bitmap = repeated(row, 4352);
    const Moments moments(bitmap, boundsOf(bitmap));
    // The levels alone add up to 4096 * 4352 * 252, about 4.49 billion and more than 2^32. Means
    // are in 1024ths, so a distance of 2 levels from the mean is 2048.
    EXPECT_EQ(moments.mean(1), 252 * 1024);
    EXPECT_EQ(moments.squaredDeviation(1) / moments.count(), 2048u * 2048);
}

}  // namespace
}  // namespace ozve::analysis
