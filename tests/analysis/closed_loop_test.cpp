// A measurement, fed to its effect, mends what it measured.
#include <ozve/analysis.h>
#include <ozve/effects/point.h>
#include <ozve/effects/retouch.h>

#include <random>

#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

Picture pictureOf(const std::function<Rgb(int x, int y)>& colourAt) {
    Picture picture = blankPicture(MPF_RGB24, 128, 96);
    picture.paint([&](int x, int y) {
        const Rgb colour = colourAt(x, y);
        return Picture::Samples{colour.r, colour.g, colour.b};
    });
    return picture;
}

// A ramp, with noise of up to `amplitude` either way.
Picture noisyRamp(int amplitude) {
    // The generator starts from its default seed, so the noise is the same in every run.
    std::minstd_rand random;
    // An amplitude of 2 takes the remainder by 5, from 0 to 4, and shifts it to -2 to 2. An
    // amplitude of 0 gives no noise.
    const auto noise = [&] { return int(random() % (2 * amplitude + 1)) - amplitude; };
    return pictureOf([&](int x, int) { return grey(70 + x / 2) + Rgb{noise(), noise(), noise()}; });
}

// The ramp does not change down a column, so all of this is noise.
int roughness(const Picture& picture) {
    int sum = 0;
    // Stops before the last of the 96 rows, as each pixel is compared with the one below it.
    for (int i = 0; i < 128 * 95; ++i) {
        sum += std::abs(pixelAt(picture, i % 128, i / 128).g - pixelAt(picture, i % 128, i / 128 + 1).g);
    }
    return sum;
}

TEST(ClosedLoop, LevelsStretchADullPicture) {
    const Picture dull = pictureOf([](int x, int) { return grey(100 + x / 2); });
    for (const EffectId id : {ZVE_EFFECT_ChannelGainOffsetLut, ZVE_EFFECT_ChannelGainOffsetLut2}) {
        uint32_t histogram[ZVE_EFFECT_HISTOGRAM_ENTRIES]{};
        // Cleared first, because the formula writes only the gains and offsets that it sets.
        ChannelGainOffsetLutParams levels{};
        ASSERT_EQ(ZVE_GetHistogram(&dull.bitmap(), id, histogram), ZVE_OK);
        // The formula must be given the same effect as the histogram, since the layout of the
        // counts depends on it.
        ASSERT_EQ(ZVE_GetAutoProcessFormula(reinterpret_cast<const int32_t*>(histogram), id, &levels), ZVE_OK);
        const Picture result = rendered(id, levels, dull);
        EXPECT_LE(largest(pixelAt(result, 0, 0)), 4);
        EXPECT_GE(smallest(pixelAt(result, 127, 0)), 251);
        // The ramp runs from 100 to 163, so the 132 at this place should become about 32 * 255 /
        // 63 = 129.
        EXPECT_NEAR(pixelAt(result, 64, 0).g, 129, 4);
    }
}

TEST(ClosedLoop, WhiteBalanceReducesACast) {
    const Picture warm = pictureOf([](int x, int) { return Rgb{110, 100, 85} * (80 + x) / 128; });
    WhiteBalanceParams light{.preset = ZVE_LIGHT_MEASURED};
    ASSERT_EQ(ZVE_GetAutoWBPara(&warm.bitmap(), &light.temperature, &light.tint), ZVE_OK);
    const Rgb before = pixelAt(warm, 90, 40), after = pixelAt(rendered(ZVE_EFFECT_WhiteBalance, light, warm), 90, 40);
    // At this place the colour is about (146, 133, 113), a spread of some 33 between its channels,
    // and less than half of that may remain.
    EXPECT_LT(2 * (largest(after) - smallest(after)), largest(before) - smallest(before)) << after;
}

TEST(ClosedLoop, TheNoiseEstimateRisesWithTheNoiseAndTunesTheEffect) {
    // Starts at zero, so even the picture without noise must give a strength above 0. Each later
    // amplitude must then exceed the one before.
    DenoiseStrengths last{};
    for (const int amplitude : {0, 1, 2}) {
        const Picture noisy = noisyRamp(amplitude);
        const EffectInstance instance(ZVE_EFFECT_Denoise, DenoiseParams{}, noisy);
        DenoiseStrengths found{};
        ASSERT_EQ(DenoiseAnalyse(instance.handle(), &noisy.bitmap(), &found), ZVE_OK);
        EXPECT_GT(found.strength[1], last.strength[1]) << amplitude;
        last = found;

        // Zero strengths here leave those of the analysis in force, as the comparison below shows,
        // so the analysis has to come first.
        ASSERT_EQ(DenoiseUpdate(instance.handle(), 0, 0, 0, found.level), ZVE_OK);
        const Picture result = rendered(instance, noisy);
        const DenoiseParams same{.redStrength = found.strength[0],
                                 .greenStrength = found.strength[1],
                                 .blueStrength = found.strength[2],
                                 .level = found.level};
        EXPECT_TRUE(samePixels(result, rendered(ZVE_EFFECT_Denoise, same, noisy)));
        // The clean ramp has a roughness of 0, so for it the effect must not add any. For the
        // others at least three quarters must go.
        EXPECT_LE(4 * roughness(result), roughness(noisy)) << amplitude;
    }
}

TEST(DenoiseCalls, RefuseANullHandleAndAnotherEffect) {
    const Picture picture = noisyRamp(2);
    const EffectInstance other(ZVE_EFFECT_NegativeLut, {}, picture);
    DenoiseStrengths strengths{};
    // The second handle is valid but belongs to an effect without these calls.
    for (const EffectHandle handle : {EffectHandle{}, other.handle()}) {
        EXPECT_EQ(DenoiseAnalyse(handle, &picture.bitmap(), &strengths), ZVE_ERR_INVALID);
        EXPECT_EQ(DenoiseUpdate(handle, 0, 0, 0, 60), ZVE_ERR_INVALID);
    }
    MRect sample{};
    EXPECT_EQ(GetDenoiseRt(nullptr, &picture.bitmap(), &sample), ZVE_ERR_INVALID);
    // Unlike the two calls above, this one accepts the handle of another effect.
    ASSERT_EQ(GetDenoiseRt(other.handle(), &picture.bitmap(), &sample), ZVE_OK);
    EXPECT_EQ(widthOf(sample), 24);
}

}  // namespace
}  // namespace ozve::test
