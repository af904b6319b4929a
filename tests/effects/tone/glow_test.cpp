/*
 * Checks the glow of three looks by what a narrow white stripe does to its surroundings, and the
 * routines that carry box sums from one row to the next. The stripe test reads pixels just inside
 * and just outside the reach of the box. The other test adds up whole boxes with `boxSum` and uses
 * them both as the starting sums and as the expected ones.
 */
#include <ozve/effects/tone.h>

#include "effects/core/vocabulary/context.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

// Coordinates are clamped, so edge pixels count again for the part of a box that lies outside.
// `side` has to be odd for the box to have that width: 7 gives 3 + 1 + 3. Sums outgrow a byte, up
// to 15 * 15 * 255 = 57375 here.
Rgb boxSum(const Picture& picture, int width, int height, int x, int y, int side) {
    Rgb sum{};
    for (int row = y - side / 2; row <= y + side / 2; ++row) {
        for (int column = x - side / 2; column <= x + side / 2; ++column) {
            sum = sum + pixelAt(picture, std::clamp(column, 0, width - 1), std::clamp(row, 0, height - 1));
        }
    }
    return sum;
}

TEST(ToneGlows, ABrightStripeStandsOutAndDarkensItsBoxAlone) {
    constexpr int kSide = 151, kMiddle = kSide / 2, kHalfStripe = 1;
    const std::pair<EffectId, int> glows[] = {
        {ZVE_EFFECT_ClassicalNostalgia, 60}, {ZVE_EFFECT_NostalgicFresh, 7}, {ZVE_EFFECT_CoolTime, 3}};
    // A white stripe from top to bottom.
    Picture source = flatPicture(MPF_RGB24, kSide, 3, grey(128));
    for (int y = 0; y < 3; ++y) {
        for (int x = kMiddle - kHalfStripe; x <= kMiddle + kHalfStripe; ++x) {
            source.set(x, y, {255, 255, 255});
        }
    }
    for (const auto& [id, radius] : glows) {
        const Picture result = rendered(id, {}, source);
        const Rgb flat = effectOn(id, {}, grey(128));
        EXPECT_GE(pixelAt(result, kMiddle, 1).b, effectOn(id, {}, grey(255)).b) << id;
        // With a radius of 60 this is column 134, whose box begins at column 74 and so holds the
        // whole stripe, 74 to 76. The column read next, 137, has a box from 77 on and must look as
        // if there were no stripe.
        EXPECT_LT(pixelAt(result, kMiddle + radius - kHalfStripe, 1).g, flat.g) << id;
        EXPECT_EQ(pixelAt(result, kMiddle + kHalfStripe + radius + 1, 1), flat) << id;
    }
}

TEST(ToneGlows, BoxSumsMoveDownOneRow) {
    // Row 7 of 16 lets the largest box, 15 rows high, move from rows 0 to 14 to rows 1 to 15
    // without leaving the picture. Sideways it does overhang the 9 columns.
    constexpr int kWidth = 9, kHeight = 16, kRow = 7;
    constexpr MRect kRect{2, 0, 8, kHeight};
    for (const auto& [format, update] :
         {std::pair{MPF_RGB24, &UpdateRgbBoxSums24}, std::pair{MPF_RGBA32, &UpdateRgbBoxSums32}}) {
        Picture picture = testPicture(format, kWidth, kHeight);
        const EffectInstance instance(ZVE_EFFECT_CoolTime, {}, picture);
        std::vector<uint8_t*> rows;
        for (int y = 0; y < kHeight; ++y) {
            rows.push_back(picture.bitmap().plane[0] + y * picture.bitmap().pitch[0]);
        }
        const PlaneRows source{{rows.data()}};
        for (const int side : {1, 7, 15}) {
            const auto sumsAt = [&](int y) {
                // Three runs of `kWidth` sums, one per channel, indexed by the picture's column.
                // Columns outside the rectangle stay 0, so an update that writes there fails the
                // comparison.
                std::vector<uint32_t> sums(3 * kWidth);
                for (int x = kRect.left; x < kRect.right; ++x) {
                    const Rgb sum = boxSum(picture, kWidth, kHeight, x, y, side);
                    sums[x] = sum.r;
                    sums[kWidth + x] = sum.g;
                    sums[2 * kWidth + x] = sum.b;
                }
                return sums;
            };
            std::vector<uint32_t> sums = sumsAt(kRow);
            ASSERT_EQ(update(*instance.handle(), &kRect, sums.data(), &source, kRow, side), ZVE_OK);
            EXPECT_EQ(sums, sumsAt(kRow + 1)) << side;
            // An even side has no middle pixel and is refused.
            EXPECT_EQ(update(*instance.handle(), &kRect, sums.data(), &source, kRow, side + 1), ZVE_ERR_INVALID);
        }
    }
}

}  // namespace
}  // namespace ozve::test
