/*
 * Checks the dark corner effect in two parts, its colour modes and its darkening. An ellipse much
 * larger than the picture switches the darkening off, so the colours can be compared with fixed
 * values or, for the cool mode, with a plain reference written out here. The darkening is then
 * checked at pixels whose distance is easy to work out, and on RGB through a mask texture that the
 * test repaints.
 */
#include "effects/kernels/point/dark_corner_curves.h"
#include "tests/effects/point/point_fixtures.h"

namespace ozve::test {
namespace {

constexpr EffectId kId = ZVE_EFFECT_LomoDarkCorner;

// With an ellipse far larger than the picture.
ParamBlock colourOnly(int mode) { return LomoDarkCornerParams{mode, 0, 0, 5000, 5000}; }

TEST(DarkCorner, CurvesGiveTheirWorkedValues) {
    const std::pair<int, Rgb> crossProcess[] = {
        {0, grey(0)}, {64, {11, 34, 84}}, {128, {113, 133, 134}}, {192, {211, 223, 193}}, {255, {252, 251, 252}}};
    for (const auto& [level, colour] : crossProcess) {
        EXPECT_EQ(point::crossProcessCurves()[level], colour) << level;
    }
    // The curve is not monotonic: from 190 to 191 each channel drops by one or two levels before
    // it rises again. That step belongs to the expected values.
    const std::pair<int, Rgb> fadedFilm[] = {{0, {0, 7, 31}},        {16, {0, 18, 42}},      {32, {0, 33, 51}},
                                             {64, {9, 67, 85}},      {96, {57, 114, 121}},   {128, {144, 162, 149}},
                                             {160, {191, 196, 169}}, {190, {213, 214, 183}}, {191, {211, 213, 182}},
                                             {224, {225, 225, 191}}, {255, {234, 233, 196}}};
    for (const auto& [level, colour] : fadedFilm) {
        EXPECT_EQ(effectOn(kId, colourOnly(ZVE_DARK_CORNER_FADED_FILM), grey(level)), colour) << level;
    }
    EXPECT_EQ(effectOn(kId, colourOnly(ZVE_DARK_CORNER_WARM), grey(128)), (Rgb{140, 154, 109}));
    EXPECT_EQ(effectOn(kId, colourOnly(ZVE_DARK_CORNER_WARM), {44, 44, 202}), (Rgb{23, 28, 238}));
    // The mode is more than its curves, which give {113, 133, 134} at level 128.
    EXPECT_EQ(effectOn(kId, colourOnly(ZVE_DARK_CORNER_CROSS_PROCESS), grey(128)), (Rgb{111, 128, 134}));
}

// By the channels' indices, with a branch for each half of the range.
Rgb plainCoolWash(Rgb p) {
    // In the order blue, green, red. The order settles ties, since max_element and min_element
    // both give the first of equal values.
    int v[] = {clampByte(p.b + 80), clampByte(p.g + 10), clampByte(p.r - 80)};
    int* const high = std::max_element(v, v + 3);
    int* const low = std::min_element(v, v + 3);
    // Equal channels have no saturation to change. They would also make `high` and `low` both
    // point at v[0], and `mid` at v + 3, past the end.
    if (*high != *low) {
        int* const mid = v + (3 - (high - v) - (low - v));
        const int sum = *high + *low, light = sum / 2, spread = *high - *low;
        // `along` is where the middle channel lies between the other two, in 1/1024. Channels of
        // 150, 100 and 50 give 648 * 50 >> 6 = 506, about half way.
        const int along = 65536 / (spread + 1) * (*mid - *low) >> 6;
        const bool isDark = light < 128;
        const int saturation = clampByte(spread * (65536 / (isDark ? sum + 1 : 512 - sum)) >> 8);
        // Halving the saturation halves the spread around the same lightness. The channels 150,
        // 100 and 50 have lightness 100 and saturation 127, so q is 100 * 63 = 6300 and they
        // become 124, 99 and 75.
        const int q = (isDark ? light : 511 - 2 * light) * (saturation >> 1);
        const int scale = isDark ? 256 : 128, shift = isDark ? 17 : 18;
        *low = clampByte((65536 * light - scale * q) >> 16);
        *high = clampByte((65536 * light + scale * q) >> 16);
        *mid = clampByte((along * q + (*low << shift)) >> shift);
    }
    // Back in the order red, green, blue, with a contrast of about 1.4 that leaves levels near 77
    // in place: 75, 99 and 124 become 74, 107 and 142. Levels up to 22 end at 0.
    return clampBytes((Rgb{v[2], v[1], v[0]} * 1434 - grey(31593)) >> 10);
}

TEST(DarkCorner, TheCoolModeEqualsItsPlainFormOnEveryTie) {
    // Undoing the mode's shift first makes channels tie after it.
    const Picture cube = mapped(colourCube(), [](Rgb p, int, int) { return clampBytes(p - Rgb{-80, 10, 80}); });
    EXPECT_TRUE(samePixels(rendered(kId, colourOnly(ZVE_DARK_CORNER_COOL), cube),
                           mapped(cube, [](Rgb p, int, int) { return plainCoolWash(p); })));
}

TEST(DarkCorner, DarkensByTheEllipse) {
    // With these radii the distance is x * x + 4 * y * y.
    const auto corner = [](int mode, int radiusX, MPixelFormat format, Rgb samples) {
        return rendered(kId, LomoDarkCornerParams{mode, 0, 0, radiusX, 8}, flatPicture(format, 40, 10, samples));
    };
    const Picture steep = corner(ZVE_DARK_CORNER_PLAIN, 16, MPF_NV21, {200, 128, 128});
    EXPECT_EQ(pixelAt(steep, 8, 4), (Rgb{200, 128, 128}));
    EXPECT_EQ(pixelAt(steep, 16, 0).r, 175);
    EXPECT_EQ(pixelAt(steep, 0, 8).r, 175);
    EXPECT_EQ(pixelAt(steep, 23, 0).r, 0);

    const Picture gentle = corner(ZVE_DARK_CORNER_FADED_FILM, 16, MPF_RGB24, grey(255));
    EXPECT_EQ(pixelAt(gentle, 8, 4), (Rgb{234, 233, 196}));
    EXPECT_EQ(pixelAt(gentle, 16, 0), (Rgb{197, 196, 165}));
    EXPECT_EQ(pixelAt(gentle, 31, 0), grey(0));

    // A radius of 0 depends on the mode: faded film then darkens nothing, even in the far corner,
    // but the plain mode darkens from the first pixels on.
    EXPECT_EQ(pixelAt(corner(ZVE_DARK_CORNER_FADED_FILM, 0, MPF_RGB24, grey(255)), 39, 9), (Rgb{234, 233, 196}));
    EXPECT_EQ(pixelAt(corner(ZVE_DARK_CORNER_PLAIN, 0, MPF_I420, {200, 128, 128}), 1, 0).r, 175);
}

TEST(DarkCorner, OnRgbThePlainModeFollowsItsMaskAndStrength) {
    const Picture source = flatPicture(MPF_RGB24, 8, 8, grey(212));
    // Strength, then the level under the white and under the black half of the mask. 250 acts as
    // 100, and 50 lands half way between 212 and 127. Even the black half loses one level to
    // rounding unless the strength is 0.
    for (const auto& [strength, masked, clear] :
         {std::array{100, 127, 211}, {250, 127, 211}, {50, 169, 211}, {0, 212, 212}}) {
        const EffectInstance instance(kId, LomoDarkCornerParams{.mode = ZVE_DARK_CORNER_PLAIN, .strength = strength},
                                      source);
        // The coordinates are the texture's, not the picture's: column 300 falls between columns 3
        // and 4 of the 8.
        repaintTexture(instance, 0, [](int x, int) { return Texel{grey(x < 300 ? 255 : 0), 255}; });
        const Picture result = rendered(instance, source);
        EXPECT_EQ(pixelAt(result, 3, 0), grey(masked)) << strength;
        EXPECT_EQ(pixelAt(result, 4, 0), grey(clear)) << strength;
    }
}

TEST(DarkCorner, CopiesForAnUnknownModeOrFormat) {
    const Picture rgb = testPicture(MPF_RGB24, 9, 7), nv12 = testPicture(MPF_NV12, 9, 7);
    // Creation does not refuse these. The effect runs and must hand over each byte as it was.
    EXPECT_TRUE(sameBytes(rendered(kId, colourOnly(5), rgb), rgb));
    EXPECT_TRUE(sameBytes(rendered(kId, colourOnly(ZVE_DARK_CORNER_CROSS_PROCESS), nv12), nv12));
}

}  // namespace
}  // namespace ozve::test
