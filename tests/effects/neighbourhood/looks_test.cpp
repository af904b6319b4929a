#include <ozve/effects/neighbourhood.h>

#include "effects/core/vocabulary/context.h"
#include "filters/toolkit/stages/noise.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

TEST(NeighbourhoodLooks, GiveTheirKnownColoursOnFlatPictures) {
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

TEST(Forest, GlowsInTheMiddleAndKeepsItsColoursInTheCorners) {
    const std::pair<Rgb, Rgb> colours[] = {{grey(255), {251, 249, 245}},
                                           {grey(128), {60, 81, 15}},
                                           {{255, 0, 0}, {184, 24, 51}},
                                           {{0, 255, 0}, {43, 200, 46}},
                                           {{0, 0, 255}, {16, 46, 204}}};
    for (const auto& [source, coloured] : colours) {
        const Picture result = rendered(ZVE_EFFECT_Forest, {}, flatPicture(MPF_RGB24, 16, 16, source));
        EXPECT_EQ(pixelAt(result, 0, 0), (coloured * 255 + grey(128)) >> 8) << source;
    }
    EXPECT_EQ(pixelAt(rendered(ZVE_EFFECT_Forest, {}, flatPicture(MPF_RGB24, 16, 16, grey(128))), 8, 8),
              (Rgb{92, 120, 25}));
}

TEST(BlackWhiteNoise, DrawsThreeValuesForEachPixelFromTheTopOfItsMargin) {
    EXPECT_EQ(pixelAt(rendered(ZVE_EFFECT_BlackWhiteNoise, {}, flatPicture(MPF_RGB24, 1, 1, grey(128))), 0, 0),
              grey(20));

    const Picture source = testPicture(MPF_RGB24, 30, 30);
    const EffectInstance instance({{ZVE_EFFECT_BlackWhiteNoise, {}}}, source);
    Picture result = source;
    MRect tile{5, 10, 12, 14};
    ASSERT_EQ(instance.render(result, source, tile), ZVE_OK);
    uint32_t seed = 300;
    for (int draw = 0; draw < 3 * 7 * (3 + 4); ++draw) {
        nextNoise(seed);
    }
    EXPECT_EQ(instance.handle()[0]->effectSeed, seed);
}

TEST(PolaroidPurple, TurnsBlackPurpleAwayFromItsLight) {
    const Picture source = flatPicture(MPF_RGB24, 40, 40, grey(0));
    Picture result = source;
    MRect corner{37, 39, 40, 40};
    ASSERT_EQ(EffectInstance({{ZVE_EFFECT_PolaroidPurple, {}}}, source).render(result, source, corner), ZVE_OK);

    // (69, 73, 150), less the level that the glow's mix costs, with the first three values of grain.
    const int grain[] = {-6, -4, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pixelAt(result, 37 + i, 39), (Rgb{68, 72, 149} + grey(grain[i])));
    }
}

TEST(PolaroidYellowGreen, IsBlackInTheCornersOfAWidePicture) {
    const Picture result = rendered(ZVE_EFFECT_PolaroidYellowGreen, {}, flatPicture(MPF_RGB24, 400, 20, grey(128)));
    EXPECT_EQ(pixelAt(result, 0, 0), grey(0));
    EXPECT_GT(pixelAt(result, 200, 10).g, pixelAt(result, 200, 10).b + 30);
}

TEST(Building, IsCreamInItsCornerWhateverThePicture) {
    const auto corner = [](Rgb colour) {
        return pixelAt(rendered(ZVE_EFFECT_Building, {}, flatPicture(MPF_RGB24, 8, 2, colour)), 0, 0);
    };
    EXPECT_EQ(corner(grey(0)), corner({255, 40, 90}));
    EXPECT_EQ(corner(grey(0)).r, 241);
}

}  // namespace
}  // namespace ozve::test
