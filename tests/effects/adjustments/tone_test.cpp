/*
 * Checks the effects that remap tones: levels, curves, brightness and contrast, exposure, the
 * tonal zones and the darkened corners. Several of them also hand the host the tables they build,
 * through pointers in their parameters. FourCurves owns such tables and starts from settings that
 * change nothing, so that each of its tests alters only what it is about. The others compare
 * single colours, or pixels of a ramp or a flat picture, with recorded values.
 */
#include <ozve/effects/adjustments.h>

#include <cmath>

#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

using Table = std::array<uint8_t, 256>;

ZVEResult creating(EffectId id, const ParamBlock& params) {
    return EffectInstance(id, params, blankPicture(MPF_RGB24, 2, 2)).created();
}

// The parameter blocks point into the tables of the same fixture. GoogleTest builds a new fixture
// for each test, so tables start at zero and changes do not carry over.
class FourCurves : public testing::Test {
protected:
    static constexpr LevelsChannel kStraight{0, 255, 0, 255, {}, 1};
    static constexpr uint8_t kEnds[] = {0, 255};

    Table master{}, red{}, green{}, blue{};
    LevelsParams levels{{kStraight, kStraight, kStraight, kStraight},
                        {master.data(), red.data(), green.data(), blue.data()}};
    CurveParams curves{2,     kEnds, kEnds,         2,          kEnds,        kEnds,      2, kEnds, kEnds, 2,
                       kEnds, kEnds, master.data(), red.data(), green.data(), blue.data()};
};

TEST_F(FourCurves, LevelsRunEachChannelAndThenTheComposite) {
    // The composite has its outputs swapped and so inverts. Red 150 maps to 60 between 10 and 110,
    // and then to 195. Blue 4 with a gamma of 6 becomes 127, and then 128.
    levels.channel[0] = {0, 255, 255, 0, {}, 1};
    levels.channel[1] = {100, 200, 10, 110, {}, 1};
    levels.channel[3].gamma = 1000;  // as 6
    EXPECT_EQ(effectOn(ZVE_EFFECT_Levels, levels, {150, 0, 4}), (Rgb{195, 255, 128}));
    // The host's tables hold each channel's own curve, before the composite: blue[4] is 127, not
    // the 128 that the pixel ends with.
    EXPECT_EQ(red[99], 10);
    EXPECT_EQ(red[200], 110);
    EXPECT_EQ(blue[4], 127);
    EXPECT_EQ(master[0], 255);
}

TEST_F(FourCurves, CurvesPassThroughTheirPoints) {
    static constexpr uint8_t kMasterX[] = {0, 90, 255}, kMasterY[] = {0, 150, 255};
    // Two points share x = 100, which is allowed, and the later one counts: red 100 goes to 90,
    // which the master curve takes to 150.
    static constexpr uint8_t kRedX[] = {30, 100, 100, 240}, kRedY[] = {0, 7, 90, 255};
    curves.masterCount = 3, curves.masterX = kMasterX, curves.masterY = kMasterY;
    curves.redCount = 4, curves.redX = kRedX, curves.redY = kRedY;
    EXPECT_EQ(effectOn(ZVE_EFFECT_Curve, curves, {100, 90, 255}), (Rgb{150, 150, 255}));
    EXPECT_EQ(red[30], 0);
    EXPECT_EQ(red[240], 255);
    EXPECT_EQ(green[77], 77);
}

TEST_F(FourCurves, BadParametersAreRefusedWithTheHostsTablesUntouched) {
    // Static, so that the lambda below can use it without a capture.
    static constexpr uint8_t kFalling[] = {100, 50};
    // Takes the block by value, so the fixture's good settings survive each change.
    const auto changed = [](auto params, auto change) {
        change(params);
        return ParamBlock(params);
    };
    // A black point of 254 is too close to the white point of 255.
    for (const ParamBlock& params : {changed(levels, [](auto& p) { p.channel[3].inBlack = 254; }),
                                     changed(levels, [](auto& p) { p.curveOut[3] = nullptr; })}) {
        EXPECT_EQ(creating(ZVE_EFFECT_Levels, params), ZVE_ERR_INVALID);
    }
    for (const ParamBlock& params :
         {changed(curves, [](auto& p) { p.blueCount = 1; }), changed(curves, [](auto& p) { p.greenX = kFalling; }),
          changed(curves, [](auto& p) { p.redX = nullptr; }), changed(curves, [](auto& p) { p.blueY = nullptr; }),
          changed(curves, [](auto& p) { p.blueOut = nullptr; })}) {
        EXPECT_EQ(creating(ZVE_EFFECT_Curve, params), ZVE_ERR_INVALID);
    }
    // None of the faults lies in the master channel, so a creation that filled tables before
    // checking the rest would show here.
    EXPECT_EQ(master, Table{});
}

TEST(BrightnessContrast, KnownValues) {
    // Contrast pushes levels away from 128, which stays put. Brightness, in the next check, keeps
    // 0 and 255 and bends what lies between.
    EXPECT_EQ(effectOn(ZVE_EFFECT_newBrightnessContrast, newBrightnessContrastParams{0, 100}, {64, 128, 192}),
              (Rgb{39, 128, 216}));
    EXPECT_EQ(effectOn(ZVE_EFFECT_newBrightnessContrast, newBrightnessContrastParams{-50, 0}, {0, 128, 255}),
              (Rgb{0, 94, 255}));
}

TEST(Exposure, KnownValues) {
    const auto exposed = [](double stops, Rgb pixel) {
        return effectOn(ZVE_EFFECT_exposure, exposureParams{stops}, pixel);
    };
    // Zero stops is not quite the identity: green drops from 100 to 96.
    EXPECT_EQ(exposed(0, {200, 100, 50}), (Rgb{200, 96, 50}));
    EXPECT_EQ(exposed(0, {255, 0, 0}), (Rgb{255, 0, 0}));
    EXPECT_EQ(exposed(1, {200, 100, 50}), (Rgb{238, 123, 71}));
    EXPECT_EQ(exposed(1, grey(128)), grey(179));
    EXPECT_EQ(exposed(1, {128, 120, 115}), grey(179)) << "a pale midtone loses all of its colour";
    EXPECT_EQ(exposed(-1, {255, 128, 0}), (Rgb{232, 83, 0}));
    // Infinity is limited to a finite number of stops and gives what 5 does. NaN compares false
    // with everything, so it has no place in a range and is refused.
    EXPECT_EQ(exposed(INFINITY, {30, 10, 5}), exposed(5, {30, 10, 5}));
    EXPECT_EQ(creating(ZVE_EFFECT_exposure, exposureParams{NAN}), ZVE_ERR_INVALID);
}

TEST(TonalZones, KnownValues) {
    // Highlight moves only the two lightest of these levels and shadow only the two darkest, while
    // bright and dark together move all five.
    constexpr int kLevels[] = {32, 64, 128, 192, 224};
    const struct {
        HighlightBrightDarkShadowParams params;
        int expected[5];
    } cases[] = {
        {{}, {32, 64, 128, 192, 224}},
        {{.highlight = 60}, {32, 64, 128, 212, 245}},
        {{.highlight = -60}, {32, 64, 128, 174, 207}},
        {{.shadow = 60}, {46, 79, 128, 192, 224}},
        {{.shadow = -60}, {10, 48, 128, 192, 224}},
        {{.bright = 50, .dark = 50}, {45, 91, 184, 239, 252}},
        {{.bright = -50, .dark = -90}, {1, 6, 55, 151, 204}},
        {{.bright = -50, .dark = 50}, {44, 79, 130, 177, 211}},
        {{.bright = 50, .dark = -50}, {8, 34, 131, 229, 251}},
    };
    for (const auto& [params, expected] : cases) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(effectOn(ZVE_EFFECT_HighlightBrightDarkShadow, params, grey(kLevels[i])), grey(expected[i]));
        }
    }
}

TEST(TonalZones, TheHostGetsTheLimitedCurveSmoothed) {
    Picture ramp = blankPicture(MPF_RGB24, 256, 1);
    // Each pixel's level equals its column, so the rendered row is the curve itself, to be read by
    // level.
    ramp.paint([](int x, int) { return Picture::Samples{x, x, x}; });
    const Picture curve =
        rendered(ZVE_EFFECT_HighlightBrightDarkShadow, HighlightBrightDarkShadowParams{100, -100, 100, -100}, ramp);

    Table shown{};
    // Every setting lies beyond its limit and must act as the 100 or -100 used for the ramp. The
    // table is filled on creation, without a render.
    const HighlightBrightDarkShadowParams beyond{150, -200, INT32_MAX, INT32_MIN, {}, shown.data()};
    ASSERT_EQ(creating(ZVE_EFFECT_HighlightBrightDarkShadow, beyond), ZVE_OK);
    for (int x = 0; x < 256; ++x) {
        // Levels 0, 1, 254 and 255 lack two neighbours on one side and stay unsmoothed. Level 10
        // is the mean of 8 to 12, rounded down.
        const int reach = x < 2 || x > 253 ? 0 : 2;
        int sum = 0;
        for (int i = x - reach; i <= x + reach; ++i) {
            sum += curve.at(i, 0)[0];
        }
        EXPECT_EQ(shown[x], sum / (2 * reach + 1)) << x;
    }
}

TEST(DarkCorner, KnownValues) {
    const Picture source = flatPicture(MPF_RGB24, 200, 100, grey(128));
    const auto levelAt = [&](DarkCornerOptimizedParams params, int x, int y) {
        return pixelAt(rendered(ZVE_EFFECT_DarkCornerOptimized, params, source), x, y).g;
    };
    EXPECT_EQ(levelAt({-100}, 0, 0), 0);
    EXPECT_EQ(levelAt({-50}, 0, 0), 61);
    EXPECT_EQ(levelAt({100}, 0, 0), 225);
    // Halfway between corner and middle, grey 128 loses 33 levels, where the corner loses all.
    EXPECT_EQ(levelAt({-100}, 50, 25), 95);
    EXPECT_EQ(levelAt({0}, 0, 0), 128);
    // The centre is now (0, 1), the very pixel that is read, so it is not darkened.
    EXPECT_EQ(levelAt({-100, 0, 1}, 0, 1), 128) << "only two zeros stand for the middle";
    // The fourth number widens the untouched middle. At 100 it reaches 77 columns left of column
    // 100, and column 22 is the first to darken.
    EXPECT_EQ(levelAt({-100, 0, 0, 100}, 23, 50), 128);
    EXPECT_LT(levelAt({-100, 0, 0, 100}, 22, 50), 128);
}

}  // namespace
}  // namespace ozve::test
