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

    // Into a larger destination the picture's edges repeat out to the destination's, and its corners fill the corners:
    // each quarter turn brings the corner before, clockwise, to a corner.
    const std::pair<int, int> corners[] = {{0, 0}, {9, 0}, {9, 5}, {0, 5}};
    for (const int turns : {0, 1, 2, 3}) {
        const int width = turns % 2 ? 14 : 18, height = turns % 2 ? 18 : 14;
        const Picture larger = turnedByRectangles(source, width, height, 90 * turns);
        const std::pair<int, int> placed[] = {{0, 0}, {width - 1, 0}, {width - 1, height - 1}, {0, height - 1}};
        for (int i = 0; i < 4; ++i) {
            const auto [x, y] = corners[(i - turns + 4) % 4];
            EXPECT_EQ(larger.at(placed[i].first, placed[i].second), source.at(x, y)) << turns << ", " << i;
        }
        for (int x = 0; x < width; ++x) {
            EXPECT_EQ(larger.at(x, 0), larger.at(x, 1)) << turns << ", " << x;
            EXPECT_EQ(larger.at(x, height - 1), larger.at(x, height - 2)) << turns << ", " << x;
        }
        for (int y = 0; y < height; ++y) {
            EXPECT_EQ(larger.at(0, y), larger.at(1, y)) << turns << ", " << y;
            EXPECT_EQ(larger.at(width - 1, y), larger.at(width - 2, y)) << turns << ", " << y;
        }
    }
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

// Where the one-shot rotation samples a W x H source for the box's pixel (c, r) at a right angle, in 1024ths of a
// pixel: the source's pixel that the box shows there, and 1/1024 of a pixel on in some directions.
std::pair<int, int> quarterTurnPlace(int angle, int w, int h, int c, int r) {
    constexpr int kOne = 1024;
    const auto along = [](int i, int size) { return size % 2 == 0 ? kOne * i : kOne * (i - 1) + 1; };
    switch ((angle % 360 + 360) % 360) {
    case 90: return {kOne * (w - r), along(c, h)};
    case 180: return {kOne * (w - c) + 1, kOne * (h - r) + 1};
    case 270: {
        const int x = w % 2 == 0 ? (r == 0 ? 0 : kOne * r - 1) : (r == 0 ? -kOne + 1 : kOne * (r - 1));
        return {x, kOne * (h - c) + 1};
    }
    default: return {along(c, w), along(r, h)};
    }
}

// A plain bilinear mix of the four pixels about a place in 1024ths, rounded down, with the background beyond the
// source; opaque wherever a pixel of the source has a weight.
Picture::Samples mixedAt(const Picture& source, uint32_t background, std::pair<int, int> place, int* alpha) {
    const auto [x, y] = place;
    const int column = x >> 10, row = y >> 10, across = x & 1023, down = y & 1023;
    int64_t sums[3] = {};
    *alpha = int(background >> 24);
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        const int weight = (dx ? across : 1024 - across) * (dy ? down : 1024 - down);
        const bool inside =
            column + dx >= 0 && column + dx < source.width() && row + dy >= 0 && row + dy < source.height();
        if (inside && weight > 0) *alpha = 255;
        for (int i = 0; i < 3; ++i) {
            sums[i] +=
                int64_t{weight} * (inside ? source.at(column + dx, row + dy)[i] : int(background >> 8 * i & 255));
        }
    }
    return {int(sums[0] >> 20), int(sums[1] >> 20), int(sums[2] >> 20)};
}

// At a right angle the floating sine and cosine are a little off, so the box has a row and a column more than the
// turned bitmap: one row and one column of it are background, and the rest shows the picture, sampled 1/1024 of a
// pixel off in some directions. Only the direction counts, within ten turns.
TEST(Rotation, AtRightAnglesTheOneShotBoxHoldsTheTurnedBitmapAndOneRowAndColumn) {
    for (const auto& [width, height] : {std::pair{33, 17}, {32, 16}, {32, 17}, {33, 16}}) {
        Picture source = blankPicture(MPF_RGB24, width, height);
        source.paint([](int x, int y) { return Picture::Samples{x, y, 100}; });
        const Picture noisy = testPicture(MPF_BGRA32, width, height);
        for (const int angle : {0, 90, -90, 180, 270, 360, -180, 450, 720, -360, 3690, -3690, -3600}) {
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
            if (exact) continue;

            // A background between the levels of the picture, so that mixing both gains and loses.
            constexpr uint32_t kGreys = 0x40807060;
            Picture mixed = blankPicture(MPF_BGRA32, size.first, size.second);
            ASSERT_EQ(ZVE_RotateImage(&noisy.bitmap(), angle, kGreys, &mixed.bitmap()), ZVE_OK);
            for (int r = 0; r < size.second; ++r) {
                for (int c = 0; c < size.first; ++c) {
                    int alpha = 0;
                    const auto place = quarterTurnPlace(angle, width, height, c, r);
                    ASSERT_EQ(mixed.at(c, r), mixedAt(noisy, kGreys, place, &alpha))
                        << width << " x " << height << " at " << angle << ": " << c << ", " << r;
                    ASSERT_EQ(mixed.fourthByte(c, r), alpha) << angle << ": " << c << ", " << r;
                }
            }
        }
    }
}

// The picture's edges mix with the background: a source of (x, y) with red 200, green y + 100 and blue x + 100, over
// a background of 7, 7, 7.
TEST(Rotation, AtRightAnglesTheOneShotMixesTheEdgesOfThePicture) {
    Picture source = blankPicture(MPF_BGR24, 33, 17);
    source.paint([](int x, int y) { return Picture::Samples{200, y + 100, x + 100}; });
    const struct {
        int angle, c, r;
        Rgb pixel;
    } cases[] = {
        {90, 17, 1, {199, 115, 131}},   // the last row, (32, 16), mixed with the background below it
        {90, 17, 33, {199, 115, 99}},   // (0, 16)
        {90, 16, 1, {200, 115, 132}},   // (32, 15), mixed with the lighter row below
        {90, 0, 5, {7, 7, 7}},          // background, mixed with the lighter row 0
        {90, 3, 0, {7, 7, 7}},          // background
        {180, 1, 1, {199, 115, 131}},   // (32, 16), the last row and column
        {180, 1, 9, {199, 107, 131}},   // (32, 8), the last column
        {180, 9, 1, {199, 115, 123}},   // (24, 16), the last row
        {180, 2, 2, {200, 115, 131}},   // (31, 15)
        {180, 0, 7, {7, 7, 7}},         // background
        {270, 1, 33, {199, 115, 131}},  // (32, 16)
        {270, 2, 33, {200, 115, 132}},  // (32, 15)
    };
    for (const auto& [angle, c, r, pixel] : cases) {
        std::pair<int, int> size;
        ASSERT_EQ(ZVE_GetRotateDstSize(&source.bitmap(), angle, &size.first, &size.second), ZVE_OK);
        EXPECT_EQ(size, angle == 180 ? std::pair(34, 18) : std::pair(18, 34));
        Picture result = blankPicture(MPF_BGR24, size.first, size.second);
        ASSERT_EQ(ZVE_RotateImage(&source.bitmap(), angle, 0xFF070707, &result.bitmap()), ZVE_OK);
        EXPECT_EQ(pixelAt(result, c, r), pixel) << angle << ": " << c << ", " << r;
    }

    // Darker than the background, the source takes a level from it.
    source.paint([](int, int) { return Picture::Samples{6, 8, 7}; });
    Picture result = blankPicture(MPF_BGR24, 18, 34);
    ASSERT_EQ(ZVE_RotateImage(&source.bitmap(), 90, 0xFF070707, &result.bitmap()), ZVE_OK);
    EXPECT_EQ(pixelAt(result, 0, 33), (Rgb{6, 7, 7}));
    EXPECT_EQ(pixelAt(result, 0, 0), (Rgb{7, 7, 7}));

    // At 270 it is row 0, sampled towards the source's column 0, and opaque even where it keeps its colour.
    for (const auto& [shade, pixel] :
         {std::pair{Picture::Samples{6, 8, 7}, Rgb{6, 7, 7}}, {{200, 100, 100}, {7, 7, 7}}}) {
        Picture translucent = blankPicture(MPF_BGRA32, 33, 17);
        translucent.paint([shade = shade](int, int) { return shade; });
        Picture turned = blankPicture(MPF_BGRA32, 18, 34);
        ASSERT_EQ(ZVE_RotateImage(&translucent.bitmap(), 270, 0x80070707, &turned.bitmap()), ZVE_OK);
        for (const int c : {1, 9, 17}) {
            EXPECT_EQ(pixelAt(turned, c, 0), pixel) << c;
            EXPECT_EQ(turned.fourthByte(c, 0), 255) << c;
        }
        EXPECT_EQ(pixelAt(turned, 0, 0), (Rgb{7, 7, 7}));
        EXPECT_EQ(turned.fourthByte(0, 0), 128);
    }
}

// A side of 65536 ten turns on still turns as the first turn does.
TEST(Rotation, AtRightAnglesOnlyTheDirectionCountsWithinTenTurns) {
    const Picture source = testPicture(MPF_RGB24, 65536, 1);
    for (const auto& [angle, first] : {std::pair{3690, 90}, {-3690, 270}, {3600, 360}, {-3420, 180}}) {
        std::pair<int, int> size, firstSize;
        ASSERT_EQ(ZVE_GetRotateDstSize(&source.bitmap(), angle, &size.first, &size.second), ZVE_OK);
        ASSERT_EQ(ZVE_GetRotateDstSize(&source.bitmap(), first, &firstSize.first, &firstSize.second), ZVE_OK);
        ASSERT_EQ(size, firstSize) << angle;
        EXPECT_EQ(size.first * size.second, 2 * 65537) << angle;
        Picture result = blankPicture(MPF_RGB24, size.first, size.second);
        Picture expected = blankPicture(MPF_RGB24, size.first, size.second);
        ASSERT_EQ(ZVE_RotateImage(&source.bitmap(), angle, 0xFF306090, &result.bitmap()), ZVE_OK);
        ASSERT_EQ(ZVE_RotateImage(&source.bitmap(), first, 0xFF306090, &expected.bitmap()), ZVE_OK);
        EXPECT_TRUE(sameBytes(result, expected)) << angle;
    }
}

// Whether ZVERotateProcess renders `rect` alike over two backgrounds.
bool showsNoBackground(const Picture& source, const Picture& box, int angle, const MRect& rect) {
    Picture results[2] = {box, box};
    for (const uint8_t shade : {0, 255}) {
        const uint8_t colour[] = {shade, shade, shade, shade};
        const ZVERotateParams params{angle, colour};
        ZVERotateHandle* handle = nullptr;
        EXPECT_EQ(ZVERotateCreate(&handle, &source.bitmap(), &box.bitmap(), &params), ZVE_OK);
        EXPECT_EQ(ZVERotateProcess(handle, &source.bitmap(), &results[shade != 0].bitmap(), nullptr), ZVE_OK);
        EXPECT_EQ(ZVERotateDestroy(handle), ZVE_OK);
    }
    return samePixels(results[0], results[1], rect);
}

// The largest rectangle of the source's shape in the turned source (the turned source itself at a right angle), with
// even sides, about pixel (width / 2, height / 2) of the destination and cut to it.
TEST(Rotation, TheInnerRectangleIsTheSourcesShapeAboutTheDestinationsMiddle) {
    Picture source = blankPicture(MPF_BGR24, 33, 17);
    source.paint([](int x, int y) { return Picture::Samples{7 * x, 15 * y, 77}; });
    const Picture upright = blankPicture(MPF_BGR24, 33, 17), crosswise = blankPicture(MPF_BGR24, 17, 33),
                  small = blankPicture(MPF_BGR24, 10, 10), large = blankPicture(MPF_BGR24, 41, 25);
    for (const auto& [angle, box, inner] : {std::tuple{0, &upright, MRect{0, 0, 32, 16}},
                                            {180, &upright, MRect{0, 0, 32, 16}},
                                            {360, &upright, MRect{0, 0, 32, 16}},
                                            {90, &crosswise, MRect{0, 0, 16, 32}},
                                            {-90, &crosswise, MRect{0, 0, 16, 32}},
                                            {90, &upright, MRect{8, 0, 24, 17}},
                                            {270, &upright, MRect{8, 0, 24, 17}},
                                            {-90, &upright, MRect{8, 0, 24, 17}},
                                            {450, &upright, MRect{8, 0, 24, 17}},
                                            {0, &crosswise, MRect{0, 8, 17, 24}},
                                            {180, &crosswise, MRect{0, 8, 17, 24}},
                                            {360, &crosswise, MRect{0, 8, 17, 24}},
                                            {30, &upright, MRect{8, 4, 24, 12}},
                                            {30, &small, MRect{0, 1, 10, 9}},
                                            {0, &large, MRect{4, 4, 36, 20}},
                                            {90, &large, MRect{12, 0, 28, 25}}}) {
        MRect rect;
        ASSERT_EQ(ZVERotateCalcInternalRect(&source.bitmap(), &box->bitmap(), angle, &rect), ZVE_OK);
        EXPECT_EQ(rect, inner) << angle << " in " << box->width() << " x " << box->height();
        EXPECT_TRUE(angle % 90 != 0 || showsNoBackground(source, *box, angle, rect)) << angle;
    }

    for (const int angle : {30, -30, 45, 100, 163, 7, 89, 91, -1}) {
        std::pair<int, int> size;
        ASSERT_EQ(ZVERotateCalcDstSize(&source.bitmap(), angle, &size.first, &size.second), ZVE_OK);
        const Picture box = blankPicture(MPF_BGR24, size.first, size.second);
        MRect rect;
        ASSERT_EQ(ZVERotateCalcInternalRect(&source.bitmap(), &box.bitmap(), angle, &rect), ZVE_OK);
        EXPECT_FALSE(isEmpty(rect)) << angle;
        EXPECT_EQ(rect.left + rect.right, size.first / 2 * 2) << angle;
        EXPECT_EQ(rect.top + rect.bottom, size.second / 2 * 2) << angle;

        // The largest scale of the source whose box, turned back, fits in the source.
        const double turn = angle * std::acos(-1.0) / 180, sine = std::abs(std::sin(turn)),
                     cosine = std::abs(std::cos(turn));
        const double scale = std::min(33 / (33 * cosine + 17 * sine), 17 / (33 * sine + 17 * cosine));
        const auto even = [](double side) { return int(side) / 2 * 2; };
        EXPECT_EQ(widthOf(rect), even(33 * scale)) << angle;
        EXPECT_EQ(heightOf(rect), even(17 * scale)) << angle;

        // At all but the last of these angles even the edge shows no background.
        EXPECT_EQ(showsNoBackground(source, box, angle, rect), angle != -1) << angle;
        const MRect grown{std::max(rect.left - 1, 0), std::max(rect.top - 1, 0), std::min(rect.right + 1, size.first),
                          std::min(rect.bottom + 1, size.second)};
        ASSERT_NE(grown, rect) << angle;
        EXPECT_FALSE(showsNoBackground(source, box, angle, grown)) << angle << " is not the largest";
    }
}

// Interpolated, the pixels along the rectangle's edge may mix in a little background, and those within it none.
TEST(Rotation, TheInnerRectangleShowsTheBackgroundAtMostAlongItsEdge) {
    for (const auto& [width, height] : {std::pair{33, 17}, {32, 16}}) {
        Picture source = blankPicture(MPF_BGR24, width, height);
        source.paint([](int x, int y) { return Picture::Samples{7 * x, 15 * y, 77}; });
        for (int angle = -180; angle < 180; ++angle) {
            std::pair<int, int> size;
            ASSERT_EQ(ZVERotateCalcDstSize(&source.bitmap(), angle, &size.first, &size.second), ZVE_OK);
            for (const int more : {0, 3}) {
                const Picture box = blankPicture(MPF_BGR24, size.first + more, size.second + more);
                MRect rect;
                ASSERT_EQ(ZVERotateCalcInternalRect(&source.bitmap(), &box.bitmap(), angle, &rect), ZVE_OK);
                const MRect within{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
                EXPECT_TRUE(showsNoBackground(source, box, angle, angle % 90 == 0 ? rect : within)) << angle;
            }
        }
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
