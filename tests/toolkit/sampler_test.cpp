#include "filters/toolkit/sampler.h"

#include <numeric>

#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

// A 16 x 8 grey texture whose texel is 16 y + x, under a 40 x 20 picture.
class Sampling : public testing::Test {
protected:
    Sampling() {
        std::iota(std::begin(texels), std::end(texels), 0);
        ctx.srcWidth = 40;
        ctx.srcHeight = 20;
    }

    uint8_t texels[128];
    const Texture texture{texels, 16, 8, 16, 1};
    EffectCtx ctx{};
    const Band band{ctx, {10, 5, 30, 15}};
};

TEST_F(Sampling, EachRuleFindsItsTexel) {
    const MRect nothing{16, 8, 16, 8};
    const MRect square = coverCrop(texture, 1, 1);
    const struct {
        Stretch how;
        int column, row;  // under the rectangle's last pixel
    } cases[] = {
        {{}, 11, 5},
        {{.rule = &AxisStretch::inFloats}, 11, 5},
        {{.rule = &AxisStretch::inSteps}, 11, 5},
        {{.overRectangle = true}, 15, 7},
        {{.mirror = {true, false}}, 4, 5},
        {{.overRectangle = true, .mirror = {false, true}}, 15, 0},
        {{.part = &square}, 9, 5},
        {{.part = &nothing}, 15, 7},
    };
    for (const auto& [how, column, row] : cases) {
        Sampler sampler;
        ASSERT_EQ(sampler.stretch(texture, band, how), ZVE_OK);
        EXPECT_EQ(sampler.at(29, 14).rgb, grey(16 * row + column));
        EXPECT_EQ(sampler.under(PixelRun(20, 14, 10))[29].rgb, grey(16 * row + column));
    }
}

TEST_F(Sampling, ACoverCropIsCentredOrAtTheTop) {
    EXPECT_EQ(coverCrop(texture, 100, 200), (MRect{6, 0, 10, 8}));
    EXPECT_EQ(coverCrop(texture, 400, 100), (MRect{0, 2, 16, 6}));
    EXPECT_EQ(coverCrop(texture, 400, 100, Anchor::Top), (MRect{0, 0, 16, 4}));
}

TEST_F(Sampling, BilinearInterpolatesAndHoldsTheLastTexel) {
    BilinearSampler sampler;
    ASSERT_EQ(sampler.map(
                  16, 8, ctx.bounds(), [](int x) { return x / 2.0; }, [](int y) { return y / 2.0; }),
              ZVE_OK);
    EXPECT_EQ(sampler.at(texture, 0, 3, 1), 9);
    EXPECT_EQ(sampler.at(texture, 0, 31, 15), 127);
    EXPECT_EQ(sampler.at(texture, 0, 39, 19), 127);
}

}  // namespace
}  // namespace ozve::test
