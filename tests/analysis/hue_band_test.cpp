/*
 * Checks the six band values that MGetMoveEdgeParam reports for one pixel, on painted pictures
 * simple enough to work out by hand. bandsAt flattens the record into words, so that a whole
 * answer compares in one line. The first tests vary the colour, then the surroundings, and the
 * last one takes a format that gets fixed values.
 */
#include <gtest/gtest.h>

#include "tests/analysis/picture.h"

namespace ozve::analysis {
namespace {

using Bands = std::array<int32_t, 6>;

Bands bandsAt(const Picture& picture, int x, int y) {
    MoveEdgeParam bands{};
    EXPECT_EQ(MGetMoveEdgeParam(picture.get(), x, y, &bands), ZVE_OK);
    return wordsOf(bands);
}

TEST(HueBand, SurroundsTheHueWithinItsHalfOfTheCircle) {
    const std::pair<Rgb, Bands> cases[] = {
        {{255, 0, 0}, {30, 70, 0, 13, 0, 20}},      // 0 degrees
        {{90, 90, 90}, {30, 70, 0, 13, 0, 20}},     // grey
        {{0, 255, 0}, {30, 70, 52, 80, 0, 20}},     // 120
        {{0, 128, 108}, {30, 70, 80, 100, 0, 20}},  // 170
        {{0, 116, 128}, {0, 16, 40, 60, 20, 0}},    // 185
        {{0, 0, 255}, {19, 47, 40, 60, 20, 0}},     // 240
        {{255, 0, 1}, {85, 100, 40, 60, 20, 0}},    // 359
    };
    for (const MPixelFormat format : {MPF_RGB24, MPF_BGRA32}) {
        for (const auto& [colour, bands] : cases)
            EXPECT_EQ(bandsAt(Picture(format, 3, 3, flat(colour)), 1, 1), bands);
    }
}

TEST(HueBand, TheShareIsOfTheNeighbourhoodInsideThePicture) {
    const Picture picture(MPF_BGR24, 40, 30, [](int x, int) { return x < 5 ? Rgb{0, 0, 255} : Rgb{0, 255, 0}; });
    // The neighbourhood reaches 9 columns to each side and is cut at the border. From x = 0 it
    // spans 10 columns, 5 of them blue; from x = 4 it spans 14; from x = 13 it spans 19, of which
    // 18 are green.
    EXPECT_EQ(bandsAt(picture, 0, 0)[4], 20 * 5 / 10);
    EXPECT_EQ(bandsAt(picture, 4, 29)[4], 20 * 5 / 14);
    EXPECT_EQ(bandsAt(picture, 13, 15)[5], 20 * 18 / 19);
    EXPECT_EQ(bandsAt(picture, 14, 15)[5], 20);
    EXPECT_EQ(bandsAt(picture, 39, 29)[5], 20);

    MoveEdgeParam bands;
    for (const auto& [x, y] : {std::pair{-1, 0}, {40, 0}, {0, -1}, {0, 30}})
        EXPECT_EQ(MGetMoveEdgeParam(picture.get(), x, y, &bands), ZVE_ERR_INVALID);
}

TEST(HueBand, OtherFormatsGetTheDefaults) {
    EXPECT_EQ(bandsAt(Picture(MPF_RGB565, 3, 3, flat({255, 0, 0})), 1, 1), (Bands{30, 70, 40, 60, 0, 0}));
}

}  // namespace
}  // namespace ozve::analysis
