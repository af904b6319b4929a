/*
 * Checks the blend formulas and the filter helpers around them against fixed values. The last two
 * tests create a ColorBalance instance only for its context, then call filter functions directly
 * on small byte arrays through PlaneRows.
 */
#include "filters/toolkit/blends.h"

#include <ozve/effects/adjustments.h>
#include <ozve/effects/toolkit.h>

#include "effects/core/vocabulary/context.h"
#include "filters/toolkit/layers.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

TEST(Blends, TheQuickDivisionsAreExact) {
    // Covers each 16-bit value, and so the largest product of two bytes, 255 * 255 = 65025.
    // over100 is held to exactness only up to 43690.
    for (int value = 0; value <= 65535; ++value) {
        ASSERT_EQ(over255(value), value / 255);
        ASSERT_TRUE(value > 43690 || over100(value) == value / 100) << value;
    }
}

TEST(Blends, WorkedValues) {
    // Pins the rounding of each formula. Exact division by 255 would make screenPixel(0, 0) 0 and
    // Multiply(255, 255) 255, where 1 and 254 are expected, and for 200 and 100 softPixel gives
    // 133 but softLightInteger 134. lighten and darken share a case: 9 * 10 + 3 = 93. In
    // normalPixel an opacity of 2 must end at 255, though 100 + 100 * 2 is 300, and NAN must give
    // 0.
    const std::pair<uint32_t, uint32_t> cases[] = {
        {screenPixel(0, 0), 1},
        {screenPixel(255, 9), 255},
        {overlayPixel(200, 127), 199},
        {overlayPixel(200, 128), 201},
        {Multiply(255, 255), 254},
        {lighten(3, 9) * 10 + darken(3, 9), 93},
        {softPixel(0, 128), 64},
        {softPixel(255, 64), 127},
        {softPixel(127, 64), 63},
        {softPixel(200, 100), 133},
        {softPixel(50, 200), 173},
        {softPixel(15, 34), 7},
        {softLightDouble(15, 34), 8},
        {softLightInteger(200, 100), 134},
        {softLightInteger(50, 200), 174},
        {softLight256(50, 200), 173},
        {normalPixel(0, 200, 255, 0.15f), 170},
        {normalPixel(200, 100, 128, 1), 150},
        {normalPixel(200, 100, 255, 2), 255},
        {normalPixel(200, 100, 255, NAN), 0},
        {softPixel4(255, 64, 255, 0.5f), 95},
        {screenPixel4(128, 100, 255, 0.5f), 139},
        {overlayPixel4(200, 64, 255, 0.25f), 73},
        {multiplyPixel(100, 200, 255, 1), 78},
        {Screen(128, 100, 0.5f), 139},
        {alphaPixel(200, 64, 0.25f), 73},
        {overlayPixelWithOpaqueness(200, 64, 0.25f), 91},
        {linearReducePixel(255, 200, 0.2f), 251},
        {linearReducePixel(255, 250, 0.2f), 255},
        {MergeWithAlpha(100, 200, 0.5f), 158},
        {strengthMix(255, 0, 100), 254},
        {percentMixRounded(0, 255, 50), 128},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.first, c.second) << "case " << &c - cases;
    }
}

TEST(Blends, ACornerValueInterpolatesExtrapolatesAndSurvivesNoExtent) {
    const int32_t range[] = {2, 4}, point[] = {2, 2};
    // In turn: halfway between 0 and 255 is 127.5, cut to 127; the far end of the second axis
    // alone gives the third value, 30; 10 + 190 * 3.5 = 675 is held to 255; and a first axis of no
    // extent leaves the midpoint of 10 and 30.
    EXPECT_EQ(BilinearCornerValue(range, range, 0, 255, 0, 255, 3, 3), 127);
    EXPECT_EQ(BilinearCornerValue(range, range, 10, 20, 30, 40, 2, 4), 30);
    EXPECT_EQ(BilinearCornerValue(range, range, 10, 200, 30, 40, 9, 2), 255);
    EXPECT_EQ(BilinearCornerValue(point, range, 10, 20, 30, 40, 2, 3), 20);
}

TEST(GradientMap, EitherFormGivesEachGreyItsColour) {
    // The three tables differ at level 0 (255, 0 and 170), so swapped channels show, and level / 3
    // + 170 tops out at 255, within a byte.
    const ChannelTables gradient{tabulate([](int level) { return 255 - level; }), kIdentity,
                                 tabulate([](int level) { return level / 3 + 170; })};
    PackedGradient packed;
    packed.pack(gradient);
    PixelRun run(0, 0, 256), again(0, 0, 256);
    for (int level = 0; level < 256; ++level) {
        run.set(level, grey(level));
        again.set(level, grey(level));
    }
    colourGreys(run, gradient);
    colourGreys(again, packed);
    for (int level = 0; level < 256; ++level) {
        EXPECT_EQ(run.at(level), gradient[level]) << level;
        EXPECT_EQ(again.at(level), gradient[level]) << level;
    }
}

TEST(IntensityMix, FadesTheColoursAndLeavesTheFourthByte) {
    const EffectInstance instance(ZVE_EFFECT_ColorBalance, {}, blankPicture(MPF_BGRA32, 2, 1));
    EffectCtx* ctx = instance.handle()[0];
    ctx->filterParams.intensity = 50;
    uint8_t look[] = {200, 0, 9, 1, 200, 0, 9, 1}, source[] = {100, 255, 9, 77, 100, 255, 9, 77};
    uint8_t *lookRow = look, *sourceRow = source;
    const PlaneRows dst{{&lookRow}}, src{{&sourceRow}};
    // Covers the second pixel alone. At 50 percent, 200 and 100 give 150, 0 and 255 give 127.5,
    // rounded to 128, and the fourth byte stays the look's 1, not the source's 77.
    const MRect rect{1, 0, 2, 1};
    ApplyIntensityOfFilteredImage(ctx, &rect, &dst, &src);
    EXPECT_EQ(std::vector<int>(look, look + 8), (std::vector{200, 0, 9, 1, 150, 128, 9, 1}));
}

TEST(Filters, CalledDirectlyCheckTheirArguments) {
    const EffectInstance instance(ZVE_EFFECT_ColorBalance, {}, blankPicture(MPF_RGB24, 1, 1));
    EffectCtx* ctx = instance.handle()[0];
    uint8_t pixel[3]{};
    uint8_t* row = pixel;
    const PlaneRows rows{{&row}};
    // The first lies outside the 1 by 1 picture but has no width, so it must be accepted; the
    // second is one pixel too wide and must be refused.
    const MRect empty{5, 5, 5, 9}, outside{0, 0, 2, 1};
    EXPECT_EQ(ColorBalance_RGB(ctx, nullptr, &rows, &rows), ZVE_OK);
    EXPECT_EQ(ColorBalance_RGB(ctx, &empty, &rows, &rows), ZVE_OK);
    EXPECT_EQ(ColorBalance_RGB(ctx, &outside, &rows, &rows), ZVE_ERR_INVALID);
    EXPECT_EQ(ColorBalance_RGB(ctx, nullptr, nullptr, &rows), ZVE_ERR_INVALID);
    EXPECT_EQ(ColorBalance_RGB(nullptr, nullptr, &rows, &rows), ZVE_ERR_INVALID);
    EXPECT_EQ(SelectiveColor_RGB(ctx, nullptr, &rows, &rows), ZVE_ERR_INVALID) << "another effect's context";
}

}  // namespace
}  // namespace ozve::test
