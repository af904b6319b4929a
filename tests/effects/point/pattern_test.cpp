// The effects that depend on a pixel's place, or on noise.
#include "effects/core/vocabulary/context.h"
#include "platform/processor.h"
#include "tests/effects/point/point_fixtures.h"

namespace ozve::test {
namespace {

// Gives the first sample of each pixel in row y, from left to right. Its callers render flat grey
// pictures, so in RGB one channel stands for all three, and in NV21 it is the luma; the chroma is
// not looked at.
std::vector<int> firstSamples(const Picture& picture, int y) {
    std::vector<int> samples;
    for (int x = 0; x < picture.width(); ++x) {
        samples.push_back(pixelAt(picture, x, y).r);
    }
    return samples;
}

TEST(Dither, QuantisesBelowEachThresholdAndRaisesFromIt) {
    // 100 has the remainder 4, and is quantised to 144.
    for (const MPixelFormat format : {MPF_RGB24, MPF_GREY8}) {
        // Where the pattern's threshold is at most 4 the sample is raised to 116, and where it is
        // higher it is quantised to 144. The picture is five wide so that column 4 has to show
        // column 0 again.
        const Picture result = rendered(ZVE_EFFECT_Dither, {}, flatPicture(format, 5, 4, grey(100)));
        EXPECT_EQ(firstSamples(result, 0), (std::vector{116, 144, 116, 144, 116}));
        EXPECT_EQ(firstSamples(result, 3), (std::vector{144, 144, 144, 116, 144}));
    }
}

TEST(Spotlight, LightsADiscOfADimmedPicture) {
    const Picture source = flatPicture(MPF_RGB24, 120, 3, {160, 255, 16});
    // The centre's x of -9 is limited to 0, so along row 1 a pixel's column is its distance from
    // the centre.
    const Picture result = rendered(ZVE_EFFECT_Spotlight, SpotlightParams{100, -9, 1}, source);
    EXPECT_EQ(pixelAt(result, 0, 1), (Rgb{225, 255, 22}));
    EXPECT_EQ(pixelAt(result, 50, 1), (Rgb{169, 255, 16}));
    // The light is spent before the rim: column 89, within the radius of 100, equals column 119,
    // beyond it. Green 255 dims to 78, a quarter and a sixteenth each truncated (63 + 15); five
    // sixteenths taken at once would give 79.
    EXPECT_EQ(pixelAt(result, 89, 1), (Rgb{50, 78, 5}));
    EXPECT_EQ(pixelAt(result, 119, 1), (Rgb{50, 78, 5}));
    // The square of 65536 is 2^32, which 32 bits cannot hold. The pixel must still be lit like the
    // middle of the disc above.
    EXPECT_EQ(effectOn(ZVE_EFFECT_Spotlight, SpotlightParams{65536}, {160, 255, 16}), (Rgb{225, 255, 22}));
}

TEST(FocalWhiteBlack, DrainsColourBetweenHalfTheRadiusAndAllOfIt) {
    const Picture result = rendered(ZVE_EFFECT_FocalWhiteBlack, FocalWhiteBlackParams{20, 0, -4},
                                    flatPicture(MPF_RGB24, 30, 1, {200, 100, 0}));
    EXPECT_EQ(pixelAt(result, 9, 0), (Rgb{200, 100, 0}));
    // The weight follows the squared distance: (225 - 100) / (400 - 100) is 5/12. Each channel
    // moves by that much towards the largest, 200, so green gains 41 of 100 and blue 83 of 200.
    EXPECT_EQ(pixelAt(result, 15, 0), (Rgb{200, 141, 83}));
    EXPECT_EQ(pixelAt(result, 21, 0), grey(200));
    EXPECT_EQ(effectOn(ZVE_EFFECT_FocalWhiteBlack, FocalWhiteBlackParams{65536}, {200, 100, 0}), (Rgb{200, 100, 0}));

    // On a circle of 100 the reciprocal of its square, in 1024ths, falls short: a pixel on it keeps a little colour.
    const Picture onTheCircle = rendered(ZVE_EFFECT_FocalWhiteBlack, FocalWhiteBlackParams{100, 0, 0},
                                         flatPicture(MPF_RGB24, 101, 1, {200, 100, 0}));
    // A weight of 1023 of 1024 is already enough to miss: 99.9 and 199.8 are truncated, which
    // leaves both channels at 199.
    EXPECT_EQ(pixelAt(onTheCircle, 100, 0), kCanRunGeneratedCode ? grey(200) : (Rgb{200, 199, 199}));
}

// A centre as far out as it goes lies one past the last pixel.
TEST(Discs, HaveTheirCentreLimitedToTheWidthAndHeight) {
    const Picture source = testPicture(MPF_RGB24, 33, 17);
    const auto disc = [&](EffectId id, int x, int y) {
        return rendered(id, SpotlightParams{12, x, y}, source);  // the block of FocalWhiteBlack is the same
    };
    for (const EffectId id : {ZVE_EFFECT_Spotlight, ZVE_EFFECT_FocalWhiteBlack}) {
        EXPECT_TRUE(sameBytes(disc(id, 1000, 1000), disc(id, 33, 17))) << id;
        // Without this check a limit of one less would pass too, since 1000 and 33 would then both
        // end at 32.
        EXPECT_FALSE(sameBytes(disc(id, 1000, 1000), disc(id, 32, 16))) << id;
        EXPECT_TRUE(sameBytes(disc(id, -5, -5), disc(id, 0, 0))) << id;
    }
}

TEST(Glow, GainsMostInTheMiddle) {
    for (const MPixelFormat format : {MPF_NV21, MPF_I444}) {
        // The three samples are luma and two chroma here. The luma rises in the middle and falls
        // in the corner, while the chroma must come back unchanged.
        const Picture result = rendered(ZVE_EFFECT_Glow, {}, flatPicture(format, 40, 30, {128, 60, 200}));
        EXPECT_EQ(pixelAt(result, 20, 15), (Rgb{204, 60, 200}));
        EXPECT_EQ(pixelAt(result, 0, 0), (Rgb{102, 60, 200}));
    }
    const Picture result = rendered(ZVE_EFFECT_Glow, {}, flatPicture(MPF_RGB24, 40, 30, {200, 100, 50}));
    // In RGB the middle adds the same 73 to each channel, so 200 would reach 273 and is clipped.
    EXPECT_EQ(pixelAt(result, 20, 15), (Rgb{255, 173, 123}));
}

TEST(Grid3D, BevelsEveryTileHoweverFarOut) {
    for (const MPixelFormat format : {MPF_RGB24, MPF_NV21}) {
        const Picture result = rendered(ZVE_EFFECT_3DGrid, Grid3DParams{4}, flatPicture(format, 6, 4, grey(100)));
        EXPECT_EQ(firstSamples(result, 0), std::vector(6, 100));
        // Row 0 and column 0 of a tile stay plain. Inside them the top and right edges drop by 92
        // and the left and bottom edges rise by 92, which leaves one plain pixel at (2, 2) in a
        // tile of 4. Column 5 is already in the next tile.
        EXPECT_EQ(firstSamples(result, 1), (std::vector{100, 8, 8, 8, 100, 8}));
        EXPECT_EQ(firstSamples(result, 2), (std::vector{100, 192, 100, 8, 100, 192}));
        EXPECT_EQ(firstSamples(result, 3), (std::vector{100, 192, 192, 192, 100, 192}));
    }
    const Picture wide = rendered(ZVE_EFFECT_3DGrid, Grid3DParams{100}, flatPicture(MPF_GREY8, 32767, 3, grey(100)));
    // Column 32699 is 326 * 100 + 99, a right edge, and 32701 is 327 * 100 + 1, a left edge. Row 2
    // is used because row 1 is dark all along.
    EXPECT_EQ(pixelAt(wide, 32699, 2).r, 8);
    EXPECT_EQ(pixelAt(wide, 32701, 2).r, 192);
}

uint8_t checks[] = {64, 192, 192, 64};
const MBitmap kChecks{MPF_GREY8, 2, 2, {2}, {checks}};

TEST(Surface, TilesItsTextureAndLimitsItsShift) {
    for (const MPixelFormat format : {MPF_RGB24, MPF_NV21}) {
        const Picture source = flatPicture(format, 3, 4, grey(100));
        // A texel adds its difference from 128: 100 + 64 - 128 is 36, and 100 + 192 - 128 is 164.
        // Row 2 and column 2 lie past the 2 by 2 texture and wrap to its start.
        EXPECT_EQ(firstSamples(rendered(ZVE_EFFECT_Surface, SurfaceParams{kChecks, 0}, source), 2),
                  (std::vector{36, 164, 36}));
        // As an unsigned number -3 is 4294967293, far more than an integer can be shifted by. With
        // the limit, the difference of 64 comes to a quarter, 16, on either side of 100.
        EXPECT_EQ(firstSamples(rendered(ZVE_EFFECT_Surface2, SurfaceParams{kChecks, uint32_t(-3)}, source), 3),
                  (std::vector{116, 84, 116}));
    }
}

TEST(PatternThreshold, ScalesAndTilesItsPattern) {
    const auto screened = [](int level, MPixelFormat format, Rgb samples) {
        return rendered(ZVE_EFFECT_PatternThreshold, PatternThresholdParams{kChecks, level},
                        flatPicture(format, 22, 2, samples));
    };
    const std::vector<int> own = firstSamples(screened(0, MPF_GREY8, grey(128)), 1);
    // Row 1 of the pattern is 192, 64, and a sample of 128 turns white only over the 64.
    EXPECT_EQ(std::vector(own.begin(), own.begin() + 3), (std::vector{0, 255, 0}));

    std::vector<int> tenfold(22, 255);
    // The two columns of the pattern now span 20 pixels. Columns 11 to 19 are black, and column 20
    // starts the next tile, white again.
    std::fill_n(tenfold.begin() + 11, 9, 0);
    EXPECT_EQ(firstSamples(screened(12, MPF_RGB24, grey(128)), 1), tenfold);
    EXPECT_EQ(firstSamples(screened(-10, MPF_GREY8, grey(128)), 1), std::vector(22, 255))
        << "a tile of less than a pixel";

    EXPECT_EQ(pixelAt(screened(0, MPF_BGR24, {255, 0, 0}), 0, 0), grey(255));
    EXPECT_EQ(pixelAt(screened(0, MPF_RGB24, {255, 0, 0}), 0, 0), grey(0));
}

TEST(GreyPatterns, MustBeGreyAndHavePixels) {
    // Each bitmap has a single fault: a format that is not grey, no width, a negative height, and
    // no pointer to its samples.
    for (const MBitmap& bad : {MBitmap{MPF_RGB24, 1, 1, {3}, {checks}}, MBitmap{MPF_GREY8, 0, 2, {2}, {checks}},
                               MBitmap{MPF_GREY8, 2, -2, {2}, {checks}}, MBitmap{MPF_GREY8, 2, 2, {2}}}) {
        EXPECT_EQ(creation(ZVE_EFFECT_Surface, SurfaceParams{bad}), ZVE_ERR_INVALID);
        EXPECT_EQ(creation(ZVE_EFFECT_PatternThreshold, PatternThresholdParams{bad}), ZVE_ERR_INVALID);
    }
    EXPECT_EQ(creation(ZVE_EFFECT_Surface, SurfaceParams{{MPF_GREY8 | MPF_BT601_FULL, 2, 2, {2}, {checks}}}), ZVE_OK);
}

TEST(Noise, DrawsInTheOrderOfTheSamplesAndRunsOn) {
    // From a state of 0 the generator draws -128, -128, -105, 70, 80, -6.
    const auto noisy = [](MPixelFormat format, int calls) {
        const Picture source = flatPicture(format, 1, 1, grey(128));
        const EffectInstance instance(ZVE_EFFECT_Noise, NoiseParams{1}, source);
        // The seed belongs to the instance, so it is set after creation and before the first
        // render, which already draws from it.
        builtIn(instance).handle()[0]->effectSeed = 0;
        // This result is dropped: the render is there to use up the first three draws, so that the
        // next one starts at 70.
        if (calls == 2) rendered(instance, source);
        return pixelAt(rendered(instance, source), 0, 0);
    };
    EXPECT_EQ(noisy(MPF_RGB24, 1), (Rgb{124, 124, 125}));
    // A draw moves a sample by a 32nd of itself: 70 and 80 both add 2, and -6 rounds to nothing.
    // In the YUV formats below, -6 rounds down and takes 1 away.
    EXPECT_EQ(noisy(MPF_RGB24, 2), (Rgb{130, 130, 128}));
    EXPECT_EQ(noisy(MPF_I420, 2), (Rgb{130, 130, 127}));
    // NV21 stores V before U, so V gets the draw of 80 and U the -6, the reverse of I420.
    EXPECT_EQ(noisy(MPF_NV21, 2), (Rgb{130, 127, 130}));
}

}  // namespace
}  // namespace ozve::test
