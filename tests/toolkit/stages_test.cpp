/*
 * Compares the colour stages with slower definitions and with values worked out by hand. Most
 * comparisons go through expectSame, which applies a stage to whole runs of pixels and sets single
 * pixels against a definition, so that code for runs and code for one pixel must agree to the last
 * level. The hand-worked cases pin down what the definitions leave open, such as limits on the
 * amounts, fading at the edges of a band and lost levels.
 */
#include <ozve/effects/toolkit.h>

#include <random>

#include "filters/toolkit/stages/channel_mixer.h"
#include "filters/toolkit/stages/hue_turn.h"
#include "filters/toolkit/stages/keep_luma.h"
#include "filters/toolkit/stages/lanes.h"
#include "filters/toolkit/stages/noise.h"
#include "filters/toolkit/stages/reciprocals.h"
#include "filters/toolkit/stages/saturation.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "platform/owned.h"
#include "tests/support/effect_fixtures.h"
#include "tests/toolkit/plain_stages.h"

namespace ozve::test {
namespace {

// A stage against its definition, over levels that crowd at the ends and the middle, where it branches.
template <class Stage, class Definition>
void expectSame(const Stage& stage, Definition definition) {
    // Red and green take these 23 levels each and blue takes all 256, which makes 529 runs for
    // each stage.
    constexpr int kLevels[] = {0,   1,   2,   3,   5,   9,   17,  38,  64,  91,  126, 127,
                               128, 129, 150, 171, 191, 192, 230, 252, 253, 254, 255};
    for (const int r : kLevels) {
        for (const int g : kLevels) {
            PixelRun run(0, 0, 256);
            for (int b = 0; b < 256; ++b) {
                run.set(b, {r, g, b});
            }
            // The stage may take one pixel or a whole run; callers below pass both kinds.
            run.apply(stage);
            // A third of the blues is compared, starting at a place that moves with red and green,
            // so that across the runs each blue gets its turn. The stage itself still works on the
            // full run.
            for (int b = (r + g) % 3; b < 256; b += 3) {
                const Rgb pixel{r, g, b};
                const Rgb expected = definition(pixel);
                // FAIL leaves the function, so a broken stage reports its first wrong pixel and
                // not thousands.
                if (run[b] != expected) FAIL() << pixel << " gives " << run[b] << ", not " << expected;
            }
        }
    }
}

TEST(SelectiveColour, MatchesItsDefinitionInBothRoundings) {
    // The fixed seed gives the same amounts on each run, so a failure can be repeated.
    std::mt19937 random(1);
    const Owned<SelectiveColour> stage = makeOwned<SelectiveColour>();
    for (int round = 0; round < 12; ++round) {
        // Rounds 0 and 1 use 300 throughout and rounds 2 and 3 use -100, so each extreme meets
        // both forms, which alternate by round. Later rounds draw from -100 to 159, so amounts
        // above 100 are covered as well.
        const auto amount = [&] { return round < 2 ? 300 : round < 4 ? -100 : int(random() % 260) - 100; };
        std::array<Rgb, 9> a;
        std::ranges::generate(a, [&] { return Rgb{amount(), amount(), amount()}; });
        const auto inks = [&](int range) { return Inks{a[range].r, a[range].g, a[range].b}; };
        const bool dividing = round % 2;
        stage->build({inks(0), inks(1), inks(2), inks(3), inks(4), inks(5), inks(6), inks(7), inks(8)},
                     dividing ? SelectiveColour::Form::Dividing : SelectiveColour::Form::Direct);
        expectSame(*stage, [&](Rgb pixel) { return plain::selectiveColour(pixel, a, dividing); });
    }
}

// The Adjustment form limits an ink to 100: the second case asks for 150 and gives the same 180 as
// the first. For -100 of cyan, 100 * 1024 * 55 >> 18 = 21 takes red from 200 to 221. With a black
// of 100, green and blue fall to the 5 that 100 of their own ink would give, while red at -100 of
// cyan still rises to 254.
TEST(SelectiveColour, WorkedValues) {
    const struct {
        RangeInks inks;
        Rgb in, out;
    } cases[] = {
        {{.reds = {.cyan = 100}}, {200, 100, 50}, {180, 100, 50}},
        {{.reds = {.cyan = 150}}, {200, 100, 50}, {180, 100, 50}},
        {{.reds = {.cyan = -100}}, {200, 100, 50}, {221, 100, 50}},
        {{.yellows = {.yellow = -100}}, {200, 180, 20}, {200, 180, 166}},
        {{.whites = {.cyan = 100}}, {220, 200, 180}, {207, 200, 180}},
        {{.whites = {.cyan = -100}}, {220, 200, 180}, {234, 200, 180}},
        {{.neutrals = {.cyan = 100}}, {128, 128, 128}, {5, 128, 128}},
        {{.neutrals = {.cyan = -100, .black = 100}}, {128, 128, 128}, {254, 5, 5}},
        {{.blacks = {.cyan = 100}}, {60, 40, 20}, {27, 40, 20}},
        {{.blacks = {.cyan = -100}}, {60, 40, 20}, {164, 40, 20}},
    };
    const Owned<SelectiveColour> stage = makeOwned<SelectiveColour>();
    for (const auto& [inks, in, out] : cases) {
        stage->build(inks, SelectiveColour::Form::Adjustment);
        EXPECT_EQ((*stage)(in), out);
    }
}

TEST(HueBands, MatchesItsDefinition) {
    constexpr HsbShift kShifts[] = {{0, 0, 0},      {25, 30, 0},   {-170, 100, 40}, {360, -100, -35},
                                    {60, 99, -100}, {-1, -1, 100}, {0, 1, 0}};
    for (const HsbShift& shift : kShifts) {
        // Lightness for one band, with hard edges, all round the circle.
        HueBands stage;
        stage.build({.master = {shift.hue, shift.saturation, 0},
                     .bands = {{{0, 0, shift.lightness}}},
                     .ranges = {{{0, 0, 359, 359}}}});
        expectSame(stage, [&](Rgb pixel) {
            // The sign flips because the definition counts darkening: a lightness of 40 becomes 40
            // * 1024 / -100 = -409.
            return plain::hsb(pixel, shift.hue, shift.saturation * 1024 / 100, shift.lightness * 1024 / -100);
        });
    }
}

TEST(HueBands, ABandFadesOverItsEdgesAndMayPassThroughRed) {
    HueBands stage;
    // The band fades in from 315 to 345 degrees, is full through red up to 15, and fades out by
    // 45.
    stage.build({.bands = {{{10, -50, 50}}}, .ranges = {{{315, 345, 15, 45}}}});
    const Rgb red{255, 0, 0}, orange{255, 130, 0}, rose{255, 0, 128}, green{0, 255, 0};  // 0, 30, 330 and 120 degrees
    EXPECT_EQ(stage(red), plain::hsb(red, 10, -512, -512));
    // 30 degrees is halfway between 15 and 45, so half the shift is left: a turn of 5 and -256 in
    // place of 10 and -512.
    EXPECT_EQ(stage(orange), plain::hsb(orange, 5, -256, -256));
    EXPECT_EQ(stage(rose), plain::hsb(rose, 5, -256, -256));
    // Outside the band the shift is nothing, yet the stage still takes 255 down to 254, so the
    // comparison is with the definition and not with green itself.
    EXPECT_EQ(stage(green), plain::hsb(green, 0, 0, 0));

    stage.build({.bands = {{{0, 20, 0}}}, .ranges = {{{315, 345, 15, 45}}}});
    // The hue is 31, inside the fading edge, but the full 20 * 1024 / 100 = 204 is expected.
    EXPECT_EQ(stage({200, 152, 100}), plain::hsb({200, 152, 100}, 0, 204, 0)) << "more saturation does not fade";
}

TEST(HueBands, MasterLightnessRunsFromBlackToAlmostWhite) {
    // The first step of the stage makes 255 * 255 >> 8 = 254, and raising the lightness cannot win
    // that level back. INT32_MIN must act as -100 does.
    for (const auto& [percent, level] : {std::pair{0, 254}, {100, 254}, {-50, 127}, {-100, 0}, {INT32_MIN, 0}}) {
        HueBands stage;
        stage.build({.master = {.lightness = percent}});
        EXPECT_EQ(stage(grey(255)), grey(level));
    }
}

TEST(HueTurn, MatchesItsDefinition) {
    for (const int degrees : {0, 5, 10, 180, 350}) {
        expectSame(HueTurn{degrees}, [&](Rgb pixel) { return plain::hueTurn(pixel, degrees); });
    }
}

TEST(Saturation, ARunGivesWhatItsPixelsDo) {
    for (const int amount : {1, 276, 960}) {
        expectSame(SaturationPush{amount}, [=](Rgb pixel) { return pushSaturation(pixel, amount); });
    }
    for (const int degrees : {-359, -7, 3, 180}) {
        expectSame(ExactHueTurn{degrees}, [=](Rgb pixel) { return turnHueExactly(pixel, degrees); });
    }
    // Spreads the amounts over -1024 to 960 with large jumps between neighbouring hues, so a run
    // that used a neighbour's amount would show.
    const auto anyAmount = [](int hue) { return hue * 331 % 1985 - 1024; };
    expectSame([&](PixelRun& run) { AmountByHue(anyAmount).saturate(run); },
               [&](Rgb pixel) { return changeSaturation(pixel, anyAmount(hueInDegrees(pixel))); });
    expectSame([](PixelRun& run) { AmountByHue([](int hue) { return 2 * hue; }).darken(run); },
               [](Rgb pixel) { return pixel - ((pixel - grey(smallest(pixel))) * 2 * hueInDegrees(pixel) >> 10); });
    // Every third hue is left alone, where turning by 0 degrees may move a level.
    const auto anyTurn = [](int hue) { return hue % 3 == 0 ? 0 : hue * 137 % 719 - 359; };
    expectSame([&](PixelRun& run) { AmountByHue(anyTurn).turn(run); },
               [&](Rgb pixel) {
                   const int degrees = anyTurn(hueInDegrees(pixel));
                   // A turn of 0 has to skip the pixel entirely, since the exact turn by 0 degrees
                   // need not return it unchanged.
                   return degrees == 0 ? pixel : turnHueExactly(pixel, degrees);
               });
}

TEST(ChannelMixer, LosesALevelAtFullWeight) {
    EXPECT_EQ(ChannelMixer({{100, 0, 0}, {0, 100, 0}, {0, 0, 100}})({255, 128, 0}), (Rgb{254, 127, 0}));
    // The first three entries are the shares of red, green and blue in each output, and the last
    // is a constant. Shares of 30, 59 and 11 add up to 100 but give 253, one level less than a
    // single full weight. The negative share ends at 0.
    EXPECT_EQ(ChannelMixer({{30, -50, 0}, {59, 0, 0}, {11, 0, 0}, {0, 0, 100}})(grey(255)), (Rgb{253, 0, 254}));
}

TEST(KeepLuma, GivesUpSaturationAtTheEnds) {
    // All three channels move by -112, so the differences of 14 and 32 between them are kept.
    EXPECT_EQ(keepLuma(grey(100), {225, 211, 179}), (Rgb{113, 99, 67}));
    // Near white there is no room to shift, so the differences shrink until the colour fits.
    EXPECT_EQ(keepLuma(grey(255), {255, 0, 0}), (Rgb{255, 253, 253}));
    EXPECT_EQ(keepLuma(grey(240), {240, 240, 5}), (Rgb{255, 255, 114}));
    EXPECT_EQ(keepLuma(grey(0), {10, 200, 90}), grey(0));
    EXPECT_EQ(keepLuma({200, 40, 90}, grey(7)), grey(luma151({200, 40, 90})));
    EXPECT_EQ(tintByLuma({225, 211, 179})[255], (Rgb{255, 253, 249}));
}

TEST(KeepLuma, ARunGivesWhatItsPixelsDo) {
    const auto colourFor = [](Rgb pixel) { return Rgb{pixel.b, 255 - pixel.r, pixel.g}; };
    const auto inRuns = [&](PixelRun& run) {
        // The colours go into a copy, because keepLuma still needs the run's own pixels for their
        // luma.
        PixelRun colours = run;
        colours.apply(colourFor);
        keepLuma(run, colours);
    };
    expectSame(inRuns, [&](Rgb pixel) { return keepLuma(pixel, colourFor(pixel)); });

    // In double precision, and in whole tenths with weights of floats and doubles. At {0, 3, 4} the usual weights add
    // up to just under 2 in double precision, and give 3.
    for (const BlackAndWhiteMixer& mixer :
         {BlackAndWhiteMixer{0.4, 0.6, -0.4, 1.6, 0.2, 0.8}, BlackAndWhiteMixer{0.4f, 0.6f, 0.4f, 0.6f, 0.2f, 0.8f},
          BlackAndWhiteMixer{0.2f, 0.8, 1.0, 0.0, 0.4, 0.6f}, BlackAndWhiteMixer{0.4, 0.6, 0.4, 0.6, 0.2, 0.8}}) {
        expectSame(mixer, [&](Rgb pixel) { return grey(mixer.greyOf(pixel)); });
        // A run of one must round just as the single pixel does.
        EXPECT_EQ(asRunOfOne({0, 3, 4}, mixer), mixer(Rgb{0, 3, 4}));
    }
}

TEST(BlackAndWhite, WeighsEachHueAndRoundsAHalfDown) {
    EXPECT_EQ(ApplyBlackAndWhite(0.4, 0, 0, 0, 0, 0, 255, 0, 0), 102);
    EXPECT_EQ(ApplyBlackAndWhite(0, 0.5, 0, 0, 0, 0, 255, 255, 0), 127);
    // The lowest level, 10, is taken whole; the middle one adds (50 - 10) * 0.5 = 20 and the
    // highest (210 - 50) * 0.25 = 40, which makes 70. The weights of 9 belong to hues that this
    // pixel lacks and would swamp the result if they were used.
    EXPECT_EQ(ApplyBlackAndWhite(9, 9, 0.25, 0.5, 9, 9, 10, 210, 50), 70);
    // Here the sum is 10 + 20 - 320, which is limited to 0.
    EXPECT_EQ(ApplyBlackAndWhite(9, 9, 9, 9, -2, 0.5, 50, 10, 210), 0);

    uint8_t red = 128, green = 128, blue = 128;
    // With all weights 0 the grey is the lowest level, 128. The tint then keeps its differences of
    // 2 and 5 around it.
    ApplyBlackAndWhiteWithTint(0, 0, 0, 0, 0, 0, &red, &green, &blue, 68, 66, 61);
    EXPECT_EQ((Rgb{red, green, blue}), (Rgb{130, 128, 123}));
}

TEST(Noise, FollowsItsSequence) {
    uint32_t state = 300;
    for (const int expected : {-24, -18, 0, 22, 15}) {
        // The state is passed on from call to call, so the values hold only in this order. The 15
        // does not bound the grain: -24 and 22 lie outside it.
        EXPECT_EQ(nextGrain(state, 15), expected);
    }
}

TEST(Reciprocals, DivideExactlyUpToTheirLimits) {
    for (int divisor = 1; divisor <= 1025; ++divisor) {
        // The largest multiple of the divisor up to 1 << 20; for 3 it is 1048575. An inexact
        // reciprocal is likeliest to slip at a multiple or just below one, and most of all at the
        // large end.
        const int lastMultiple = (1 << 20) / divisor * divisor;
        for (const int value : {divisor - 1, divisor, lastMultiple - 1, lastMultiple, 1 << 20}) {
            ASSERT_EQ(divideSmallSigned(-value, divisor), -value / divisor);
        }
    }
}

}  // namespace
}  // namespace ozve::test
