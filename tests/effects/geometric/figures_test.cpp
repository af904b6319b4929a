// The drawn figures: neon lines and nested outlines.
#include "tests/effects/geometric/expected.h"

namespace ozve::test {
namespace {

// Holds the alpha mask of one neon variant for a blank picture, to be read by pixel. The buffer
// starts at 0xAA, so a pixel that getNeonAlphaMask leaves unwritten reads as 170 and isEmpty
// fails: a picture without a figure must be cleared to 0, not skipped.
class NeonMask {
public:
    NeonMask(uint8_t variant, int width, int height) : width_(width), alphas_(width * height, 0xAA) {
        const EffectInstance neon(ZVE_EFFECT_Neon, FilterParamBlock{.variant = variant},
                                  blankPicture(MPF_RGB24, width, height));
        // The star is read from a texture, repainted here in cells of 100 by 100 texels numbered 1
        // + column + 16 * row. A level thus names its cell: 177 is column 0 of row 11.
        if (variant == ZVE_NEON_STAR) {
            repaintTexture(neon, 0, [](int x, int y) { return Texel{grey(1 + x / 100 + 16 * (y / 100))}; });
        }
        getNeonAlphaMask(neon.handle()[0], alphas_.data());
    }

    int at(int x, int y) const { return alphas_[y * width_ + x]; }
    std::vector<int> from(int x, int y, int count) const {
        return {&alphas_[y * width_ + x], &alphas_[y * width_ + x] + count};
    }
    bool isEmpty() const { return std::ranges::max(alphas_) == 0; }

private:
    int width_;
    std::vector<uint8_t> alphas_;
};

using Levels = std::vector<int>;

TEST(Neon, LinesHaveACoreAndAGlow) {
    EXPECT_EQ(NeonMask(ZVE_NEON_RING, 1200, 1200).from(1122, 600, 9), (Levels{72, 84, 96, 127, 255, 127, 96, 84, 72}));

    const NeonMask square(ZVE_NEON_SQUARE, 1200, 1200);
    EXPECT_EQ(square.from(94, 600, 13), (Levels{0, 9, 18, 27, 37, 46, 55, 65, 74, 83, 255, 255, 83}));
    EXPECT_EQ(square.from(1093, 600, 4), (Levels{83, 255, 255, 83}));

    const NeonMask diamond(ZVE_NEON_DIAMOND, 1200, 1200);
    EXPECT_EQ(diamond.from(360, 300, 5), (Levels{255, 170, 85, 69, 63}));
    EXPECT_EQ(diamond.at(1199 - 360, 1199 - 300), 255);

    const NeonMask hexagon(ZVE_NEON_HEXAGON, 1200, 1200);
    // Each glow falls by 14.4 a pixel and ends 6 pixels from the core. On the slanted side below,
    // a distance of 3.46 therefore gives 14.4 * (6 - 3.46) = 36.5, kept as 36.
    EXPECT_EQ(hexagon.from(106, 800, 15), (Levels{0, 14, 29, 43, 58, 72, 255, 255, 0, 72, 58, 43, 29, 14, 0}));
    EXPECT_EQ(hexagon.at(600, 38), 255);
    EXPECT_EQ(hexagon.at(600, 42), 36);  // 4 rows are 3.47 from a side of 30 degrees

    const NeonMask v(ZVE_NEON_V, 1200, 1200);
    EXPECT_EQ(v.from(599, 780, 2), (Levels{255, 255}));
    EXPECT_EQ(v.at(600, 787), 57);  // 7 rows are 4.27 from an arm
    EXPECT_EQ(v.at(600, 788), 0);
    EXPECT_GE(v.at(1199, 1), 254);
}

TEST(Neon, TheLaterMirrorImageWinsInTheMiddle) {
    const NeonMask diamond(ZVE_NEON_DIAMOND, 200, 200);
    EXPECT_EQ(diamond.from(98, 10, 4), (Levels{85, 255, 255, 85}));
    EXPECT_EQ((Levels{diamond.at(10, 98), diamond.at(10, 99), diamond.at(10, 100)}), (Levels{85, 255, 255}));
}

TEST(Neon, TheTextureFillsTheCentredSquare) {
    const NeonMask wide(ZVE_NEON_STAR, 16, 12), tall(ZVE_NEON_STAR, 12, 16);
    // The square has a side of 12 and starts at column (16 - 12) / 2 = 2, so columns 2 to 13 read
    // cells 1 to 12. Column 14 repeats the last cell and column 15 lies outside.
    EXPECT_EQ(wide.from(0, 0, 16), (Levels{0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 0}));
    EXPECT_EQ((Levels{tall.at(0, 1), tall.at(0, 2), tall.at(0, 13), tall.at(0, 15)}), (Levels{0, 1, 177, 177}));
}

TEST(Neon, SomePicturesHaveNoFigure) {
    EXPECT_TRUE(NeonMask(6, 40, 30).isEmpty());
    EXPECT_TRUE(NeonMask(ZVE_NEON_HEXAGON, 1, 30).isEmpty());
    EXPECT_TRUE(NeonMask(ZVE_NEON_V, 1, 30).isEmpty());
    getNeonAlphaMask(nullptr, nullptr);
}

TEST(Neon, LaysItsColourOverATintedGrey) {
    const Picture source = testPicture(MPF_BGR24, 300, 60);
    const NeonMask mask(ZVE_NEON_V, 300, 60);
    const Lut tone = doublePowerCurve(0.7246376811594204, 0.9433962264150942).then(midtoneBend(943));
    // No variant is named, so the match with the mask of the V also requires the V to be the
    // default. The intensity of 130 becomes the factor 1.3.
    const FilterParamBlock params{.intensity = 130, .color = {250, 30, 90}};
    EXPECT_TRUE(everyPixelIs(rendered(ZVE_EFFECT_Neon, params, source), [&](int x, int y) {
        const Rgb night = tone(colourAtLuma({22, 26, 27}, geometric::kBackdropGrey.greyOf(pixelAt(source, x, y))));
        return perChannel(normalLayer, Rgb{250, 30, 90}, night, mask.at(x, y), 1.3f);
    }));
}

TEST(Outlines, LieInTheCentredSquare) {
    const struct {
        uint32_t variant;
        int u, v;
        uint32_t alpha;
    } cases[] = {{0, 826, 500, 0},   {0, 827, 500, 255}, {3, 500, 151, 255}, {255, 500, 150, 0}, {0, 815, 700, 255},
                 {0, 819, 500, 0},   {0, 783, 500, 255}, {0, 792, 500, 0},   {2, 828, 500, 0},   {2, 829, 500, 127},
                 {2, 830, 500, 255}, {2, 851, 500, 127}, {2, 852, 500, 0},   {2, 500, 819, 255}, {2, 210, 500, 255},
                 {1, 500, 147, 0},   {1, 500, 148, 68},  {1, 500, 160, 255}, {1, 500, 174, 187}, {1, 500, 853, 255},
                 {1, 500, 854, 0},   {1, 500, 839, 0},   {1, 500, 827, 255}, {1, 500, 800, 255}, {1, 500, 500, 0}};
    for (const auto& [variant, u, v, alpha] : cases) {
        // The cases are given within a square of 1000. It starts at (1600 - 1000) / 2 = 300 across
        // in the wide picture and at 201 / 2 = 100 down in the tall one, the half pixel being
        // dropped.
        EXPECT_EQ(isIn81Mask(variant, 1600, 1000, 300 + u, v), alpha) << variant << " at " << u << ", " << v;
        EXPECT_EQ(isIn81Mask(variant, 1000, 1201, u, 100 + v), alpha) << variant << " at " << u << ", " << v;
    }
}

TEST(Outlines, TrianglesAreSymmetricAndSurviveAnyCorners) {
    EXPECT_EQ(isIn81Triangle(10, 0, 0, 10, 20, -7, 5, 6), 90u);  // 0.707 inside a side of 45 degrees
    // This point mirrors the one above across x = 10. It must read the same although the third
    // corner, at a height of -7, does not mirror the second, at 10.
    EXPECT_EQ(isIn81Triangle(10, 0, 0, 10, 20, -7, 15, 6), 90u);
    EXPECT_EQ(isIn81Triangle(0, 0, 0, 10, 0, 10, 0, 5), 0u);
    // Differences between these corners, such as INT32_MAX - INT32_MIN, do not fit in 32 bits.
    EXPECT_EQ(isIn81Triangle(0, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 0, 1, 0), 255u);
    // The division comes before the multiplication so that the test's own argument does not
    // overflow.
    EXPECT_EQ(isIn81Mask(1, INT32_MAX, INT32_MAX, INT32_MAX / 2, INT32_MAX / 100 * 85), 255u);
    EXPECT_EQ(isIn81Mask(2, -5, INT32_MIN, 0, 0), 0u);
}

TEST(Outlines, ShowTheNegativeOfThePixelBeyondTheOppositeOne) {
    for (const int side : {3, 6, 90}) {
        for (const uint8_t variant : {0, 1, 2}) {
            const Picture source = testPicture(MPF_RGB24, side, side);
            const FilterParamBlock params{.intensity = 80, .variant = variant};
            EXPECT_TRUE(everyPixelIs(rendered(ZVE_EFFECT_Geometric, params, source), [&](int x, int y) {
                // Column 0 would read column side, one past the end, so it shares the pixel of
                // column 1. With a side of 3, columns 0, 1 and 2 read 2, 2 and 1.
                const Rgb opposite = pixelAt(source, side - std::max(x, 1), side - std::max(y, 1));
                return geometric::kBackdropGrey(perChannel(normalLayer, grey(255) - opposite, pixelAt(source, x, y),
                                                           int(isIn81Mask(variant, side, side, x, y)), 0.8f));
            }));
        }
    }
}

}  // namespace
}  // namespace ozve::test
