/*
 * Tests the path from a preview to denoise settings: finding a calm block to sample, measuring
 * noise and spread for each channel, turning these into strengths and a level, and moving
 * strengths along when the level changes. The measurement is compared with a slow, literal version
 * of its formula, plainProfile. The other steps are checked against tables whose rows sit on both
 * sides of each threshold they probe.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/noise.h"
#include "tests/analysis/picture.h"

namespace ozve::analysis {
namespace {

using Words = std::array<int32_t, 4>;

// The search runs on the preview, but the rectangle comes back in pixels of the full image, as
// left, top, right and bottom.
Words sampleOf(const Picture& preview, int imageWidth, int imageHeight) {
    MRect sample{};
    EXPECT_EQ(locateNoiseSample(preview.get(), imageWidth, imageHeight, &sample), ZVE_OK);
    return wordsOf(sample);
}

// Gives all three channels the same noise and spread, so the three strengths must come out equal.
Words strengthsOf(int noise, int spread, DenoiseControl control = {}) {
    return wordsOf(strengthsFor({{noise, noise, noise}, {spread, spread, spread}}, control));
}

TEST(NoiseSample, IsTheCalmestMidToneBlock) {
    const auto paint = [](int x, int y) {
        if (y < 8) return grey(x < 20 ? 24 : 240);  // flat, but too dark and too bright
        if (y >= 24) return Rgb{200, 200, 0};       // flat, but with a clipped channel
        // The calm block varies by 4 levels and its surroundings by 60. The image is 3 times the
        // preview, so columns 20 to 28 and rows 12 to 20 become 60 to 84 and 36 to 60.
        const bool isCalm = x >= 20 && x < 28 && y >= 12 && y < 20;
        return grey(120 + jitter(x, y, 0, isCalm ? 4 : 60));
    };
    for (const MPixelFormat format : kCommonRgbFormats)
        EXPECT_EQ(sampleOf(Picture(format, 48, 40, paint), 144, 120), (Words{60, 36, 84, 60}));
}

TEST(NoiseSample, OfEqualBlocksIsTheLast) {
    // At a scale of 3 the answer is the preview block from (28, 20) to (36, 28), which stops 4
    // pixels short of the right and bottom edges.
    EXPECT_EQ(sampleOf(Picture(MPF_RGB24, 40, 32, flat(grey(100))), 120, 96), (Words{84, 60, 108, 84}));
}

TEST(NoiseSample, FallsBackToTheCornerWithASideThatSuitsTheImage) {
    // Black has no mid tones, so no block qualifies. The widths sit on both sides of each limit at
    // which the side grows. The preview has 50 rows for 5000, so one preview row is 100 image
    // rows, more than any of these sides.
    const std::pair<int, int> cases[] = {{770, 24}, {771, 48}, {1540, 48}, {1541, 64}, {2050, 64}, {2051, 80}};
    for (const auto& [width, side] : cases) {
        const Picture black(MPF_RGB24, width, 50, flat(grey(0)));
        EXPECT_EQ(sampleOf(black, width, 5000), (Words{0, 0, side, 100}));  // no less than one row of the preview
    }
    // The image is smaller than the smallest side of 24, so the sample ends at its edges.
    EXPECT_EQ(sampleOf(Picture(MPF_RGB24, 10, 10, flat(grey(100))), 10, 10), (Words{0, 0, 10, 10}));
}

// The definition, with every kernel written out.
NoiseProfile plainProfile(const Picture& picture, int width, int height) {
    // The first kernel is a Laplacian, which answers to noise; the other two are the Sobel
    // gradients, which answer to edges.
    constexpr int kKernels[3][9] = {
        {-1, -1, -1, -1, 8, -1, -1, -1, -1}, {-1, -2, -1, 0, 0, 0, 1, 2, 1}, {-1, 0, 1, -2, 0, 2, -1, 0, 1}};
    std::vector<Triple> interior;
    Triple laplacians{};
    int flatPixels = 0;
    // The outermost pixels are left out, since a 3 by 3 kernel would reach past the picture there.
    // Callers must pass a picture with an interior and at least one flat pixel, because both
    // counts become divisors.
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            interior.push_back(picture.at(x, y));
            const auto response = [&](int kernel, int c) {
                int sum = 0;
                for (int i = 0; i < 9; ++i)
                    sum += kKernels[kernel][i] * picture.at(x + i % 3 - 1, y + i / 3 - 1)[c];
                return std::abs(sum);
            };
            int gradient = 0;
            for (int c = 0; c < 3; ++c)
                gradient += response(1, c) + response(2, c);
            // An edge would pass for noise in the Laplacian, so pixels with a strong gradient,
            // summed over the three channels, count for the spread only.
            if (gradient >= 60) continue;
            ++flatPixels;
            for (int c = 0; c < 3; ++c)
                laplacians[c] += response(0, c);
        }
    }
    NoiseProfile profile;
    for (int c = 0; c < 3; ++c) {
        float sum = 0;
        for (const Triple& pixel : interior)
            sum += float(pixel[c]);
        // The mean is cut to whole 1024ths before the squares are taken. The results are compared
        // word for word, so the places where fractions are dropped matter.
        const int mean = int(sum / float(interior.size()) * 1024);
        double squares = 0;
        for (const Triple& pixel : interior)
            squares += std::pow(1024 * pixel[c] - mean, 2);
        profile.noise[c] = int(laplacians[c] * 1024 * std::sqrt(M_PI / 2) / (6 * flatPixels));
        profile.spread[c] = int(std::sqrt(squares / double(interior.size())));
    }
    return profile;
}

TEST(Noise, MatchesItsDefinition) {
    const auto paint = [](int x, int y) {
        // The step at x = 11 supplies edge pixels to be skipped. The channels have different
        // amounts of jitter, so mixing them up would show.
        const int level = x < 11 ? 60 + y : 170;
        return Rgb{level + jitter(x, y, 0, 6), level + jitter(x, y, 1, 3), level / 2 + jitter(x, y, 2, 4)};
    };
    for (const MPixelFormat format : kCommonRgbFormats) {
        const Picture picture(format, 21, 15, paint);
        EXPECT_EQ(wordsOf(measureNoise(*picture)), wordsOf(plainProfile(picture, 21, 15))) << std::hex << format;
    }
}

TEST(Noise, StrengthsRiseWithTheNoiseOfTheirChannel) {
    const auto analyse = [](Triple amplitude) {
        // The halves of 80 and 160 keep the spread near 40 levels, far above the noise, while the
        // step between them is too steep to count as flat.
        const Picture picture(MPF_BGR24, 64, 64, [&](int x, int y) {
            const auto channel = [&](int c) { return (x < 32 ? 80 : 160) + jitter(x, y, c, amplitude[c]); };
            return Rgb{channel(0), channel(1), channel(2)};
        });
        DenoiseStrengths strengths{};
        EXPECT_EQ(analyseNoise(picture.get(), {}, &strengths), ZVE_OK);
        return strengths;
    };
    EXPECT_EQ(wordsOf(analyse({0, 0, 0})), (Words{10, 10, 10, 0}));
    const DenoiseStrengths some = analyse({1, 1, 1});
    const DenoiseStrengths more = analyse({2, 2, 2});
    EXPECT_GT(some.strength[1], 10);
    EXPECT_GT(more.strength[1], some.strength[1]);
    EXPECT_GT(more.level, some.level);
    const DenoiseStrengths mixed = analyse({2, 1, 0});
    EXPECT_GT(mixed.strength[0], mixed.strength[1]);
    EXPECT_GT(mixed.strength[1], mixed.strength[2]);
}

TEST(Noise, NoInteriorOrNoFlatPixelHasNone) {
    DenoiseStrengths strengths{};
    ASSERT_EQ(analyseNoise(Picture(MPF_RGB24, 1, 9, dimRoom).get(), {}, &strengths), ZVE_OK);
    EXPECT_EQ(wordsOf(strengths), (Words{10, 10, 10, 0}));
    // Each step of 20 gives a horizontal gradient of 4 * 40 = 160 in each channel, 480 in all, so
    // no pixel is below the limit of 60.
    EXPECT_EQ(measureNoise(*Picture(MPF_RGB24, 9, 9, [](int x, int) { return grey(20 * x); })).noise, Triple{});
}

TEST(Noise, BecomesStrengthsAndALevel) {
    const std::array<int, 4> cases[] = {
        // noise, spread, strength, level
        {899, 9000, 30, 0},   {900, 9000, 30, 1},   {1500, 9000, 40, 17}, {1501, 9000, 40, 53},
        {2599, 9000, 60, 53}, {2600, 9000, 35, 53}, {3000, 9000, 40, 53}, {9000, 20000, 45, 53},
        {100, 4000, 30, 1},   {1000, 4200, 30, 3},  // some detail: at least 910
        {0, 2000, 50, 31},    {2000, 500, 40, 17},  // plain: the difference stands in
        {2600, 2700, 15, 1},  {4600, 0, 45, 100},
    };
    // In the plain rows, noise 2000 and spread 500 differ by 1500 and so get strength 40 and level
    // 17, just as a noise of 1500 does with plenty of detail.
    for (const auto& [noise, spread, strength, level] : cases)
        EXPECT_EQ(strengthsOf(noise, spread), (Words{strength, strength, strength, level})) << noise << ", " << spread;
}

TEST(Noise, TheControlFieldsCanHoldTheLevelDown) {
    const std::pair<DenoiseControl, int> cases[] = {
        {{3000, 1000, 500}, 1}, {{2999, 1000, 999}, 53}, {{2000, 1000, 1000}, 1},
        {{0, 1000, 1200}, 53},  {{3000, 0, 1200}, 53},   {{3000, 1000, 0}, 53},
    };
    // Without a control this noise gets level 53. A zero in any field keeps it there: {3000, 1000,
    // 0} leaves 53, although {3000, 1000, 500} brings it down to 1.
    for (const auto& [control, level] : cases)
        EXPECT_EQ(strengthsOf(3000, 9000, control)[3], level);
}

TEST(Noise, StrengthsFollowTheLevel) {
    // Strengths move with the level one for one, but drop by 28 on the way from 52 to 53, and stay
    // within 10 to 100. From 50 to 60 that is 10 - 28 = -18, so 50 becomes 32 and 20 stops at 10.
    // The last case has a difference that does not fit in 32 bits.
    const auto moved = [](int from, int to) { return wordsOf(withLevel({{20, 50, 95}, from}, to)); };
    EXPECT_EQ(moved(10, 20), (Words{30, 60, 100, 20}));
    EXPECT_EQ(moved(50, 60), (Words{10, 32, 77, 60}));
    EXPECT_EQ(moved(53, 52), (Words{47, 77, 100, 52}));
    EXPECT_EQ(moved(INT32_MIN, INT32_MAX), (Words{100, 100, 100, INT32_MAX}));
}

}  // namespace
}  // namespace ozve::analysis
