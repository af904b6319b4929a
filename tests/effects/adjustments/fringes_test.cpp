/*
 * Runs the two fringe removers on a synthetic edge, a dark and a light field with one coloured
 * column between them. The first two tests read back a single pixel of that column through
 * onFringe. The last one gives both effects a mask and checks where it takes hold and which masks
 * are refused.
 */
#include <ozve/effects/adjustments.h>

#include "image/rect.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

constexpr int kWidth = 100, kHeight = 15, kEdge = 50;
// Dark and light have the same offsets from green, 10 for red and 4 for blue, so only the fringe
// column stands out in those differences.
constexpr Rgb kDark{30, 20, 24}, kLight{210, 200, 204}, kPurple{160, 100, 220};

// Dark, then one column of `fringe`, then light.
Picture fringedEdge(Rgb fringe) {
    Picture picture = blankPicture(MPF_RGB24, kWidth, kHeight);
    picture.paint([=](int x, int) {
        const Rgb colour = x < kEdge ? kDark : x > kEdge ? kLight : fringe;
        return Picture::Samples{colour.r, colour.g, colour.b};
    });
    return picture;
}

Rgb onFringe(EffectId id, const ParamBlock& params, Rgb fringe = kPurple) {
    return pixelAt(rendered(id, params, fringedEdge(fringe)), kEdge, kHeight / 2);
}

TEST(ChromaticAberration, PullsRedAndBlueTowardsGreen) {
    const auto corrected = [](int radius, int amount) {
        return onFringe(ZVE_EFFECT_ChromaticAberration, ChromaticAberrationParams{radius, amount});
    };
    // Red is 60 from green, its neighbours 10 to 60: (10 * 25 + 60 * 0) / 26. Blue: (4 * 58 + 120 * 0) / 59.
    EXPECT_EQ(corrected(2, 100), (Rgb{109, 100, 103}));
    // Half the amount goes half the way: red from 160 towards 109.6 gives 134. Amounts above 100
    // overshoot until the byte clips, negative ones push the other way, and green never moves.
    EXPECT_EQ(corrected(2, 50), (Rgb{134, 100, 161}));
    EXPECT_EQ(corrected(INT32_MAX, INT32_MAX), (Rgb{0, 100, 0}));
    EXPECT_EQ(corrected(2, INT32_MIN), (Rgb{255, 100, 255}));
    EXPECT_EQ(corrected(2, 0), kPurple);
    EXPECT_EQ(corrected(INT32_MIN, 100), kPurple);
}

TEST(RemoveEdge, GreysOnlyEdgesInItsRanges) {
    const auto removed = [](RemoveEdgeParams params, Rgb fringe = kPurple) {
        return onFringe(ZVE_EFFECT_RemoveEdge, params, fringe);
    };
    // The first two numbers bound the purple range and the fifth is its radius; the third, fourth
    // and sixth do the same for green.
    EXPECT_EQ(removed({30, 70, 0, 0, 20, 0}), grey(132));
    EXPECT_EQ(removed({45, INT32_MIN, 0, 0, INT32_MAX, 0}), grey(132)) << "a range is at least ten wide";
    EXPECT_EQ(removed({INT32_MIN, INT32_MAX, 0, 0, 20, 0}), grey(132));
    EXPECT_EQ(removed({INT32_MAX, 0, 0, 100, 20, 20}), kPurple);
    EXPECT_EQ(removed({30, 70, 0, 0, 6, 20}), kPurple) << "its radius is less than a pixel";
    EXPECT_EQ(removed({0, 0, 60, 70, 0, 20}, {0, 255, 0}), grey(149));
    // The colour lies in the range, but without an edge beside it nothing is greyed.
    EXPECT_EQ(effectOn(ZVE_EFFECT_RemoveEdge, RemoveEdgeParams{30, 70, 0, 0, 20, 20}, kPurple), kPurple);
}

TEST(Fringes, TheMaskLiesOverTheRectangleAndMustFitIt) {
    constexpr MRect kRect{45, 6, 55, 9};
    const Picture source = fringedEdge(kPurple);
    Picture mask = blankPicture(MPF_GREY8, widthOf(kRect), heightOf(kRect));
    // The mask counts from the rectangle's corner: (5, 1) in it is (50, 7) in the picture, on the
    // fringe.
    mask.set(kEdge - kRect.left, 1, {1});

    MBitmap bitmap{};
    // Both blocks hold the address of `bitmap`, so what is written there later is what the next
    // instance sees.
    const std::pair<EffectId, ParamBlock> effects[] = {
        {ZVE_EFFECT_ChromaticAberration, ChromaticAberrationParams{2, 100, &bitmap}},
        {ZVE_EFFECT_RemoveEdge, RemoveEdgeParams{30, 70, 0, 0, 20, 0, &bitmap}}};
    for (const auto& [id, params] : effects) {
        Picture result = source;
        const auto renderWith = [&, id = id, &params = params](void (*change)(MBitmap&)) {
            // Starts again from the good mask, so that one change does not carry over into the
            // next check.
            bitmap = mask.bitmap();
            change(bitmap);
            MRect rect = kRect;
            return EffectInstance(id, params, source).render(result, source, rect);
        };
        EXPECT_EQ(renderWith([](MBitmap& b) { --b.height; }), ZVE_ERR_UNSUPPORTED);
        EXPECT_EQ(renderWith([](MBitmap& b) { b.format = MPF_RGB24; }), ZVE_ERR_UNSUPPORTED);
        EXPECT_EQ(renderWith([](MBitmap& b) { b.plane[0] = nullptr; }), ZVE_ERR_UNSUPPORTED);
        // The three refused calls must have left every byte as it was.
        EXPECT_TRUE(sameBytes(result, source));

        ASSERT_EQ(renderWith([](MBitmap&) {}), ZVE_OK);
        for (int y = 0; y < kHeight; ++y) {
            // Row 7 alone may lose its purple.
            EXPECT_EQ(pixelAt(result, kEdge, y) != kPurple, y == kRect.top + 1) << y;
        }
    }
}

}  // namespace
}  // namespace ozve::test
