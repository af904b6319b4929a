// The toolkit's steps, on the values that these looks depend on.
#include "filters/toolkit/blends.h"
#include "filters/toolkit/stages/lab_chroma.h"
#include "filters/toolkit/stages/saturation.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "platform/owned.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

// Hues come back as whole degrees on a circle. {200, 50, 60} lies 60 * 10 / 150 = 4 degrees short
// of red, which reads as 356 and not as -4.
TEST(TextureSteps, HuesAndSaturation) {
    const std::pair<Rgb, int> hues[] = {{{255, 0, 0}, 0},     {{0, 255, 0}, 120},  {{0, 0, 255}, 240},
                                        {{255, 0, 128}, 330}, {{255, 255, 0}, 60}, {{200, 50, 60}, 356}};
    for (const auto& [colour, hue] : hues) {
        EXPECT_EQ(hueInDegrees(colour), hue) << colour;
    }
    EXPECT_EQ(hueRamp(-25, 29), -245);
    EXPECT_EQ(hueRamp(24, 29), 235);
    // The middle of the two levels stays near 150: 276 widens their gap from 100 to 137, and -102
    // narrows it to 91.
    EXPECT_EQ(changeSaturation({200, 100, 100}, 276), (Rgb{218, 81, 81}));
    EXPECT_EQ(changeSaturation({200, 100, 100}, -102), (Rgb{195, 104, 104}));
    // Three of the 60 degrees from red to yellow raise green by 255 * 3 / 60 = 12.75, which is cut
    // to 12.
    EXPECT_EQ(turnHueExactly({255, 0, 0}, 3), (Rgb{255, 12, 0}));
}

TEST(TextureSteps, SoftLightAndOverlay) {
    EXPECT_EQ(softLightInteger(128, 128), 128);
    EXPECT_EQ(softLightInteger(255, 255), 255);
    EXPECT_EQ(softLightInteger(255, 64), 128);
    // The first argument is the layer. A black one takes 200 down to 200 * 200 >> 8 = 156.
    EXPECT_EQ(softLightInteger(0, 200), 156);
    EXPECT_EQ(perChannel(softLightDouble, Rgb{255, 162, 150}, 128), (Rgb{180, 142, 137}));
    EXPECT_EQ(overlay128(255, 128), 255);
    // The second argument picks the branch. The multiplying half would give 0 here, so the 4 shows
    // that 129 already belongs to the other one.
    EXPECT_EQ(overlay128(0, 129), 4);
}

TEST(TextureSteps, InksAsTheyStand) {
    // A negative ink lifts its channel and a positive one lowers it. Blacks of -23, -5 and 29 turn
    // pure black into 58, 12 and 0: 23 % and 5 % of 255, and a blue that cannot sink below 0.
    const struct {
        RangeInks inks;
        Rgb in, out;
    } cases[] = {
        {{.reds = {.magenta = -100}}, {255, 0, 0}, {255, 254, 0}},
        {{.reds = {50, 50, 50}, .yellows = {-50, -50, -50}, .neutrals = {-50, -50, -50}}, {255, 0, 0}, {255, 0, 0}},
        {{.reds = {-76, -9, -19}}, {202, 99, 126}, {213, 103, 133}},
        {{.blacks = {-23, -5, 29}}, {0, 0, 0}, {58, 12, 0}},
        {{.neutrals = {-69, -65, -41}, .blacks = {-23, -5, 29}}, {111, 116, 118}, {201, 196, 163}},
        // 10 * (113 * 105 * 100 >> 8) >> 10 is 45, where 100 % would take 40.
        {{.greens = {.yellow = 113}}, {20, 250, 150}, {20, 250, 105}},
    };
    const Owned<SelectiveColour> stage = makeOwned<SelectiveColour>();
    for (const auto& [inks, in, out] : cases) {
        stage->build(inks, SelectiveColour::Form::Direct);
        EXPECT_EQ((*stage)(in), out) << in;
    }
}

TEST(TextureSteps, LabChroma) {
    const struct {
        int slope;
        Rgb in, out;
    } cases[] = {
        {8, {0, 0, 0}, {0, 0, 0}},
        {8, {10, 11, 10}, {0, 12, 0}},
        {8, {128, 128, 128}, {127, 130, 129}},
        {8, {255, 255, 255}, {255, 255, 255}},
        {8, {200, 60, 40}, {203, 52, 33}},
        {-28, {200, 60, 40}, {178, 81, 58}},
        {24, {40, 120, 200}, {0, 122, 221}},
        {24, {0, 0, 255}, {38, 0, 255}},
        {24, {255, 255, 0}, {254, 255, 0}},
    };
    // One stage is built anew for each slope, so a build must leave nothing of the tables before
    // it.
    const Owned<LabChroma> stage = makeOwned<LabChroma>();
    for (const auto& [slope, in, out] : cases) {
        stage->build(slope);
        EXPECT_EQ((*stage)(in), out) << in;
    }
}

}  // namespace
}  // namespace ozve::test
