/*
 * Checks that flips, quarter turns and crops bring the right source pixel to the output's corner,
 * that a point is found in the planes of many formats, and that a conversion shared among threads
 * gives the bytes of a single one.
 */
#include <ozve/engine/geometry.h>

#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

TEST(Geometry, FlipsTurnsAndCropsMoveTheRightPixels) {
    const Picture source = testPicture(MPF_RGB24, 7, 5), same = source, turned = blankPicture(MPF_RGB24, 5, 7);
    const MBitmap* from = &source.bitmap();
    // Names the source pixel that must arrive at the output's top left. The sides 7 and 5 differ,
    // so each direction of a flip or turn brings another corner there.
    const auto expectCorner = [&](ZVEResult result, const Picture& picture, int x, int y) {
        ASSERT_EQ(result, ZVE_OK);
        EXPECT_EQ(picture.at(0, 0), source.at(x, y));
    };
    expectCorner(ZVEFlip(from, &same.bitmap(), 0), same, 6, 0);
    expectCorner(ZVEFlip(from, &same.bitmap(), 1), same, 0, 4);
    // One step is a quarter turn clockwise: the lower left corner comes to the top. Three steps
    // bring the upper right one.
    expectCorner(ZVERotateFix(from, &turned.bitmap(), 1), turned, 0, 4);
    expectCorner(ZVERotateFix(from, &same.bitmap(), 2), same, 6, 4);
    expectCorner(ZVERotateFix(from, &turned.bitmap(), 3), turned, 6, 0);
    expectCorner(ZVEResampleAndRotate(from, &turned.bitmap(), MPP_SWAP_AXES), turned, 0, 0);

    const Picture part = blankPicture(MPF_RGB24, 4, 3);
    // The overhanging rectangle is cut to what the 7 by 5 source has from (3, 2) on, 4 by 3
    // pixels, the size of `part`. One that misses the source altogether is refused.
    const MRect overhanging{3, 2, 50, 50}, outside{9, 0, 20, 5};
    expectCorner(ZVECrop(from, &part.bitmap(), &overhanging), part, 3, 2);
    EXPECT_EQ(ZVECrop(from, &part.bitmap(), &outside), ZVE_ERR_INVALID);
    EXPECT_EQ(ZVECrop(&testPicture(MPF_RGBA32, 7, 5).bitmap(), &part.bitmap(), &overhanging), ZVE_ERR_INVALID);
    // Flips are numbered 0 and 1 and turns 1 to 3, so a turn by 0 is refused too.
    EXPECT_EQ(ZVEFlip(from, &same.bitmap(), 2), ZVE_ERR_INVALID);
    EXPECT_EQ(ZVERotateFix(from, &same.bitmap(), 0), ZVE_ERR_INVALID);
}

TEST(Geometry, OffsetPtrFindsEachPlanesSample) {
    for (const MPixelFormat format : {MPF_RGB565, MPF_BGRX32, MPF_I444, MPF_I440, MPF_I422, MPF_I420_FULL, MPF_NV21}) {
        const Picture picture = blankPicture(format, 9, 6, 3);
        // Odd in both directions, so that planes at half size have to round down.
        const int32_t point[] = {5, 3};
        // All three pointers are compared, including those of planes that a format does not have.
        uint8_t* planes[3]{};
        ASSERT_EQ(OffsetPtr(&picture.bitmap(), point, planes), ZVE_OK);
        EXPECT_TRUE(std::ranges::equal(planes, picture.planesAt(5, 3).plane)) << std::hex << format;
    }
}

TEST(Geometry, ThreadsGiveWhatOneConversionDoes) {
    const Picture source = testPicture(MPF_NV21, 40, 30);
    for (const MPixelFormat format : {MPF_NV21, MPF_I420, MPF_BGRA32}) {
        const Picture expected = blankPicture(format, 40, 30);
        ASSERT_EQ(postprocess(&source.bitmap(), &expected.bitmap(), MPP_MIRROR_X, 0, MPP_NEAREST), ZVE_OK);
        // 1000 threads are more than the 30 rows, so some can get no row. No threads at all is an
        // error.
        for (const int threads : {1, 2, 6, 1000}) {
            const Picture result = blankPicture(format, 40, 30);
            ASSERT_EQ(
                Postprocess_MulityThread(&source.bitmap(), &result.bitmap(), MPP_MIRROR_X, 0, MPP_NEAREST, threads),
                ZVE_OK);
            EXPECT_TRUE(sameBytes(result, expected)) << threads << " threads to " << std::hex << format;
        }
        EXPECT_EQ(Postprocess_MulityThread(&source.bitmap(), &expected.bitmap(), 0, 0, MPP_NEAREST, 0),
                  ZVE_ERR_INVALID);
    }
    const MBitmap noPlanes{MPF_RGB24, 4, 4};
    EXPECT_EQ(ZVEResample(&source.bitmap(), &noPlanes), ZVE_ERR_INVALID);
}

}  // namespace
}  // namespace ozve::test
