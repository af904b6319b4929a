/*
 * Pins the tone looks to exact output colours. Most tests send one flat colour through a whole
 * effect and compare a single pixel of the result, with tables of source and expected colour per
 * effect. Looks with grain first get a noise seed whose next draw is zero, since their output
 * otherwise depends on how many pixels the instance has drawn before. Further tests cover how
 * intensity scales a look and where a vignette has its centre. The last two run single steps,
 * desaturation and hue bands, outside any effect.
 */
#include <ozve/effects/tone.h>

#include "effects/core/vocabulary/context.h"
#include "filters/looks/tone/shared_steps.h"
#include "filters/toolkit/stages/hue_bands.h"
#include "filters/toolkit/stages/lanes.h"
#include "filters/toolkit/stages/noise.h"
#include "filters/toolkit/stages/saturation.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

using presets::kFullIntensity;

constexpr Rgb kBlack = grey(0), kGrey = grey(128), kWhite = grey(255);
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
// The same three levels in opposite order, so that a look that mixes up red and blue cannot pass
// on both.
constexpr Rgb kRust{200, 100, 50}, kSky{50, 100, 200};

struct Change {
    Rgb from, to;
};

// An effect and the colours it must give at its default parameters. The table with the grainless
// looks and the one with the grainy looks share this form.
struct Look {
    EffectId id;
    std::vector<Change> changes;
};

TEST(ToneLooks, GiveKnownColours) {
    const Look looks[] = {
        {ZVE_EFFECT_White, {{kBlack, kBlack}, {grey(130), grey(178)}, {kWhite, kWhite}}},
        {ZVE_EFFECT_Diamond, {{grey(86), grey(62)}, {grey(191), grey(197)}, {kWhite, kWhite}}},
        {ZVE_EFFECT_NewWarmColor, {{kBlack, kBlack}, {kWhite, kWhite}}},
        {ZVE_EFFECT_ColorEnhance, {{grey(66), grey(48)}, {kRed, kRed}, {{179, 122, 66}, {218, 111, 32}}}},
        {ZVE_EFFECT_ChalkBoard, {{kBlack, kBlack}, {grey(68), grey(48)}, {kWhite, kWhite}}},
        {ZVE_EFFECT_RockOn1, {{kBlack, {68, 39, 105}}, {grey(229), {255, 219, 115}}}},
        {ZVE_EFFECT_RockOn2, {{kBlack, kBlack}, {kWhite, kWhite}}},
        {ZVE_EFFECT_Polarized_Master, {{kBlue, kBlue}, {{255, 255, 0}, {255, 255, 0}}}},
        {ZVE_EFFECT_ColorBoots,
         {{kWhite, kWhite},
          {kGrey, {162, 149, 149}},
          {kRust, {227, 121, 57}},
          {kRed, {255, 15, 5}},
          {kSky, {69, 116, 222}}}},
        {ZVE_EFFECT_FreshPlant,
         {{kBlack, {38, 0, 0}},
          {kWhite, {244, 250, 153}},
          {kGrey, {174, 130, 100}},
          {grey(64), {61, 21, 46}},
          {grey(192), {216, 216, 132}},
          {kRust, {254, 0, 0}},
          {kSky, {0, 96, 255}},
          {kGreen, kGreen},
          {kBlue, {58, 0, 255}}}},
        {ZVE_EFFECT_CoolChildren,
         {{kBlack, kBlack},
          {kWhite, {243, 244, 246}},
          {kGrey, {128, 160, 196}},
          {kRust, {209, 137, 113}},
          {kSky, {0, 110, 226}},
          {kRed, {243, 0, 0}},
          {kGreen, {0, 239, 243}},
          {kBlue, {0, 0, 246}}}},
        {ZVE_EFFECT_ClassicalNostalgia, {{kBlack, {0, 0, 43}}, {kWhite, {247, 242, 189}}, {kGrey, {179, 151, 135}}}},
        {ZVE_EFFECT_NostalgicFresh, {{kBlack, kBlack}, {kWhite, {245, 234, 189}}, {kGrey, {165, 141, 127}}}},
        {ZVE_EFFECT_CoolTime, {{kBlack, {0, 0, 3}}, {kWhite, {254, 252, 245}}, {kGrey, {78, 96, 93}}}},
    };
    for (const auto& [id, changes] : looks) {
        for (const auto& [from, to] : changes) {
            // The effect number is printed in hex, and the stream goes back to decimal before the
            // colour. A mismatch does not stop the loop, so one run lists all the wrong colours.
            EXPECT_EQ(effectOn(id, {}, from), to) << "effect " << std::hex << id << std::dec << " on " << from;
        }
    }
}

TEST(ToneLooks, GiveKnownColoursWhereTheGrainIsZero) {
    uint32_t quietSeed = 0;
    // The draw in the condition advances `state`, while the body notes the state reached after a
    // draw that was not zero. When a zero ends the loop, `quietSeed` therefore still holds the
    // state from just before that draw, which is the seed that yields it.
    for (uint32_t state = 0; nextNoise(state) != 0;) {
        quietSeed = state;
    }
    const Look looks[] = {
        {ZVE_EFFECT_GoldenTime,
         {{kBlack, {29, 0, 23}},
          {kWhite, {250, 227, 203}},
          {kGrey, {155, 132, 105}},
          {kRust, {210, 104, 51}},
          {{60, 40, 20}, {90, 38, 23}}}},
        {ZVE_EFFECT_BlackWhite,
         {{kBlack, {39, 37, 33}},
          {grey(240), {230, 229, 229}},
          {kGrey, {165, 161, 157}},
          {kRust, {162, 158, 155}},
          {grey(10), {51, 48, 45}}}},
        {ZVE_EFFECT_SmallFresh,
         {{kBlack, {0, 0, 34}},
          {kWhite, {250, 251, 253}},
          {kGrey, {115, 159, 178}},
          {grey(64), {36, 93, 125}},
          {kRust, {200, 154, 107}},
          {kSky, {17, 115, 224}},
          {kRed, {251, 36, 11}},
          {kGreen, {0, 252, 78}}}},
    };
    for (const auto& [id, changes] : looks) {
        for (const auto& [from, to] : changes) {
            const Picture source = flatPicture(MPF_RGB24, 1, 1, from);
            // Rendering moves the seed on, so each colour gets an instance of its own with the
            // seed set again. The picture is one pixel, because a second pixel would draw the next
            // grain, which need not be zero.
            const EffectInstance instance(id, {}, source);
            (*instance.handle())->effectSeed = quietSeed;
            EXPECT_EQ(pixelAt(rendered(instance, source), 0, 0), to)
                << "effect " << std::hex << id << std::dec << " on " << from;
        }
    }
}

TEST(ToneLooks, GrainStartsAfreshWithAnInstanceAndRunsOn) {
    const Picture source = flatPicture(MPF_RGB24, 1, 1, kGrey);
    const EffectInstance instance(ZVE_EFFECT_GoldenTime, {}, source);
    // The first three grains are -24, -18 and 0.
    EXPECT_EQ(pixelAt(rendered(instance, source), 0, 0), (Rgb{134, 112, 86}));
    // Rendered for its grain of -18 alone. The third rendering then meets the 0 and must equal the
    // quiet colour of grey in the table above.
    rendered(instance, source);
    EXPECT_EQ(pixelAt(rendered(instance, source), 0, 0), (Rgb{155, 132, 105}));
}

TEST(ToneLooks, IntensityFadesTheLookAndMayExaggerateIt) {
    const auto at = [](EffectId id, uint8_t intensity) {
        return effectOn(id, FilterParamBlock{.intensity = intensity}, kRust);
    };
    // These looks stop at 100: a higher intensity gives the same colour as 100 does.
    for (const EffectId id : {ZVE_EFFECT_A01, ZVE_EFFECT_VintageC, ZVE_EFFECT_SkinTone}) {
        EXPECT_EQ(at(id, 0), kRust) << id;
        EXPECT_EQ(at(id, 200), at(id, 100)) << id;
    }
    // These looks run on past 100 along the line from the source through the full look. A channel
    // that goes from 200 to 230 at 100 would reach 260 at 200, hence the clamp to 255 in the
    // expected value.
    for (const EffectId id : {ZVE_EFFECT_BlackWhiteA, ZVE_EFFECT_BlackWhiteB, ZVE_EFFECT_Monochrome1,
                              ZVE_EFFECT_VintageA, ZVE_EFFECT_VintageB, ZVE_EFFECT_N2vscocam, ZVE_EFFECT_T1vscocam}) {
        EXPECT_EQ(at(id, 0), kRust) << id;
        EXPECT_EQ(at(id, 200), clampBytes(at(id, 100) * 2 - kRust)) << id;
    }
}

TEST(ToneLooks, MonochromesWeighEachHue) {
    EXPECT_EQ(effectOn(ZVE_EFFECT_BlackWhiteA, kFullIntensity, kBlack), kBlack);
    EXPECT_EQ(effectOn(ZVE_EFFECT_BlackWhiteA, kFullIntensity, kWhite), kWhite);
    EXPECT_EQ(effectOn(ZVE_EFFECT_BlackWhiteB, kFullIntensity, {100, 0, 0}), grey(87));
    // Yellow of level 100 comes out at 141, brighter than its own channels, while the sky colour
    // below falls to black although its lowest channel is 50. The hue weights thus reach well
    // beyond a plain average of the channels.
    EXPECT_EQ(effectOn(ZVE_EFFECT_BlackWhiteB, kFullIntensity, {100, 100, 0}), grey(141));
    EXPECT_EQ(effectOn(ZVE_EFFECT_BlackWhiteB, kFullIntensity, kSky), kBlack);

    // Pure hues show the weights: 40 % for red and green, 20 % for blue, 60 % for yellow and cyan,
    // 80 % for magenta. Rust splits into grey 50, a yellow part of 50 and a red part of 100, so it
    // gives 50 + 30 + 40 = 120.
    const std::pair<Rgb, uint32_t> chalk[] = {{kRed, 102},          {kGreen, 102},        {kBlue, 51},
                                              {{255, 255, 0}, 153}, {{0, 255, 255}, 153}, {{255, 0, 255}, 204},
                                              {kRust, 120}};
    for (const auto& [colour, level] : chalk) {
        EXPECT_EQ(ApplyBlackAndWhiteForChalkBoard(colour.r, colour.g, colour.b), level) << colour;
    }
}

TEST(ToneLooks, VignetteIsCentredOnThePicture) {
    const Picture source = flatPicture(MPF_RGB24, 1000, 800, kGrey);
    const EffectInstance instance(ZVE_EFFECT_CoolChildren, {}, source);
    Picture result = blankPicture(MPF_RGB24, 1000, 800);
    // Two small rectangles are rendered instead of the whole picture. The middle must show the
    // look's plain grey, {128, 160, 196}, which holds if distances are taken from the picture's
    // centre and not from the rectangle's.
    for (MRect rect : {MRect{0, 0, 2, 2}, MRect{500, 400, 502, 402}}) {
        ASSERT_EQ(instance.render(result, source, rect), ZVE_OK);
    }
    EXPECT_EQ(pixelAt(result, 0, 0), (Rgb{0, 6, 29}));
    EXPECT_EQ(pixelAt(result, 500, 400), (Rgb{128, 160, 196}));
}

TEST(ToneLooks, VignettesOfTinyPicturesAreClearInTheMiddle) {
    for (const EffectId id : {ZVE_EFFECT_ReverseLomo, ZVE_EFFECT_CoolChildren}) {
        const Rgb middle = pixelAt(rendered(id, {}, flatPicture(MPF_RGB24, 40, 40, kGrey)), 20, 20);
        // Half of these sides is 0 or 1 in whole numbers, the sizes at which a radius derived from
        // the side comes closest to nothing. The middle pixel must still match that of a 40 by 40
        // picture.
        for (const int side : {1, 2, 3}) {
            const Picture tiny = rendered(id, {}, flatPicture(MPF_RGB24, side, side, kGrey));
            EXPECT_EQ(pixelAt(tiny, side / 2, side / 2), middle) << id << " at " << side;
        }
    }
}

// `desaturate` works on a run of pixels and takes a positive amount; `scaleSaturation` takes one
// colour and the same amount negated. The first mismatch ends the test, since 2048 colours at four
// amounts could fail together.
TEST(ToneSteps, DesaturationEqualsThePlainFormula) {
    const Picture colours = testPicture(MPF_RGB24, 64, 32);
    for (const int amount : {20, 307, 501, 1024}) {
        for (int i = 0; i < 64 * 32; ++i) {
            const Rgb colour = pixelAt(colours, i % 64, i / 64);
            ASSERT_EQ(asRunOfOne(colour, [&](PixelRun& run) { desaturate(run, amount); }),
                      scaleSaturation(colour, -amount));
        }
    }
}

// The largest and smallest channels stay, and the hue moves by the middle one: rust goes from 100
// to 97 in green. In yellow, red and green tie for the largest and green acts as the middle. Grey
// has no hue to move.
TEST(ToneSteps, HueBandsWithoutMasterLightnessKeepTheOuterChannels) {
    HueBands hues;
    hues.build({.hasMasterLightness = false});
    EXPECT_EQ(hues(kRust), (Rgb{200, 97, 50}));
    EXPECT_EQ(hues(Rgb{255, 255, 0}), (Rgb{255, 250, 0}));
    EXPECT_EQ(hues(kGrey), kGrey);
}

}  // namespace
}  // namespace ozve::test
