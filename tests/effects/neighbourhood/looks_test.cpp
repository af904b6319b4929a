/*
 * Renders small synthetic pictures and compares chosen pixels with fixed colours. The first two
 * tests run tables of effects, parameters and expected colours through one loop each: flat colours
 * leave a window nothing to mix, then three stripes give it differing neighbours. The later tests
 * take effects whose result depends on where a pixel lies, and so read corners and centres, or on
 * noise, and so follow the seed or the grain. Where only a small rectangle is rendered, the test
 * builds its own EffectInstance and starts the result as a copy of the source.
 */
#include <ozve/effects/neighbourhood.h>

#include "effects/core/vocabulary/context.h"
#include "filters/toolkit/stages/noise.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

TEST(NeighbourhoodLooks, GiveTheirKnownColoursOnFlatPictures) {
    // With all neighbours alike, what remains is the colour mapping and its rounding. Some rows
    // pin a lost level on purpose: PaintingOil at 0 turns (90, 40, 0) into (89, 39, 0), and a
    // channel at 0 stays there.
    const struct {
        EffectId id;
        ParamBlock params;
        Rgb source, expected;
    } cases[] = {
        {ZVE_EFFECT_Brightly, {}, grey(0), grey(11)},
        {ZVE_EFFECT_Brightly, {}, grey(128), grey(133)},
        {ZVE_EFFECT_BlackWhiteContrast, {}, grey(255), grey(253)},
        {ZVE_EFFECT_BlackWhiteContrast, {}, grey(0), grey(0)},
        {ZVE_EFFECT_BlackWhiteNoise, {}, grey(255), grey(255)},
        {ZVE_EFFECT_BlackWhiteNoise, {}, grey(0), grey(0)},
        {ZVE_EFFECT_GirlSoftLight, {}, grey(0), grey(0)},
        {ZVE_EFFECT_Softness02, presets::kFullIntensity, grey(0), grey(1)},
        {ZVE_EFFECT_Softness02, presets::kFullIntensity, {255, 0, 0}, {255, 128, 128}},
        {ZVE_EFFECT_Softness02, presets::kFullIntensity, {0, 255, 0}, {1, 255, 1}},
        {ZVE_EFFECT_WeddingWarm, {}, grey(255), grey(255)},
        {ZVE_EFFECT_Definition, DefinitionParams{0, 0, 100}, grey(255), grey(254)},
        {ZVE_EFFECT_PaintingOil, PaintingOilParams{0}, {90, 40, 0}, {89, 39, 0}},
        {ZVE_EFFECT_PaintingOil, PaintingOilParams{100}, grey(70), grey(254)},
    };
    for (const auto& [id, params, source, expected] : cases) {
        EXPECT_EQ(effectOn(id, params, source), expected) << std::hex << id << std::dec << " on " << source;
    }
}

// Worked out apart from the library, step by step and with no table folded into another.
TEST(NeighbourhoodLooks, GiveTheirKnownColoursOnADarkAMiddleAndALightStripe) {
    const Rgb stripes[] = {{30, 50, 20}, {200, 90, 60}, {170, 210, 240}};
    Picture source = blankPicture(MPF_RGB24, 12, 8);
    // One counter walks all 96 pixels, and the column divided by 4 picks the stripe: i = 18 is
    // column 6 of row 1, hence stripe 1.
    for (int i = 0; i < 12 * 8; ++i) {
        const Rgb colour = stripes[i % 12 / 4];
        source.set(i % 12, i / 12, {colour.r, colour.g, colour.b});
    }
    // Columns 3 and 8 touch the middle stripe, so their windows mix two colours, while column 6
    // has its own colour on both sides. Some of these effects also vary with position, so the
    // expected values belong to this picture size and to row 4.
    const int columns[] = {3, 6, 8};
    const struct {
        EffectId id;
        ParamBlock params;
        Rgb expected[3];
    } cases[] = {
        {ZVE_EFFECT_BlackWhiteContrast, {}, {{1, 1, 1}, {122, 122, 122}, {232, 232, 232}}},
        {ZVE_EFFECT_BlackWhiteDetails, {}, {{0, 0, 0}, {77, 77, 77}, {211, 211, 211}}},
        {ZVE_EFFECT_BlackWhiteNoise, {}, {{13, 13, 13}, {93, 93, 93}, {228, 228, 228}}},
        {ZVE_EFFECT_Brightly, {}, {{11, 51, 22}, {253, 64, 11}, {167, 235, 255}}},
        {ZVE_EFFECT_Building, {}, {{171, 164, 146}, {169, 165, 144}, {229, 225, 202}}},
        {ZVE_EFFECT_CandyColors, {}, {{105, 29, 64}, {218, 52, 85}, {221, 211, 235}}},
        {ZVE_EFFECT_Forest, {}, {{29, 14, 13}, {173, 79, 51}, {179, 219, 218}}},
        {ZVE_EFFECT_GirlSoftLight, {}, {{126, 55, 3}, {239, 183, 88}, {244, 231, 219}}},
        {ZVE_EFFECT_GirlTimes, {}, {{82, 35, 15}, {191, 92, 47}, {207, 195, 189}}},
        {ZVE_EFFECT_PolaroidPurple, {}, {{167, 170, 192}, {227, 194, 199}, {231, 237, 253}}},
        {ZVE_EFFECT_PolaroidYellowGreen, {}, {{124, 108, 46}, {231, 200, 122}, {239, 252, 205}}},
        {ZVE_EFFECT_WeddingWarm, {}, {{120, 128, 97}, {220, 153, 124}, {201, 227, 244}}},
        {ZVE_EFFECT_Definition, DefinitionParams{2, 60, 70}, {{20, 33, 13}, {181, 81, 54}, {191, 236, 250}}},
        {ZVE_EFFECT_PaintingOil, PaintingOilParams{60}, {{37, 73, 19}, {232, 131, 103}, {81, 132, 170}}},
    };
    for (const auto& [id, params, expected] : cases) {
        const Picture result = rendered(id, params, source);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(pixelAt(result, columns[i], 4), expected[i]) << std::hex << id << " in stripe " << i;
        }
    }
}

TEST(Forest, GlowsInTheMiddleAndKeepsItsColoursInTheCorners) {
    // Each pair holds a flat source and its colour before the corner's last scaling by 255 / 256.
    const std::pair<Rgb, Rgb> colours[] = {{grey(255), {251, 249, 245}},
                                           {grey(128), {60, 81, 15}},
                                           {{255, 0, 0}, {184, 24, 51}},
                                           {{0, 255, 0}, {43, 200, 46}},
                                           {{0, 0, 255}, {16, 46, 204}}};
    for (const auto& [source, coloured] : colours) {
        const Picture result = rendered(ZVE_EFFECT_Forest, {}, flatPicture(MPF_RGB24, 16, 16, source));
        // Adding 128 before the shift keeps levels up to 128 and takes one from those above: 60
        // stays 60, and 251 becomes 250.
        EXPECT_EQ(pixelAt(result, 0, 0), (coloured * 255 + grey(128)) >> 8) << source;
    }
    // The same grey ends at (60, 81, 15) in the corner, so every channel is brighter in the
    // middle.
    EXPECT_EQ(pixelAt(rendered(ZVE_EFFECT_Forest, {}, flatPicture(MPF_RGB24, 16, 16, grey(128))), 8, 8),
              (Rgb{92, 120, 25}));
}

TEST(BlackWhiteNoise, DrawsThreeValuesForEachPixelFromTheTopOfItsMargin) {
    EXPECT_EQ(pixelAt(rendered(ZVE_EFFECT_BlackWhiteNoise, {}, flatPicture(MPF_RGB24, 1, 1, grey(128))), 0, 0),
              grey(20));

    const Picture source = testPicture(MPF_RGB24, 30, 30);
    const EffectInstance instance({{ZVE_EFFECT_BlackWhiteNoise, {}}}, source);
    Picture result = source;
    // The rectangle is 7 columns by 4 rows and lies well inside the picture, so the rows above it
    // are real ones and not repeated edges.
    MRect tile{5, 10, 12, 14};
    ASSERT_EQ(instance.render(result, source, tile), ZVE_OK);
    uint32_t seed = 300;
    // Three values for each of 7 columns, over 3 margin rows and the 4 rows of the rectangle, make
    // 147 draws from the seed 300. Another margin or order of work that changes this count leaves
    // a different seed behind.
    for (int draw = 0; draw < 3 * 7 * (3 + 4); ++draw) {
        nextNoise(seed);
    }
    EXPECT_EQ(instance.handle()[0]->effectSeed, seed);
}

TEST(PolaroidPurple, TurnsBlackPurpleAwayFromItsLight) {
    const Picture source = flatPicture(MPF_RGB24, 40, 40, grey(0));
    Picture result = source;
    // Three pixels at the end of the last row, so the first three noise values fall on them and
    // not on the top left of the picture.
    MRect corner{37, 39, 40, 40};
    ASSERT_EQ(EffectInstance({{ZVE_EFFECT_PolaroidPurple, {}}}, source).render(result, source, corner), ZVE_OK);

    // (69, 73, 150), less the level that the glow's mix costs, with the first three values of grain.
    const int grain[] = {-6, -4, 0};
    for (int i = 0; i < 3; ++i) {
        // One grain value shifts all three channels alike: -6 turns (68, 72, 149) into (62, 66,
        // 143).
        EXPECT_EQ(pixelAt(result, 37 + i, 39), (Rgb{68, 72, 149} + grey(grain[i])));
    }
}

TEST(PolaroidYellowGreen, IsBlackInTheCornersOfAWidePicture) {
    // The shape matters: at 400 x 20 the corners lie far from the centre sideways, though hardly
    // at all in height.
    const Picture result = rendered(ZVE_EFFECT_PolaroidYellowGreen, {}, flatPicture(MPF_RGB24, 400, 20, grey(128)));
    EXPECT_EQ(pixelAt(result, 0, 0), grey(0));
    // The middle of the same render must keep a clear lead of green over blue, so a picture that
    // is black all over cannot pass.
    EXPECT_GT(pixelAt(result, 200, 10).g, pixelAt(result, 200, 10).b + 30);
}

TEST(Building, IsCreamInItsCornerWhateverThePicture) {
    const auto corner = [](Rgb colour) {
        return pixelAt(rendered(ZVE_EFFECT_Building, {}, flatPicture(MPF_RGB24, 8, 2, colour)), 0, 0);
    };
    // Two very different sources must agree in the corner, which shows that nothing of the picture
    // is left there. The fixed red value then rules out agreement on a wrong colour such as black.
    EXPECT_EQ(corner(grey(0)), corner({255, 40, 90}));
    EXPECT_EQ(corner(grey(0)).r, 241);
}

}  // namespace
}  // namespace ozve::test
