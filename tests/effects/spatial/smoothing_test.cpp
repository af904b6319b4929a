/*
 * Checks pixel filters against slow formulas for one pixel, and then the margins and format
 * support that effects report. The pixel tests mostly wrap a source in Endless, so that reads past
 * an edge give the edge pixel, and hand EXPECT_COMPUTES a formula that reads only the source,
 * never pixels already written. The shifts and truncations in a formula are part of what is
 * expected, so regrouping them changes the result. The last two tests use no formula: they read
 * the window of a created instance, and the codes that creating and rendering return.
 */
#include "effects/kernels/spatial/box_mean.h"
#include "tests/effects/spatial/plain.h"

namespace ozve::test {
namespace {

TEST(Sharpen, PushesEachSampleAwayFromTheMeanOfNine) {
    for (const MPixelFormat format : {MPF_BGR24, MPF_RGBA32, MPF_RGBX32, MPF_NV12, MPF_GREY8}) {
        const Picture source = widePicture(format);
        const Endless at{source};
        EXPECT_COMPUTES(ZVE_EFFECT_Sharpen, SharpenParams{150}, source, [&](int x, int y) {
            // 3640 / 32768 is just under a ninth, so even a flat area is changed: nine samples of
            // 100 sum to 900, the mean comes to 99, and 99 + 1 * 6 gives 105.
            const Rgb mean = at.sumAround(x, y, 1) * 3640 >> 15;
            const Rgb sharp = clampBytes(mean + (at(x, y) - mean) * 6);
            // Outside RGB the first sample is the luma. Only that one is sharpened, and the chroma
            // stays as in the source.
            return source.isRgb() ? sharp : withLuma(at(x, y), sharp.r);
        });
    }
}

TEST(Sharpen, On565ChangesOnlyEdgesByTheRowsWeight) {
    const Picture source = testPicture(MPF_RGB565, 20, 30);
    const Endless at{source};
    EXPECT_COMPUTES(ZVE_EFFECT_Sharpen, SharpenParams{40}, source, [&](int x, int y) {
        // The weight counts in 256ths and is least at row 10: 27 + 40 = 67 makes 100 there, while
        // row 0 has 40 + 40 = 80, which makes 120.
        const int weight = (40 * ((y - 10) * (y - 10) + 225) / 325 + 40) * 3 >> 1;
        // Nine times the pixel less the sum of nine is the sum of its differences from its eight
        // neighbours.
        const int edge = lumaFloat(at(x, y) * 9 - at.sumAround(x, y, 1)), luma = lumaFloat(at(x, y));
        if (std::abs(edge) <= 48) return at(x, y);
        // One change of luma is added to all three channels, which keeps their distances until a
        // channel is clamped. With a weight of 100, an edge of 100 adds 39 but an edge of -100
        // takes away 40, because the shift rounds down.
        return clampBytes(at(x, y) + grey(clampByte(luma + (weight * edge >> 8)) - luma));
    });
}

TEST(Blur, IsTheScaledMeanOfEverySample) {
    for (const MPixelFormat format : {MPF_RGB24, MPF_RGB565, MPF_NV21, MPF_I420}) {
        const Picture source = widePicture(format);
        EXPECT_COMPUTES(ZVE_EFFECT_Blur, BlurParams{2}, source, [&](int x, int y) {
            // 205 / 1024 is just over a fifth, applied twice with the fraction dropped each time:
            // 25 samples of 255 sum to 6375, then give 1276, then 255. Merging the two shifts
            // would keep a fraction that is dropped here.
            return clampBytes((Endless{source}.sumAround(x, y, 2) * 205 >> 10) * 205 >> 10);
        });
    }
}

TEST(Blur, KeepsItsBiasForSmallWindowsAndIsExactForLargeOnes) {
    // The true mean of a flat picture is its own level, so a difference shows the rounding alone,
    // as when 255 falls to 248 at radius 50. Radius 1450 is the last whose sum fits an int: 2901 *
    // 2901 * 255 is 2146029255, while a side of 2903 passes 2147483647.
    const struct {
        int radius, flat, result;
    } cases[] = {{-7, 255, 254},   {1, 128, 127},    {4, 128, 128},        {10, 255, 255},
                 {50, 255, 248},   {60, 77, 77},     {201, 128, 128},      {1024, 128, 128},
                 {1450, 255, 255}, {1451, 255, 255}, {INT32_MAX, 201, 201}};
    for (const auto& c : cases) {
        EXPECT_EQ(effectOn(ZVE_EFFECT_Blur, BlurParams{c.radius}, grey(c.flat)), grey(c.result)) << c.radius;
    }
}

TEST(Blur, LargeMeansStepExactlyAtEachMultipleOfTheArea) {
    // The sides are those of radius 60 to 1450. If a mean never falls as its sum grows, it is
    // exact everywhere once it is exact on both sides of each step: for an area of 14641, a sum of
    // 14640 must give 0 and 14641 must give 1.
    for (int side = 121; side <= 2901; side += 10) {
        const int area = side * side;
        for (int level = 1; level < 256; ++level) {
            for (const int sum : {level * area - 1, level * area}) {
                if (spatial::ExactMean(area)(sum) != sum / area || spatial::WideMean(area)(sum) != sum / area)
                    FAIL() << sum << " over " << area;
            }
        }
    }
}

TEST(Despeckle, SmoothsWhereNeitherDiagonalHasAnEdge) {
    for (const MPixelFormat format : {MPF_RGB24, MPF_BGR565, MPF_NV21}) {
        const Picture source = widePicture(format);
        const Endless at{source};
        EXPECT_COMPUTES(ZVE_EFFECT_Despeckle, {}, source, [&](int x, int y) {
            // The pixel itself has no part in its edge, so a lone speck of 255 on 100 has edge 0
            // and becomes 100, the mean of its neighbours. Each neighbour sees a gradient of 155,
            // doubled to 310, and stays. Edges are even, so the limit lies between gradients of 63
            // and 64, for each channel by itself.
            const Rgb result =
                perChannel([](int edge, int sum, int own) { return edge <= 126 ? (sum - own) >> 3 : own; },
                           at.edgeAt(x, y), at.sumAround(x, y, 1), at(x, y));
            return source.isRgb() ? result : withLuma(at(x, y), result.r);
        });
    }
}

TEST(Focus, BlursSidewaysInThreeRings) {
    for (const MPixelFormat format : {MPF_BGRA32, MPF_I420}) {
        const Picture source = widePicture(format);
        const Endless at{source};
        EXPECT_COMPUTES(ZVE_EFFECT_Focus, (FocusParams{100, 150, 99}), source, [&](int x, int y) {
            // The 99 passed in lies below the 15 rows, and the expected centre is at row 15, just
            // past the last one.
            const int squared = (x - 150) * (x - 150) + (y - 15) * (y - 15);
            if (squared <= 68 * 68) return at(x, y);
            const int reach = squared <= 79 * 79 ? 2 : squared <= 93 * 93 ? 3 : 4;
            Rgb sum{};
            for (int i = -reach; i <= reach; ++i) {
                sum = sum + at(x + i, y);
            }
            // The factors are a fifth, a seventh and a ninth of 65536, rounded down, so white
            // inside a ring comes out as 254.
            const Rgb mean = sum * (reach == 2 ? 13107 : reach == 3 ? 9362 : 7281) >> 16;
            return source.isRgb() ? mean : withLuma(at(x, y), mean.r);
        });
        // The largest int must neither overflow nor blur anything, and the copy must match in
        // every byte.
        EXPECT_TRUE(sameBytes(rendered(ZVE_EFFECT_Focus, FocusParams{INT32_MAX, 0, 0}, source), source));
    }
}

TEST(HighlightBloom, LiftsTheSmoothedLighterHalf) {
    EXPECT_EQ(effectOn(ZVE_EFFECT_HighlightBloom, {}, grey(100)), grey(100));
    EXPECT_EQ(effectOn(ZVE_EFFECT_HighlightBloom, {}, grey(132)), grey(158));
    EXPECT_EQ(effectOn(ZVE_EFFECT_HighlightBloom, {}, grey(200)), grey(255));

    const Picture source = widePicture(MPF_BGR24);
    const Endless at{source};
    // Sideways the edge is mirrored, not repeated: column -1 reads column 1. Above and below,
    // Endless still repeats the edge row.
    const auto luma = [&](int x, int y) { return luma150(at(x < 0 ? 1 : x == source.width() ? x - 2 : x, y)); };
    EXPECT_COMPUTES(ZVE_EFFECT_HighlightBloom, {}, source, [&](int x, int y) {
        const int mean = (luma(x, y - 1) + luma(x, y + 1) + luma(x - 1, y) + luma(x + 1, y) + 2 * luma(x, y)) / 6;
        // A mean of 132 gains 13 * 2 and gives 158. At 128 or below the pixel keeps its own luma,
        // not the smoothed one.
        const int z = (mean > 128 ? clampByte(mean + 13 * int(std::sqrt(mean - 128))) : luma(x, y)) << 16;
        const auto [r, g, b] = at(x, y);
        // The factors of u add up to 0 and those of v to 1, which the shift drops, so a grey has
        // no chroma and stays grey.
        const int u = (28574 * b - 18940 * g - 9634 * r) >> 16, v = (40305 * r - 6553 * b - 33751 * g) >> 16;
        return clampBytes(Rgb{z + 74711 * v, z - 25952 * u - 38076 * v, z + 132973 * u} >> 16);
    });
}

TEST(Windows, FollowTheLimitedParameters) {
    const struct {
        EffectId id;
        ParamBlock params;
        int rows, columns;
    } cases[] = {
        {ZVE_EFFECT_Blur, BlurParams{2}, 5, 5},
        {ZVE_EFFECT_Blur, BlurParams{40000}, 65536, 65536},
        {ZVE_EFFECT_Effect6B00, Effect6B00Params{250}, 201, 201},
        {ZVE_EFFECT_Effect6D00, Effect6D00Params{40}, 16, 16},
        {ZVE_EFFECT_Emboss, EmbossParams{-3, 0}, 1, 1},
        {ZVE_EFFECT_Focus, FocusParams{}, 0, 4},
        {ZVE_EFFECT_Cartoon, CartoonParams{100, 0}, 40, 40},
        {ZVE_EFFECT_LocalMean, LocalMeanParams{1, 0}, 2, 2},
        {ZVE_EFFECT_Mosaic, MosaicParams{3}, 3, 3},
        {ZVE_EFFECT_Mosaic, MosaicParams{-4}, 1, 1},
        {ZVE_EFFECT_OilPaint, OilPaintParams{51}, 50, 50},
        {ZVE_EFFECT_Diffuse, DiffuseParams{64}, 20, 20},
        {ZVE_EFFECT_FourPanelPopArt, {}, 480, 640},
        {ZVE_EFFECT_Straighten, StraightenParams{0, 0}, 81, 81},
        {ZVE_EFFECT_Straighten, StraightenParams{500, 0}, 81, 81},
        {ZVE_EFFECT_Straighten, StraightenParams{90, 0}, 561, 561},
        {ZVE_EFFECT_Warping, WarpingParams{0, 0}, 1, 1},
        {ZVE_EFFECT_RadialWarp, RadialWarpParams{0}, 0, 0},
    };
    // The sides differ, so that swapped rows and columns show in FourPanelPopArt, whose margins
    // are the whole picture. Other cases go out of range on purpose: Mosaic with -4 must still
    // have a margin of 1.
    const Picture like(MPF_NV21, 640, 480);
    for (const auto& c : cases) {
        const Window window = windowOf(c.id, c.params, like);
        EXPECT_EQ(std::pair(window.marginRows, window.marginColumns), std::pair(c.rows, c.columns)) << std::hex << c.id;
    }
}

TEST(Formats, WithoutALoopAreCopiedOrRefused) {
    const struct {
        EffectId id;
        MPixelFormat format;
        ZVEResult created, processed;
    } cases[] = {
        {ZVE_EFFECT_Blur, MPF_RGBA32, ZVE_OK, ZVE_OK},
        {ZVE_EFFECT_Blur, MPF_NV12, ZVE_OK, ZVE_OK},
        {ZVE_EFFECT_OilPaint, MPF_I420, ZVE_OK, ZVE_OK},
        {ZVE_EFFECT_Diffuse, MPF_RGB565, ZVE_OK, ZVE_OK},
        {ZVE_EFFECT_HighlightBloom, MPF_BGRA32, ZVE_OK, ZVE_OK},
        {ZVE_EFFECT_Effect6B00, MPF_RGBA32, ZVE_OK, ZVE_ERR_UNSUPPORTED},
        {ZVE_EFFECT_RotateFill, MPF_NV12, ZVE_OK, ZVE_ERR_UNSUPPORTED},
        {ZVE_EFFECT_FourPanelPopArt, MPF_I420_FULL, ZVE_OK, ZVE_ERR_UNSUPPORTED},
        {ZVE_EFFECT_LocalMean, MPF_I444, ZVE_OK, ZVE_ERR_UNSUPPORTED},
        {ZVE_EFFECT_LocalMean, MPF_RGB24, ZVE_ERR_UNSUPPORTED, ZVE_OK},
        {ZVE_EFFECT_Effect6D00, MPF_NV12, ZVE_ERR_UNSUPPORTED, ZVE_OK},
        {ZVE_EFFECT_Cartoon_Outline, MPF_YUYV, ZVE_ERR_UNSUPPORTED, ZVE_OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const Picture source = testPicture(c.format, 9, 7);
        Picture result = blankPicture(c.format, 9, 7);
        const EffectInstance instance(c.id, {}, source);
        ASSERT_EQ(instance.created(), c.created);
        // Without an instance there is nothing to render, so the second code in such a case is not
        // looked at.
        if (c.created != ZVE_OK) continue;
        EXPECT_EQ(instance.render(result, source), c.processed);
        EXPECT_TRUE(c.processed != ZVE_OK || sameBytes(result, source));
    }
}

}  // namespace
}  // namespace ozve::test
