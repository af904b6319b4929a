/*
 * Checks the two effects that keep the pixels near a listed colour and turn the others grey, with
 * a fade between. Most expected values are worked out by hand from hue, saturation and the grey
 * weights 306, 601 and 117 of 1024. For a whole cube of colours they come from a second, plain
 * computation of the hue, which is compared with the rendered picture. The rest covers NV21, where
 * four pixels share their chroma, and lists that must be refused at creation.
 */
#include "tests/effects/point/point_fixtures.h"

namespace ozve::test {
namespace {

Rgb splashed(std::vector<uint8_t> colours, int tolerance, Rgb samples, MPixelFormat format = MPF_RGB24) {
    return effectOn(ZVE_EFFECT_ColorSplash, ColorSplashParams{colours.data(), int(colours.size() / 3), tolerance},
                    samples, format);
}

TEST(ColorSplash, KeepsFadesAndGreysByHueAndSaturation) {
    // The colour has the hue 3 and the saturation 203. The tolerance keeps 12 degrees, fades to 25, and allows 106.
    const std::vector<uint8_t> red{200, 50, 40};
    EXPECT_EQ(splashed(red, 30, {200, 80, 40}), (Rgb{200, 80, 40})) << "hue 14";
    // The hue is 19 degrees from 3, so 7 past the 12 that are kept, and a degree weighs 1024 / 13
    // = 78. Red goes from 200 towards the grey 123 by 77 * 546 / 1024 = 41, which gives 159.
    EXPECT_EQ(splashed(red, 30, {200, 100, 40}), (Rgb{159, 113, 85})) << "hue 22: 7 * 78 of 1024";
    EXPECT_EQ(splashed(red, 30, {200, 120, 40}), grey(134)) << "hue 29";
    EXPECT_EQ(splashed(red, 30, {200, 150, 150}), grey(164)) << "saturation 63";
    EXPECT_EQ(splashed(red, INT32_MAX, {10, 20, 200}), (Rgb{10, 20, 200}));
    // Even the listed colour itself turns grey at the lowest tolerance, as it does with an empty
    // list.
    EXPECT_EQ(splashed(red, INT32_MIN, {200, 50, 40}), grey(93));
    EXPECT_EQ(splashed({}, 30, {200, 50, 40}), grey(93));
    EXPECT_EQ(splashed({128, 0, 0}, 0, {128, 0, 0}), (Rgb{128, 0, 0})) << "a listed colour, of saturation 256";
}

TEST(ColorSplashByHue, FollowsTheNearestColourAndCopiesItsList) {
    // Hue 0 with a narrow tolerance, and hue 120 with one that would reach it.
    std::vector<ColorSplashEntry> colours{{255, 0, 0, 0, 0}, {0, 255, 0, 0, 600}};
    const Picture source = mapped(blankPicture(MPF_BGR24, 4, 1), [](Rgb, int x, int) {
        return std::array{Rgb{200, 190, 190}, Rgb{200, 100, 0}, Rgb{128, 128, 0}, Rgb{100, 200, 0}}[x];
    });
    const EffectInstance instance(ZVE_EFFECT_ColorSplashByHue, ColorSplashByHueParams{colours.data(), 2}, source);
    // The caller's list is wiped between creation and rendering, so an instance that kept only the
    // pointer would see blank entries.
    std::ranges::fill(colours, ColorSplashEntry{});

    const Picture result = rendered(instance, source);
    EXPECT_EQ(pixelAt(result, 0, 0), (Rgb{200, 190, 190})) << "however pale";
    // Its hue is 29, nearest to red, whose tolerance is too narrow. Green's would reach it, but
    // only the nearest colour is asked.
    EXPECT_EQ(pixelAt(result, 1, 0), grey(118));
    EXPECT_EQ(pixelAt(result, 2, 0), grey(113)) << "a tie goes to the first";
    EXPECT_EQ(pixelAt(result, 3, 0), (Rgb{100, 200, 0}));
}

// The hue in degrees, where 32768 stands for 60. Only a red that is strictly largest takes the
// first branch, so red tied with green gives 60 and red tied with blue about 300. That branch goes
// below 0 when blue exceeds green and is not wrapped: (200, 40, 50) gives -4.
int plainHue(Rgb p) {
    const int spread = largest(p) - smallest(p);
    if (spread == 0) return 0;
    const int perLevel = 32768 / spread;
    if (p.g < p.r && p.b < p.r) return 60 * perLevel * (p.g - p.b) >> 15;
    return 60 * (p.b < p.g ? perLevel * (p.b - p.r) + 65536 : perLevel * (p.r - p.g) + 131072) >> 15;
}

TEST(ColorSplashByHue, FindsTheHueOfTiesAndNearGreys) {
    // From the hue 240 the fade grows by 6 a degree, from 150 degrees to 300.
    const ColorSplashEntry blue{0, 0, 255, 0, 580};
    const ColorSplashEntry magenta{101, 100, 101, 0, 0};
    // Divided by 15, the channels run from 0 to 17, which brings in near greys with a spread of a
    // single level.
    for (const int divisor : {1, 15}) {
        const Picture cube = mapped(colourCube(), [=](Rgb p, int, int) { return p / divisor; });
        const auto expectFades = [&](const ColorSplashEntry& colour, const std::function<int(int)>& fadeAt) {
            const Picture expected = mapped(cube, [&](Rgb p, int, int) {
                // A fade of 0 keeps the colour and 1024 makes it grey. The shift rounds down, also
                // for negative differences.
                return p - ((p - grey((306 * p.r + 601 * p.g + 117 * p.b) >> 10)) * fadeAt(plainHue(p)) >> 10);
            });
            EXPECT_TRUE(
                samePixels(rendered(ZVE_EFFECT_ColorSplashByHue, ColorSplashByHueParams{&colour, 1}, cube), expected));
        };
        // The distance is not taken round the circle: hue 0 counts as 240 away, and fades by 6 *
        // 90 = 540.
        expectFades(blue, [](int hue) { return 6 * std::max(90 - hue, 0); });
        expectFades(magenta, [](int hue) { return hue >= 290 ? 0 : 1024; });
    }
}

TEST(ColorSplash, OnNv21ChangesChromaAloneUnlessItFades) {
    // These samples are (200, 100, 39), of hue 22.
    const Rgb orange{123, 81, 183};
    EXPECT_EQ(splashed({200, 100, 40}, 0, orange, MPF_NV21), orange);
    EXPECT_EQ(splashed({0, 0, 200}, 0, orange, MPF_NV21), (Rgb{123, 128, 128}));
    EXPECT_EQ(splashed({200, 50, 40}, 30, orange, MPF_NV21), (Rgb{123, 106, 153})) << "through (159, 113, 84)";

    // One brighter pixel clips to another hue and turns grey. Those that fade after it leave the block's chroma alone.
    const uint8_t red[] = {200, 50, 40};
    // The brighter pixel takes each place but the first, because the check below reads the first
    // one's luma of 123.
    for (const auto& [x, y] : {std::pair{1, 0}, {0, 1}, {1, 1}}) {
        Picture block = flatPicture(MPF_NV21, 2, 2, orange);
        block.set(x, y, {215, orange.g, orange.b});
        ASSERT_EQ(EffectInstance(ZVE_EFFECT_ColorSplash, ColorSplashParams{red, 1, 30}, block).render(block, block),
                  ZVE_OK);
        EXPECT_EQ(pixelAt(block, 0, 0), (Rgb{123, 128, 128})) << x << ", " << y;
    }
}

TEST(ColorSplash, RefusesAListThatCannotBeRead) {
    const ColorSplashEntry entry{};
    // Only one entry lies behind the pointer, so these counts have to be refused before the list
    // is read.
    for (const int count : {-1, INT32_MIN, ZVE_MAX_SPLASH_COLORS + 1, INT32_MAX}) {
        EXPECT_EQ(creation(ZVE_EFFECT_ColorSplash, ColorSplashParams{&entry.red, count}), ZVE_ERR_INVALID);
        EXPECT_EQ(creation(ZVE_EFFECT_ColorSplashByHue, ColorSplashByHueParams{&entry, count}), ZVE_ERR_INVALID);
    }
    EXPECT_EQ(creation(ZVE_EFFECT_ColorSplash, ColorSplashParams{nullptr, 1}), ZVE_ERR_INVALID);
    EXPECT_EQ(creation(ZVE_EFFECT_ColorSplashByHue, ColorSplashByHueParams{nullptr, 1}), ZVE_ERR_INVALID);
}

}  // namespace
}  // namespace ozve::test
