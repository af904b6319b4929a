#include <ozve/effects/spatial.h>
#include <ozve/engine/rotation.h>

#include <cmath>

#include "image/rect.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

constexpr uint8_t kBackground[] = {10, 20, 250, 128};

using Rotator = std::unique_ptr<ZVERotateHandle, decltype(&ZVERotateDestroy)>;

Rotator rotator(const Picture& source, const Picture& result, int angle) {
    const ZVERotateParams params{angle, kBackground};
    ZVERotateHandle* handle = nullptr;
    EXPECT_EQ(ZVERotateCreate(&handle, &source.bitmap(), &result.bitmap(), &params), ZVE_OK);
    return {handle, [](ZVERotateHandle* each) { return ZVERotateDestroy(each); }};
}

Picture turnedByRectangles(const Picture& source, int width, int height, int angle) {
    Picture result = blankPicture(source.format(), width, height);
    const Rotator turn = rotator(source, result, angle);
    for (const MRect rect : {MRect{-5, -5, 3, INT32_MAX}, {3, 0, width, 1}, {3, 1, width + 9, height}}) {
        EXPECT_EQ(ZVERotateProcess(turn.get(), &source.bitmap(), &result.bitmap(), &rect), ZVE_OK);
    }
    return result;
}

Picture turnedAtOnce(const Picture& source, int width, int height, int angle) {
    Picture result = blankPicture(source.format(), width, height, 2);
    EXPECT_EQ(ZVE_RotateImage(&source.bitmap(), angle, loadUnaligned<uint32_t>(kBackground), &result.bitmap()), ZVE_OK);
    EXPECT_EQ(result.blocks()[0][result.bitmap().pitch[0] - 1], 0) << "padding";
    return result;
}

TEST(Rotation, QuarterTurnsMovePixels) {
    const Picture source = testPicture(MPF_BGRA32, 10, 6);
    EXPECT_EQ(turnedByRectangles(source, 10, 6, 0).at(4, 3), source.at(3, 2));
    EXPECT_EQ(turnedByRectangles(source, 10, 6, 180).at(4, 3), source.at(5, 2));
    EXPECT_EQ(turnedByRectangles(source, 6, 10, 90).at(1, 3), source.at(2, 4));
    EXPECT_TRUE(samePixels(turnedAtOnce(source, 10, 6, 0), source));

    const Picture anticlockwise = turnedAtOnce(source, 6, 10, 90);
    EXPECT_EQ(anticlockwise.at(2, 3), source.at(7, 2));
    EXPECT_EQ(pixelAt(anticlockwise, 2, 0), (Rgb{10, 20, 250}));
}

// Interpolation keeps a ramp a ramp, so each pixel can be worked out from its place.
TEST(Rotation, OtherAnglesInterpolateAndShowTheBackground) {
    for (const MPixelFormat format : {MPF_BGR24, MPF_BGRA32}) {
        Picture source = blankPicture(format, 40, 30);
        source.paint([](int x, int y) { return Picture::Samples{6 * x, 8 * y, 77}; });
        const Picture results[] = {turnedByRectangles(source, 52, 48, 30), turnedAtOnce(source, 52, 48, -30)};
        for (const Picture& result : results) {
            const double shift = &result == results ? 0.5 : 0, sine = -0.5, cosine = std::sqrt(0.75);
            for (const auto& [x, y] : {std::pair{26, 24}, {14, 17}, {36, 31}, {29, 14}}) {
                EXPECT_NEAR(result.at(x, y)[0] + 0.75, 6 * (20 - shift + cosine * (x - 26) - sine * (y - 24)), 1);
                EXPECT_NEAR(result.at(x, y)[1] + 0.75, 8 * (15 - shift + sine * (x - 26) + cosine * (y - 24)), 1);
            }
            EXPECT_EQ(pixelAt(result, 0, 0), (Rgb{10, 20, 250}));
            EXPECT_TRUE(!result.hasFourthByte() ||
                        (result.fourthByte(0, 0) == 128 && result.fourthByte(26, 24) == 255));
        }
    }
}

TEST(Rotation, SurvivesSinglePixelsAndPicturesBeyondSixteenBits) {
    (void)turnedByRectangles(testPicture(MPF_BGR24, 1, 1), 4, 4, INT32_MIN);
    (void)turnedAtOnce(testPicture(MPF_RGB24, 1, 1), 4, 4, 45);
    const Picture wide = testPicture(MPF_BGR24, 70000, 2);
    EXPECT_EQ(turnedByRectangles(wide, 70000, 2, 180).at(3, 0), wide.at(69996, 1));
}

TEST(Rotation, ZoomedToFillIsTheStraighteningEffect) {
    const Picture source = testPicture(MPF_RGB24, 20, 14), result = source;
    ASSERT_EQ(ZVERotate(&source.bitmap(), &result.bitmap(), 25), ZVE_OK);
    EXPECT_TRUE(sameBytes(result, rendered(ZVE_EFFECT_Straighten, StraightenParams{25, 1}, source)));
}

TEST(Rotation, SizesAndRectangles) {
    const Picture small = blankPicture(MPF_BGR24, 100, 50), large = blankPicture(MPF_BGR24, 640, 480);
    const auto sizeBy = [](auto query, const Picture& picture, int angle) {
        std::pair<int, int> size;
        EXPECT_EQ(query(&picture.bitmap(), angle, &size.first, &size.second), ZVE_OK);
        return size;
    };
    EXPECT_EQ(sizeBy(ZVERotateCalcDstSize, small, 90), std::pair(50, 100));
    EXPECT_EQ(sizeBy(ZVERotateCalcDstSize, large, -30), std::pair(794, 735));
    EXPECT_EQ(sizeBy(ZVE_GetRotateDstSize, small, 90), std::pair(51, 101));
    EXPECT_EQ(sizeBy(ZVE_GetRotateDstSize, large, 30), std::pair(795, 736));

    const Picture box = blankPicture(MPF_BGR24, 794, 735);
    for (const int angle : {30, -30, 150, 210}) {
        MRect inner;
        ASSERT_EQ(ZVERotateCalcInternalRect(&large.bitmap(), &box.bitmap(), angle, &inner), ZVE_OK);
        EXPECT_EQ(inner, (MRect{189, 211, 605, 523})) << angle;
    }

    const Rotator turn = rotator(large, box, 30);
    MRect dst = box.bounds(), src;
    ASSERT_EQ(ZVERotateCalcRect(turn.get(), &dst, &src), ZVE_OK);
    EXPECT_EQ(src, large.bounds());
}

// At a right angle the floating sine and cosine are a little off, so the box has a row and a column more than the
// turned bitmap: one row and one column of it are background, and the rest are the picture's.
TEST(Rotation, AtRightAnglesTheOneShotBoxHoldsTheTurnedBitmapAndOneRowAndColumn) {
    for (const auto& [width, height] : {std::pair{33, 17}, {32, 16}}) {
        Picture source = blankPicture(MPF_RGB24, width, height);
        source.paint([](int x, int y) { return Picture::Samples{x, y, 100}; });
        for (const int angle : {0, 90, -90, 180, 270, 360, -180, 450}) {
            const bool crosswise = angle % 180 != 0, exact = angle == 0;
            std::pair<int, int> size;
            ASSERT_EQ(ZVE_GetRotateDstSize(&source.bitmap(), angle, &size.first, &size.second), ZVE_OK);
            const std::pair<int, int> turned = crosswise ? std::pair{height, width} : std::pair{width, height};
            EXPECT_EQ(size, std::pair(turned.first + !exact, turned.second + !exact)) << angle;

            Picture result = blankPicture(MPF_RGB24, size.first, size.second);
            ASSERT_EQ(ZVE_RotateImage(&source.bitmap(), angle, 0xFF0000, &result.bitmap()), ZVE_OK);
            std::vector<int> inRow(size.second), inColumn(size.first);
            int background = 0;
            for (int y = 0; y < size.second; ++y) {
                for (int x = 0; x < size.first; ++x) {
                    const bool isBackground = result.at(x, y)[2] != 100;
                    background += isBackground;
                    inRow[y] += isBackground;
                    inColumn[x] += isBackground;
                }
            }
            EXPECT_EQ(background, exact ? 0 : size.first + size.second - 1) << angle;
            EXPECT_EQ(std::ranges::count(inRow, size.first), !exact) << angle;
            EXPECT_EQ(std::ranges::count(inColumn, size.second), !exact) << angle;
        }
    }
}

// A pixel short on odd sides, and about pixel (width / 2, height / 2) of the destination; and no background in it.
TEST(Rotation, TheInnerRectangleHasEvenSidesAboutTheDestinationsMiddle) {
    Picture source = blankPicture(MPF_BGR24, 33, 17);
    source.paint([](int x, int y) { return Picture::Samples{7 * x, 15 * y, 77}; });
    const Picture upright = blankPicture(MPF_BGR24, 33, 17), crosswise = blankPicture(MPF_BGR24, 17, 33);
    for (const auto& [angle, box, inner] : {std::tuple{0, &upright, MRect{0, 0, 32, 16}},
                                            {180, &upright, MRect{0, 0, 32, 16}},
                                            {90, &crosswise, MRect{0, 0, 16, 32}},
                                            {-90, &crosswise, MRect{0, 0, 16, 32}}}) {
        MRect rect;
        ASSERT_EQ(ZVERotateCalcInternalRect(&source.bitmap(), &box->bitmap(), angle, &rect), ZVE_OK);
        EXPECT_EQ(rect, inner) << angle;
    }

    for (const int angle : {30, -30, 45, 100, 163, 7}) {
        std::pair<int, int> size;
        ASSERT_EQ(ZVERotateCalcDstSize(&source.bitmap(), angle, &size.first, &size.second), ZVE_OK);
        const Picture box = blankPicture(MPF_BGR24, size.first, size.second);
        MRect rect;
        ASSERT_EQ(ZVERotateCalcInternalRect(&source.bitmap(), &box.bitmap(), angle, &rect), ZVE_OK);
        EXPECT_FALSE(isEmpty(rect)) << angle;
        EXPECT_EQ(rect.left + rect.right, size.first / 2 * 2) << angle;
        EXPECT_EQ(rect.top + rect.bottom, size.second / 2 * 2) << angle;

        // Rendered over two backgrounds, the rectangle is the same.
        Picture results[2] = {box, box};
        for (const uint8_t shade : {0, 255}) {
            const uint8_t colour[] = {shade, shade, shade, shade};
            const ZVERotateParams params{angle, colour};
            ZVERotateHandle* handle = nullptr;
            ASSERT_EQ(ZVERotateCreate(&handle, &source.bitmap(), &box.bitmap(), &params), ZVE_OK);
            EXPECT_EQ(ZVERotateProcess(handle, &source.bitmap(), &results[shade != 0].bitmap(), nullptr), ZVE_OK);
            EXPECT_EQ(ZVERotateDestroy(handle), ZVE_OK);
        }
        EXPECT_TRUE(samePixels(results[0], results[1], rect)) << angle;
        const MRect grown{rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1};
        EXPECT_FALSE(samePixels(results[0], results[1], grown)) << angle << " is not the largest";
    }
}

// The destination pixels that change when the pixels of `part` do, and their bounding box.
MRect changedBy(const ZVERotateHandle* turn, const Picture& source, const MRect& part, const Picture& result) {
    Picture painted = source, before = result, after = result;
    EXPECT_EQ(ZVERotateProcess(turn, &source.bitmap(), &before.bitmap(), nullptr), ZVE_OK);
    for (int y = part.top; y < part.bottom; ++y) {
        for (int x = part.left; x < part.right; ++x)
            painted.set(x, y, {255, 255, 255});
    }
    EXPECT_EQ(ZVERotateProcess(turn, &painted.bitmap(), &after.bitmap(), nullptr), ZVE_OK);
    MRect box{result.width(), result.height(), 0, 0};
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            if (after.at(x, y) != before.at(x, y))
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
        }
    }
    return isEmpty(box) ? MRect{} : box;
}

// From a source rectangle, the form with an all-zero destination gives what the rendering takes from it: exactly at
// right angles, and at other angles at most the pixel around it that takes it with a weight too small to show.
TEST(Rotation, ASourceRectangleGivesTheDestinationThatItFills) {
    struct Case {
        int srcWidth, srcHeight, dstWidth, dstHeight, angle;
    };
    for (const Case c : {Case{33, 17, 17, 33, 90},
                         {33, 17, 17, 33, -90},
                         {33, 17, 17, 33, 270},
                         {33, 17, 33, 17, 180},
                         {33, 17, 33, 17, 0},
                         {33, 17, 39, 23, 0},
                         {32, 16, 16, 32, 90},
                         {21, 13, 27, 25, 30},
                         {21, 13, 27, 25, -135}}) {
        Picture source = blankPicture(MPF_BGR24, c.srcWidth, c.srcHeight);
        source.paint([](int x, int y) { return Picture::Samples{x, y, 9}; });
        const Picture result = blankPicture(MPF_BGR24, c.dstWidth, c.dstHeight);
        const Rotator turn = rotator(source, result, c.angle);
        const int w = c.srcWidth, h = c.srcHeight;
        for (const MRect part : {source.bounds(),
                                 MRect{5, 3, 11, 9},
                                 {0, 0, 4, h},
                                 {w - 3, 0, w, h},
                                 {0, h - 1, w, h},
                                 {7, 0, 8, 1},
                                 {-4, 2, 6, h + 5}}) {
            MRect dst{}, src = part;
            ASSERT_EQ(ZVERotateCalcRect(turn.get(), &dst, &src), ZVE_OK);
            const MRect changed = changedBy(turn.get(), source, intersection(part, source.bounds()), result);
            if (c.angle % 90 == 0) {
                EXPECT_EQ(dst, changed) << c.angle << " " << part;
            } else {
                EXPECT_TRUE(contains(dst, changed)) << dst << " " << changed;
                EXPECT_TRUE(contains({changed.left - 1, changed.top - 1, changed.right + 1, changed.bottom + 1}, dst))
                    << dst << " " << changed;
            }
        }
        MRect dst{}, src = source.bounds();
        ASSERT_EQ(ZVERotateCalcRect(turn.get(), &dst, &src), ZVE_OK);
        if (c.angle % 90 == 0) {
            EXPECT_EQ(dst, result.bounds()) << "the nearest pixel is taken for every one";
        }
    }
}

}  // namespace
}  // namespace ozve::test
