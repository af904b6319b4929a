// What the pictures should look like, without regard to how any loop works.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/convert/trial.h"

namespace ozve::convert {
namespace {

constexpr MPPParams kNeon = {.mode = MPP_MODE_NEON, .strategy = MPP_STRATEGY_ALIGNED};

// Reads one pixel of a 16 by 2 image filled with a single colour, so the place it looks at should
// not matter. A missing alpha comes back negative and is raised to 0, which is what the
// three-number colours in the table hold in fourth place.
Colour convertFlat(MPixelFormat from, const Colour& colour, MPixelFormat to, const MPPParams& params) {
    const TestImage src(from, 16, 2);
    src.fill(colour);
    const Colour result = converted(src, from, {to, 16, 2}, params).at(5, 1);
    return {result[0], result[1], result[2], std::max(result[3], 0)};
}

TEST(Colour, KnownValues) {
    struct Case {
        MPixelFormat from;
        Colour colour;
        MPixelFormat to;
        MPPParams params;
        Colour expected;
    };
    constexpr Colour kWhite = {255, 255, 255};
    // White tells the luma formulas apart: by the weights in reference.cpp the plain loops give
    // (219 * 255 + 4096) >> 8 = 234, NEON gives (54 * 255 + 1024) >> 6 = 231 for NV12 and (220 *
    // 255 + 4096) >> 8 = 235 for YUYV. An RGB source ignores brightness and keeps its own alpha.
    // In the last row contrast 64 doubles the distance from 128, so luma is 128 + 2 * (100 + 8 -
    // 128) = 88, while the halved saturation cancels the doubling for chroma.
    const Case cases[] = {
        {MPF_RGB24, kWhite, MPF_I420, {}, {234, 128, 128}},
        {MPF_RGB24, kWhite, MPF_I420 | kFull, {}, {255, 128, 128}},
        {MPF_RGB24, kWhite, MPF_I420 | MPF_BT709_FULL, {}, {254, 128, 128}},
        {MPF_RGB24, {255, 0, 0}, MPF_I420 | MPF_BT709_STUDIO, {}, {62, 102, 239}},
        {MPF_RGB24, {0, 0, 0}, MPF_I420, {.brightness = 50}, {16, 128, 128}},
        {MPF_BGR24, kWhite, MPF_NV12, kNeon, {231, 128, 128}},
        {MPF_BGR24, {255, 0, 0}, MPF_NV12 | kFull, kNeon, {75, 84, 255}},
        {MPF_RGBX32, kWhite, MPF_YUYV, kNeon, {235, 128, 128}},
        {MPF_NV12, {128, 128, 128}, MPF_BGR24, kNeon, {130, 130, 131}},
        {MPF_NV12 | kFull, {255, 128, 128}, MPF_BGR24, kNeon, {255, 254, 254}},
        {MPF_I420, {16, 128, 128}, MPF_RGBA32, kNeon, {0, 0, 0, 255}},
        {MPF_I420, {235, 128, 128}, MPF_RGBA32, {.alpha = 77}, {255, 255, 255, 77}},
        {MPF_RGB565, kWhite, MPF_BGRA32, {.alpha = 999}, {248, 252, 248, 255}},
        {MPF_RGBA32, {1, 2, 3, 4}, MPF_BGRA32, {.alpha = 77}, {1, 2, 3, 4}},
        {MPF_GREY8 | kFull, {100}, MPF_RGB24, {.brightness = 200, .contrast = 99}, {228, 228, 228}},
        {MPF_I420 | kFull, {255, 0, 255}, MPF_I420, {}, {234, 16, 239}},
        {MPF_I420, {235, 16, 128}, MPF_I420 | kFull, {}, {255, 0, 128}},
        {MPF_I420, {90, 30, 200}, MPF_I420 | MPF_BT709_STUDIO, {}, {90, 30, 200}},
        {MPF_I420, {100, 120, 140}, MPF_I420, {.brightness = 8, .contrast = 64, .saturation = -64}, {88, 120, 140}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(convertFlat(c.from, c.colour, c.to, c.params), c.expected) << std::hex << c.from << " to " << c.to;
}

using Exact = std::array<double, 3>;

// The conversions in floating point, without the rounding of the integer loops, as a yardstick for
// worstError.
struct Standard {
    double red, blue;  // their shares of luma
    double black, lumaScale, chromaScale;

    // Range and matrix are read as separate bits, so a code with both is BT.709 in full range and
    // one with neither, such as a plain MPF_I420, is BT.601 in studio range.
    explicit Standard(MPixelFormat code) {
        const bool isFull = code & MPF_BT601_FULL;
        std::tie(red, blue) = code & MPF_BT709_STUDIO ? std::pair(0.2126, 0.0722) : std::pair(0.299, 0.114);
        black = isFull ? 0 : 16;
        lumaScale = isFull ? 1 : 219 / 255.0;
        chromaScale = isFull ? 1 : 224 / 255.0;
    }

    // The divisors scale each colour difference to a span of 255 before chromaScale. Full-range
    // BT.601 red has luma 76.2 and a last component of 128 + 178.8 / 1.402 = 255.5. Nothing is
    // clamped here, so the tolerance has to absorb that half level.
    Exact toYuv(const Colour& rgb) const {
        const double luma = red * rgb[0] + (1 - red - blue) * rgb[1] + blue * rgb[2];
        return {black + lumaScale * luma, 128 + chromaScale * (rgb[2] - luma) / (2 - 2 * blue),
                128 + chromaScale * (rgb[0] - luma) / (2 - 2 * red)};
    }

    Exact toRgb(const Colour& yuv, const MPPParams& params) const {
        // Maps -128 to 0, 0 to 1, 64 to 2 and 128 to 3, so the slope is twice as steep above zero
        // as below it.
        const auto factor = [](int amount) { return 1 + amount / (amount < 0 ? 128.0 : 64.0); };
        const double luma = (yuv[0] + params.brightness - black) / lumaScale;
        const double toBlue = (yuv[1] - 128) / chromaScale * (2 - 2 * blue) * factor(params.saturation);
        const double toRed = (yuv[2] - 128) / chromaScale * (2 - 2 * red) * factor(params.saturation);
        // Green is whatever makes the weighted sum of the three channels equal luma again.
        // Contrast comes last and turns about 128, after brightness and saturation, and only then
        // is the level clamped.
        Exact rgb = {luma + toRed, luma - (red * toRed + blue * toBlue) / (1 - red - blue), luma + toBlue};
        for (double& level : rgb)
            level = std::clamp(128 + (level - 128) * factor(params.contrast), 0.0, 255.0);
        return rgb;
    }
};

// Over a lattice of colours, each filling a square of 2 by 2. A narrow channel may be short by the bits it lacks.
double worstError(MPixelFormat from, MPixelFormat to, const MPPParams& params) {
    constexpr int kSteps = 12;
    constexpr int kWidth = 2 * kSteps * kSteps;
    // Twelve levels from 0 to 255, 23 or 24 apart. The first channel changes with the row, the
    // second fastest along the row and the third slowest: pixel (30, 4) gets levels 46, 69 and 23.
    // Squares of 2 by 2 keep subsampled chroma from mixing two colours.
    const auto level = [](int step) { return step * 255 / (kSteps - 1); };
    const TestImage src(from, kWidth, 2 * kSteps, {.aligned = true});
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < kWidth; ++x)
            src.set(x, y, {level(y / 2), level(x / 2 % kSteps), level(x / 2 / kSteps)});
    }
    const TestImage dst = converted(src, from, {to, kWidth, src.height()}, params);
    const int shortfall = to == MPF_BGR444 ? 15 : 0;

    double worst = 0;
    for (int y = 0; y < src.height(); y += 2) {
        for (int x = 0; x < kWidth; x += 2) {
            // The parameters enter only the formula for a YUV source, so adjustments must not be
            // passed with an RGB one expecting them to count here.
            const Exact exact =
                src.format().isRgb() ? Standard(to).toYuv(src.at(x, y)) : Standard(from).toRgb(src.at(x, y), params);
            const Colour actual = dst.at(x, y);
            // Too high a level counts in full, while too low a level is first forgiven the
            // shortfall. With four bits an exact 200 stored as 192 gives 200 - 192 - 15 = -7 and
            // leaves the worst error alone.
            for (int i = 0; i < 3; ++i)
                worst = std::max({worst, actual[i] - exact[i], exact[i] - actual[i] - shortfall});
        }
    }
    return worst;
}

TEST(Colour, IsCloseToTheStandards) {
    constexpr MPPParams kDualMultiply = {.mode = MPP_MODE_DUAL_MULTIPLY, .strategy = MPP_STRATEGY_ALIGNED};
    for (const MPixelFormat space : {MPF_BT601_STUDIO, MPF_BT601_FULL, MPF_BT709_STUDIO, MPF_BT709_FULL}) {
        SCOPED_TRACE(space);
        EXPECT_LE(worstError(MPF_I420 | space, MPF_RGB24, {}), 2);
        EXPECT_LE(worstError(MPF_RGB24, MPF_I420 | space, {}), 2);
        EXPECT_LE(worstError(MPF_RGB24, MPF_I420 | space, kDualMultiply), 2);
        // NEON gets a wider margin because its weights are as coarse as 64ths: white in studio
        // range becomes 231 instead of 235, an error of 4 already.
        EXPECT_LE(worstError(MPF_NV12 | space, MPF_BGR24, kNeon), 5);
        EXPECT_LE(worstError(MPF_BGR24, MPF_NV12 | space, kNeon), 5);
        EXPECT_LE(worstError(MPF_RGBX32, MPF_YUYV | space, kNeon), 5);
    }
}

// Contrast -128 flattens everything to 128, while 128 triples the distance from it and drives many
// levels far outside a byte. A loop that wrapped instead of clamping would be wrong by much more
// than 2.
TEST(Colour, StrongAdjustmentsSaturate) {
    for (const int brightness : {-128, 0, 128}) {
        for (const int contrast : {-128, -30, 40, 128}) {
            for (const int saturation : {-128, 64, 128}) {
                const MPPParams params = {.brightness = brightness, .contrast = contrast, .saturation = saturation};
                SCOPED_TRACE((Trial{{{}, {}, params}}));
                EXPECT_LE(worstError(MPF_I420 | kFull, MPF_RGB24, params), 2);
                EXPECT_LE(worstError(MPF_I420 | MPF_BT709_FULL, MPF_BGR444, params), 2);
            }
        }
    }
}

TEST(Colour, StudioRangeHasItsExactRounding) {
    const YuvToRgb colour = YuvToRgb::make(ColourSpace::Bt601Studio, {}, 6);
    for (int y = 0; y < 256; ++y) {
        // Since 37 is odd, v takes each of its 256 values once while u runs through its own, so
        // all levels of each component are met without trying all 16 million triples.
        for (int u = 0, v = y; u < 256; ++u, v = (v + 37) % 256) {
            // Sums carry 20 fraction bits. For y 16 and v 128, luma is 19610880, aR 7900 and aG
            // 18946, and the total shifted by 20 is 512, so red is 0. The levels are not clamped
            // and may be negative.
            const int64_t luma = 1225680 * y;
            const int64_t aR = (105048 * v + 18915420) / 4096, aG = (84454775 - 53510 * v) / 4096;
            const int64_t aB = (132796 * u + 15363683) / 4096, aU = (25788 * u + 4095) / 4096;
            const RgbLevels levels = colour(y, u, v);
            ASSERT_EQ(levels.red, ((luma + 65536 * aR + aG) >> 20) - 512);
            ASSERT_EQ(levels.green, ((luma + 65536 * (aG - aU)) >> 20) - 1152);
            // The low half holds -aU modulo 65536, which can carry into blue. The outer remainder
            // keeps it at 0 when aU is 0.
            ASSERT_EQ(levels.blue, ((luma + 65536 * aB + (65536 - aU) % 65536) >> 20) - 512);
        }
    }
}

// Five bits drop the low 3, and the chain starts with an error of 3: 100 + 3 = 103 gives 12 and
// leaves 7, then 107 gives 13 and leaves 3 again. Green drops 2 bits, starts at 1 and stays at
// 101, which is 25 each time.
TEST(Dither, AFlatColourAlternatesAlongTheChain) {
    const TestImage src(MPF_BGR24, 2, 2);
    src.fill({100, 100, 100});
    const TestImage dst =
        converted(src, MPF_BGR24, {MPF_RGB565, 2, 2}, {.strategy = MPP_STRATEGY_ALIGNED, .dither = 1});
    for (const int y : {0, 1}) {
        EXPECT_EQ(dst.word(0, y), 12u << 11 | 25 << 5 | 12);
        EXPECT_EQ(dst.word(1, y), 13u << 11 | 25 << 5 | 13);
    }
}

std::vector<int> greysOf(std::initializer_list<int> levels, int width, MPPImageFormat dst, const MPPParams& params) {
    const TestImage src(MPF_GREY8, width, int(levels.size()) / width);
    // Copied as one run, which needs rows that follow each other without padding.
    std::ranges::copy(levels, src.planes()[0]);
    const TestImage result = converted(src, MPF_GREY8, dst, params);
    std::vector<int> greys;
    for (int i = 0; i < dst.width * dst.height; ++i)
        greys.push_back(result.sample(0, i % dst.width, i / dst.width));
    return greys;
}

TEST(Geometry, KnownValues) {
    // Indexed by the geometry bits. Entry 3 shows the order: the axes are swapped first and the
    // result is then mirrored, giving 4 1, 5 2, 6 3.
    const std::vector<int> expected[] = {{1, 2, 3, 4, 5, 6}, {1, 4, 2, 5, 3, 6}, {3, 2, 1, 6, 5, 4},
                                         {4, 1, 5, 2, 6, 3}, {4, 5, 6, 1, 2, 3}, {3, 6, 2, 5, 1, 4},
                                         {6, 5, 4, 3, 2, 1}, {6, 3, 5, 2, 4, 1}};
    for (uint32_t geometry = 0; geometry < 8; ++geometry) {
        const int width = geometry & MPP_SWAP_AXES ? 2 : 3;
        EXPECT_EQ(greysOf({1, 2, 3, 4, 5, 6}, 3, {MPF_GREY8, width, 6 / width}, {.geometry = geometry}),
                  expected[geometry]);
    }
    const MPPParams bilinear = {.interpolation = MPP_BILINEAR};
    // Nearest takes the pixels at 0 and 2. Bilinear samples at 0.5 and 2.5, giving 50 and 60.5
    // rounded down. Enlarging two rows to four samples at -0.25, 0.25, 0.75 and 1.25, with the
    // outer two held at the edges.
    EXPECT_EQ(greysOf({0, 100, 40, 81}, 4, {MPF_GREY8, 2, 1}, {}), (std::vector{0, 40}));
    EXPECT_EQ(greysOf({0, 100, 40, 81}, 4, {MPF_GREY8, 2, 1}, bilinear), (std::vector{50, 60}));
    EXPECT_EQ(greysOf({0, 101}, 1, {MPF_GREY8, 1, 4}, bilinear), (std::vector{0, 25, 75, 101}));
}

// Chroma survives a turn only if it is subsampled alike both ways, and any of this only in whole groups.
TEST(Geometry, TwoFlipsAndFourTurnsAreTheIdentity) {
    const std::pair<uint32_t, int> cycles[] = {{MPP_MIRROR_X, 2}, {MPP_FLIP_Y, 2}, {MPP_TURN_90, 4}, {MPP_TURN_270, 4}};
    for (const MPixelFormat code :
         {MPF_RGB565, MPF_BGR24, MPF_RGBA32, MPF_GREY8, MPF_I444, MPF_I420, MPF_NV21, MPF_YUYV}) {
        const Format& format = formatOf(code);
        for (const auto& [geometry, count] : cycles) {
            if (geometry & MPP_SWAP_AXES && format.subX != format.subY) continue;
            // A width of 48 divides into blocks of 8 and 16, while 37 or 38 leaves a remainder.
            // Chroma shared by two columns needs the even one.
            for (const int width : {48, format.subX == 1 ? 37 : 38}) {
                const MPPParams params = {.geometry = geometry, .mode = MPP_MODE_NEON, .strategy = MPP_STRATEGY_SPLIT};
                std::vector<TestImage> steps;
                steps.emplace_back(code, width, 36, Storage{.aligned = true}, 9);
                for (int i = 0; i < count; ++i) {
                    // Each step takes the size of the one before, swapped for a turn, so after a
                    // full cycle the image has its first size again and can be compared pixel by
                    // pixel.
                    MPPImageFormat next = {code, steps[i].width(), steps[i].height()};
                    if (geometry & MPP_SWAP_AXES) std::swap(next.width, next.height);
                    steps.push_back(converted(steps[i], code, next, params));
                }
                for (int i = 0; i < width * 36; ++i)
                    ASSERT_EQ(steps.back().at(i % width, i / width), steps[0].at(i % width, i / width))
                        << std::hex << code;
            }
        }
    }
}

}  // namespace
}  // namespace ozve::convert
