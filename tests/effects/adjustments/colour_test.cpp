/*
 * Pins the exact bytes that the colour adjustments give for single colours. Most tests list
 * settings, a source colour and the result, and expectCases sends each of them through effectOn.
 * Neutral settings show what rounding costs even when no change is asked for, and huge ones show
 * that the input is limited rather than left to overflow. Checks that need another format, a
 * relation between two results or an error code call effectOn or EffectInstance directly.
 */
#include <ozve/effects/adjustments.h>

#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

template <class Params>
struct Case {
    Params params;
    Rgb source, expected;
};

// Params cannot be deduced from nested braces, so each call names it. Fields that a case leaves
// out are zero.
template <class Params>
void expectCases(EffectId id, std::initializer_list<Case<Params>> cases) {
    for (const auto& [params, source, expected] : cases) {
        EXPECT_EQ(effectOn(id, params, source), expected) << "from " << source;
    }
}

TEST(Saturation, KnownValues) {
    // Distances are measured from the middle of the largest and smallest channel: (200 + 51) / 2
    // gives grey 125. For {120, 100, 80} that middle is 100, and 1000 only doubles the distances
    // of 20 to 40. Growth stops where a channel would leave the byte range: {200, 100, 50} has 125
    // in the middle, so its 75 can grow to 125 at most, which gives 250 and 0.
    expectCases<SaturationParams>(ZVE_EFFECT_Saturation, {{{0}, {200, 100, 51}, {200, 100, 51}},
                                                          {{-100}, {200, 100, 51}, grey(125)},
                                                          {{INT32_MIN}, {200, 100, 51}, grey(125)},
                                                          {{100}, {255, 0, 0}, {255, 0, 0}},
                                                          {{1000}, {120, 100, 80}, {140, 100, 60}},
                                                          {{100}, {200, 100, 50}, {250, 83, 0}},
                                                          {{100}, grey(255), grey(255)}});
    // In a YUV format both chroma samples end at 128, which is neutral, while luma may still
    // shift, here from 100 to 111.
    EXPECT_EQ(effectOn(ZVE_EFFECT_Saturation, SaturationParams{-100}, {100, 128, 160}, MPF_NV21), (Rgb{111, 128, 128}));
    // NV12 is turned down when the instance is created, before anything is rendered.
    EXPECT_EQ(EffectInstance(ZVE_EFFECT_Saturation, {}, blankPicture(MPF_NV12, 2, 2)).created(), ZVE_ERR_UNSUPPORTED);
}

TEST(NaturalSaturation, KnownValues) {
    expectCases<NaturalSaturationParams>(ZVE_EFFECT_NaturalSaturation, {{{0}, {200, 100, 50}, {200, 100, 50}},
                                                                        {{100}, grey(0), grey(0)},
                                                                        {{250}, {200, 100, 50}, {248, 38, 0}},
                                                                        {{100}, {255, 255, 0}, {234, 255, 0}},
                                                                        {{100}, {0, 0, 255}, {163, 0, 255}},
                                                                        {{-100}, {200, 100, 50}, {129, 130, 129}}});
    // The second number scales distances from the middle level, by half at the most. For {200,
    // 100, 50} the middle is 125: -100 halves the distance of 75, giving 162, and 500 stretches it
    // by half, giving 238. The first number also touches greys when it is negative, as 255 falls
    // to 252.
    expectCases<NewNaturalSaturationParams>(ZVE_EFFECT_NewNaturalSaturation,
                                            {{{0, 0}, {200, 100, 50}, {200, 100, 50}},
                                             {{-100, 0}, grey(255), grey(252)},
                                             {{-100, 0}, grey(128), grey(126)},
                                             {{30, 0}, grey(0), grey(0)},
                                             {{50, 0}, {200, 100, 50}, {221, 73, 0}},
                                             {{0, 500}, {200, 100, 50}, {238, 88, 13}},
                                             {{0, -100}, {200, 100, 50}, {162, 112, 87}}});
}

TEST(HsbAdjust, TheLastBandIsReadFromTheLastElements) {
    // Only index 6 is set, so a block read with its last elements misplaced would miss this band.
    // Green has a hue of 120, between the inner edges 105 and 135, and takes the full -100. Red,
    // at 0, lies outside and loses just one level to rounding.
    HSBAdjustParams params{};
    params.edgeA[6] = 75, params.edgeB[6] = 105, params.edgeC[6] = 135, params.edgeD[6] = 165;
    params.light[6] = -100;
    expectCases<HSBAdjustParams>(ZVE_EFFECT_HSBAdjust, {{params, {51, 201, 51}, grey(50)},
                                                        {params, {255, 0, 0}, {254, 0, 0}},
                                                        {{.hue = {120}}, {255, 0, 0}, {0, 254, 0}},
                                                        {{.hue = {120 + 3600}}, {255, 0, 0}, {0, 254, 0}},
                                                        {{.light = {-50}}, grey(255), grey(127)}});
}

TEST(HslColor, KnownValues) {
    // A colour outside the chosen band keeps its exact bytes, and so does every colour here for
    // band 8. One inside goes through the conversion even with zero settings, so {255, 128, 0}
    // comes back with 126. The first number turns the hue by half as many degrees: -60 on {60, 90,
    // 200} takes it from about 227 to 197.
    expectCases<HSLColorParams>(ZVE_EFFECT_HSLColor,
                                {{{ZVE_HSL_REDS}, grey(255), {255, 254, 254}},
                                 {{ZVE_HSL_ORANGES}, {255, 128, 0}, {255, 126, 0}},
                                 {{ZVE_HSL_BLUES, 90, 90, 90}, {255, 128, 0}, {255, 128, 0}},
                                 {{8, 90, 90, 90}, {200, 60, 150}, {200, 60, 150}},
                                 {{ZVE_HSL_REDS, 60, 50, -40}, {200, 70, 60}, {171, 58, 13}},
                                 {{ZVE_HSL_ORANGES, -50, 40, 40}, {200, 130, 70}, {228, 89, 55}},
                                 {{ZVE_HSL_YELLOWS, 80, -60, 30}, {200, 190, 60}, {193, 219, 157}},
                                 {{ZVE_HSL_GREENS, 70, 0, 0}, {70, 180, 60}, {52, 180, 117}},
                                 {{ZVE_HSL_CYANS, -70, 30, -30}, {60, 180, 170}, {15, 150, 82}},
                                 {{ZVE_HSL_BLUES, 60, 50, -40}, {60, 90, 200}, {39, 7, 165}},
                                 {{ZVE_HSL_BLUES, -60, 0, 0}, {60, 90, 200}, {60, 160, 200}},
                                 {{ZVE_HSL_PURPLES, -100, 0, 50}, {140, 60, 200}, {74, 201, 231}},
                                 {{ZVE_HSL_MAGENTAS, 100, -100, 0}, {200, 60, 150}, {200, 157, 164}}});
}

TEST(SplitTone, KnownValues) {
    expectCases<SeparateToneParams>(
        ZVE_EFFECT_SeparateTone,
        {{{}, {255, 0, 0}, {255, 1, 0}}, {{}, grey(93), grey(93)}, {{0, 0, 100, 240, 100}, grey(0), grey(0)}});
    const auto toned = [](SeparateToneParams params, int level) {
        return effectOn(ZVE_EFFECT_SeparateTone, params, grey(level));
    };
    // Hue 0 tints the light tones red and hue 240 tints the dark ones blue.
    const Rgb light = toned({0, 20, 0, 240, 20}, 190), dark = toned({0, 20, 0, 240, 20}, 60);
    EXPECT_GT(light.r, light.b);
    EXPECT_LT(dark.r, dark.b);
    // The weights add up to 256, so this is the luma, which toning must keep to within one level.
    EXPECT_NEAR((77 * light.r + 151 * light.g + 28 * light.b) / 256.0, 190, 1);
    EXPECT_EQ(toned({360, 20, 0, 240, 20}, 190), light);

    // With 100 as the middle number, the red tone reaches down to level 60, which was blue before.
    const Rgb leaning = toned({0, 20, 100, 240, 20}, 60);
    EXPECT_GT(leaning.r, leaning.b);
}

TEST(ChannelMixer, KnownValues) {
    // Each group belongs to a source channel and holds its share in red, green and blue. In the
    // second case blue is 100% of 20 less 50% of 200, which clips to 0, and red is all of 200,
    // less one for rounding. In monochrome only the first number of each group counts: 30 + 59 +
    // 11 makes 100%, and the sevens are ignored.
    expectCases<ChannelMixerParams>(ZVE_EFFECT_ChannelMixer,
                                    {{{{100, 0, 0}, {0, 100, 0}, {0, 0, 100}}, {255, 128, 0}, {254, 127, 0}},
                                     {{{0, 100, 0}, {0, 0, 100}, {100, 0, -50}}, {10, 20, 200}, {199, 9, 0}},
                                     {{.constant = {100, 0, 200}}, grey(9), {254, 0, 255}},
                                     {{{30, 7, 7}, {59, 7, 7}, {11, 7, 7}, {0, 7, 7}, 1}, grey(255), grey(253)},
                                     // Percentages beyond an int's reach still cancel.
                                     {{{2000000100, INT32_MAX, INT32_MIN}, {-2000000000}}, grey(128), {127, 255, 0}}});
}

TEST(ChannelMixer, WritesNothingForAnUnknownMode) {
    const Picture source = testPicture(MPF_RGB24, 8, 8);
    Picture result = blankPicture(MPF_RGB24, 8, 8);
    // The constant of 50 would show in the blank result if any pixel were drawn before the mode
    // was refused.
    EXPECT_NE(EffectInstance(ZVE_EFFECT_ChannelMixer, ChannelMixerParams{.constant = {50}, .monochrome = 2}, source)
                  .render(result, source),
              ZVE_OK);
    EXPECT_TRUE(sameBytes(result, blankPicture(MPF_RGB24, 8, 8)));
}

}  // namespace
}  // namespace ozve::test
