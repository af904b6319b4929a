// The blurs against plain sums, taken pixel by pixel.
#include <ozve/effects/neighbourhood.h>

#include <cmath>

#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

// The callback often reads the very picture that was passed in while pixels are being written.
// That relies on the by-value parameter having pixels of its own, so that no call sees a colour
// painted before it.
Picture painted(Picture picture, const std::function<Rgb(int, int)>& colourAt) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb colour = colourAt(x, y);
            picture.set(x, y, {colour.r, colour.g, colour.b});
        }
    }
    return picture;
}

// Beyond the picture the nearest edge pixel repeats: x = -3 reads column 0, and x = width + 2
// reads column width - 1.
Rgb nearestPixel(const Picture& picture, int x, int y) {
    return pixelAt(picture, clampTo(x, 0, picture.width() - 1), clampTo(y, 0, picture.height() - 1));
}

// A Gaussian is separable, so two passes along one axis each stand in for a square window of side
// 2 * reach + 1.
Picture plainGaussian(const Picture& source, int reach, double variance) {
    const auto along = [&](const Picture& input, int across, int down) {
        return painted(input, [&](int x, int y) {
            Rgb sum{};
            int total = 0;
            for (int d = -reach; d <= reach; ++d) {
                // Weights are whole numbers scaled by 2^20 and cut, not rounded. With variance 36
                // the middle weighs 4635 and d = 6 weighs 2811. Far out they may reach 0.
                const int weight = int(std::exp(-d * d / (2 * variance)) * 1048576 / (6.28318 * variance));
                sum = sum + nearestPixel(input, x + d * across, y + d * down) * weight;
                total += weight;
            }
            // Dividing by the weights actually summed cancels the scale and the cut fractions, so
            // a flat colour comes back exactly. Any other mean loses its fraction.
            return sum / total;
        });
    };
    // Rows go first, then columns over the already truncated result. Swapping the passes would
    // drop fractions at other places and change some pixels by a level.
    return along(along(source, 1, 0), 0, 1);
}

TEST(GaussBlur, MatchesPlainSumsAtEveryWidth) {
    const Picture source = testPicture(MPF_RGB24, 261, 9);
    for (const int radius : {0, 1, 2, 10}) {
        const double sigma = 0.3 * radius + 0.65;
        // Radius 0 reads only the pixel itself and must return the source. The variance passes
        // through float because the weights are cut to whole numbers, where a tiny difference can
        // move one by 1.
        EXPECT_TRUE(samePixels(rendered(ZVE_EFFECT_GaussBlur, GaussBlurParams{uint32_t(radius)}, source),
                               plainGaussian(source, radius, float(sigma * sigma))))
            << radius;
    }
    // The largest possible radius must give what 200 gives: sigma is 0.3 * 200 + 0.65 = 60.65. At
    // that reach the windows overrun the small picture on all sides, so repeated edges carry much
    // of the sum.
    const Picture small = testPicture(MPF_RGB24, 30, 5);
    EXPECT_TRUE(samePixels(rendered(ZVE_EFFECT_GaussBlur, GaussBlurParams{UINT32_MAX}, small),
                           plainGaussian(small, 200, float(60.65 * 60.65))));
}

// The means of a nearly flat picture lie on a level or a hair to either side, where an estimate cannot tell.
TEST(GaussBlur, DropsTheFractionExactlyOnNearlyFlatPictures) {
    // Red holds a single 254 among 255s. At radius 1 the row pass cuts it and both its neighbours
    // to 254, and the column pass spreads that to a block of 3 by 3. Green strays to both sides of
    // 100, and blue steps from 0 to 1.
    const Picture source = painted(blankPicture(MPF_RGB24, 50, 12), [](int x, int y) {
        return Rgb{255 - (x == 9 && y == 2), 100 + (x == 40 && y == 9) - (x == 3), x > 4};
    });
    for (const int radius : {0, 1, 3, 10, 60, 126, 127}) {
        const double sigma = 0.3 * radius + 0.65;
        EXPECT_TRUE(samePixels(rendered(ZVE_EFFECT_GaussBlur, GaussBlurParams{uint32_t(radius)}, source),
                               plainGaussian(source, radius, float(sigma * sigma))))
            << radius;
    }
}

TEST(SharpenUSM, PushesAwayFromTheBlurBeyondTheThreshold) {
    // A radius parameter of 3 is matched by a blur of reach 6 and sigma 6, so both are twice the
    // parameter.
    const Picture source = testPicture(MPF_RGB24, 40, 20), blurred = plainGaussian(source, 6, 36);
    // The threshold only decides whether a pixel changes; it is not taken off the difference. With
    // s = 100, b = 91 leaves 100, while b = 90 adds 10 * 130 / 100 and gives 113.
    const auto sharpen = [](int s, int b) { return std::abs(s - b) > 9 ? clampByte(s + (s - b) * 130 / 100) : s; };
    EXPECT_TRUE(samePixels(rendered(ZVE_EFFECT_SharpenUSM, SharpenUSMParams{130, 9, 3}, source),
                           painted(source, [&](int x, int y) {
                               return perChannel(sharpen, pixelAt(source, x, y), pixelAt(blurred, x, y));
                           })));
}

// So wide a blur sees about as much of one side as of the other and is near 120 everywhere. At 100
// percent the sides move 20 away from it, to 80 and 160, and the tolerance of 2 covers the slight
// lean towards the nearer side.
TEST(SharpenUSM, StillSharpensAtTheLargestRadii) {
    const Picture step = painted(blankPicture(MPF_RGB24, 20, 1), [](int x, int) { return grey(x < 10 ? 100 : 140); });
    for (const int radius : {205, 250}) {
        const Picture result = rendered(ZVE_EFFECT_SharpenUSM, SharpenUSMParams{100, 0, radius}, step);
        EXPECT_NEAR(pixelAt(result, 0, 0).r, 80, 2);
        EXPECT_NEAR(pixelAt(result, 19, 0).r, 160, 2);
    }
}

TEST(Softness, AveragesOnlyWhatLiesInsideItsRectangle) {
    const Picture source = testPicture(MPF_RGB24, 280, 30);
    // The second rectangle is 4 columns wide and the third 2 rows high, both less than the
    // window's 13, so there the window is clipped on opposite sides at once.
    for (MRect rect : {MRect{0, 0, 280, 30}, MRect{5, 3, 9, 25}, MRect{20, 10, 60, 12}}) {
        const Picture expected = painted(source, [&](int x, int y) {
            Rgb sum{};
            int count = 0;
            for (int j = std::max(y - 6, rect.top); j < std::min(y + 7, rect.bottom); ++j) {
                for (int i = std::max(x - 6, rect.left); i < std::min(x + 7, rect.right); ++i, ++count) {
                    sum = sum + pixelAt(source, i, j);
                }
            }
            // The weights add up to 256, so a flat colour stays as it is; a mean of 200 over a
            // pixel of 100 gives 36600 >> 8 = 142. The expected picture is painted everywhere, and
            // far from the rectangle no pixel is counted, hence the guard against dividing by 0.
            // Those pixels are not compared.
            return (sum / std::max(count, 1) * 110 + pixelAt(source, x, y) * 146) >> 8;
        });
        Picture result = source;
        ASSERT_EQ(EffectInstance({{ZVE_EFFECT_Softness, presets::kFullIntensity}}, source).render(result, source, rect),
                  ZVE_OK);
        EXPECT_TRUE(samePixels(result, expected, rect));
    }
}

TEST(Definition, SoftensToTheDarkerOfAPixelAndItsMean) {
    const Picture source = testPicture(MPF_RGB24, 40, 20);
    EXPECT_TRUE(samePixels(
        rendered(ZVE_EFFECT_Definition, DefinitionParams{2, 0, -100}, source), painted(source, [&](int x, int y) {
            Rgb sum{};
            for (int i = 0; i < 25; ++i) {
                sum = sum + nearestPixel(source, x + i % 5 - 2, y + i / 5 - 2);
            }
            // Each step stands for a division by 5, as 205 / 1024 is just over a fifth. It differs
            // from dividing by 25: a sum of 6374 has the mean 254.96, yet gives 1276 and then 255.
            const Rgb mean = (sum * 205 >> 10) * 205 >> 10;
            return perChannel([](int a, int b) { return std::min(a, b); }, mean, pixelAt(source, x, y));
        })));
    // A negative radius must leave every pixel alone, even at the full softening strength.
    EXPECT_TRUE(samePixels(rendered(ZVE_EFFECT_Definition, DefinitionParams{-7, 0, -100}, source), source));
}

TEST(Feather, SpreadsASpotEvenlyAndKeepsItsRecord) {
    const Picture mask = painted(blankPicture(MPF_GREY8, 41, 41), [](int x, int y) {
        return Rgb{std::abs(x - 20) < 3 && std::abs(y - 20) < 3 ? 255 : 0, 0, 0};
    });
    // The parameters hold only the record's address, so it is declared before the instance and
    // outlives it. Creation fills it in, and rendering this instance sets the width back to 0.
    FeatherRecord record{};
    const EffectInstance instance({{ZVE_EFFECT_Feather, FeatherParams{5, &record}}}, mask);
    EXPECT_EQ(record.width, 41);
    const Picture result = rendered(instance, mask);
    EXPECT_EQ(record.width, 0);

    // A square of side 5 under a Gaussian of sigma 4 keeps 22 % at its middle; the recursion comes close to that.
    EXPECT_NEAR(pixelAt(result, 20, 20).r, 56, 6);
    for (int d = 1; d <= 20; ++d) {
        EXPECT_LE(pixelAt(result, 20 + d, 20).r, pixelAt(result, 19 + d, 20).r);
        // These two points lie half a turn apart around (20, 20), so equality shows that no
        // direction of smoothing leaves a drift.
        EXPECT_EQ(pixelAt(result, 20 - d, 18), pixelAt(result, 20 + d, 22));
    }
    EXPECT_TRUE(samePixels(rendered(ZVE_EFFECT_Feather, FeatherParams{0, &record}, mask), mask));
    EXPECT_EQ(std::vector<int32_t>({record.width, record.height, record.unused[0], record.unused[1]}),
              std::vector<int32_t>({41, 41, 0, 0}))
        << "a copy leaves the record as creation wrote it";
    // Without a record to write to, creation itself must fail, before anything is rendered.
    EXPECT_EQ(EffectInstance({{ZVE_EFFECT_Feather, FeatherParams{5, nullptr}}}, mask).created(), ZVE_ERR_INVALID);
}

// The motion blur as its rule reads: a record of each pixel's way to the centre, then the streaks quarter by quarter,
// then the ring that fades them in.
Picture plainMotionBlur(const Picture& source, int size, int level) {
    // For 301 x 211 the centre is (150, 105). With an even width it is the left of the two middle
    // columns, with an even height the lower of the two middle rows.
    const int width = source.width(), height = source.height(), cx = (width + 1) / 2 - 1, cy = height / 2;
    const int dxMax = std::max(width - 1 - cx, cx), dyMax = std::max(height - 1 - cy, cy);
    const int farthest = int(std::sqrt(double(dxMax * dxMax + dyMax * dyMax)));
    const int inner = size * farthest / 100, ringEdge = inner + 150;
    // On 301 x 211 the farthest corner is 183 away, so level 20 gives a length of 36 and step 1,
    // level 40 gives 73 and step 2, and level 100 gives 183 and step 4.
    const int length = level * std::min(farthest, 240) / 100, step = length < 60 ? 1 : std::min(length / 30, 4);

    struct Record {
        int rowWeight, columnWeight, distance;
        bool inside;
    };
    const auto recordOf = [&](int x, int y) -> Record {
        const int dx = std::abs(x - cx), dy = std::abs(y - cy);
        // The two axes are split off because the slope below divides by dx, and all of the weight
        // goes one way there. The centre itself has distance 0 and still counts as inside.
        if (dx == 0) return {256, 0, dy, dy <= inner};
        if (dy == 0) return {0, 256, dx, dx <= inner};
        const double t = double(dy) / dx;
        // The weights are sine and cosine of the way to the centre, in 256ths and cut: dy = 3 and
        // dx = 4 give 153 for rows and 204 for columns.
        Record record{int(256 * (t / std::sqrt(1 + t * t))), int(256 * (1 / std::sqrt(1 + t * t))), 0, false};
        // Off the axes, a pixel past the ring's square keeps distance 0. That means "far out", not
        // "at the centre", which is why inside asks for a distance other than 0.
        if (dx <= ringEdge && dy <= ringEdge) record.distance = int(std::sqrt(double(dx * dx + dy * dy)));
        record.inside = record.distance != 0 && record.distance <= inner;
        return record;
    };
    // Multiplies by a rounded 20-bit reciprocal and adds a half before the shift, so means are
    // rounded here: a sum of 10 over 4 gives 3.
    const auto meanOf = [](Rgb sum, int count) { return (sum * int(1048576.0 / count + 0.5) + grey(0x80000)) >> 20; };

    Picture result = source;
    // Streaks read only the source, so no quarter sees another's output. The order of quarters,
    // rows and columns still matters, because pixels draw from one random sequence as they are
    // visited.
    const auto streaks = [&](bool upper, bool right) {
        for (int y = upper ? cy : cy + 1; y >= 0 && y < height; y += upper ? -1 : 1) {
            for (int x = right ? cx : cx - 1; x >= 0 && x < width; x += right ? 1 : -1) {
                const Record record = recordOf(x, y);
                if (record.inside) continue;
                // The steps left to the quarter's own border, at most the length: upper quarters
                // may reach the centre row, lower ones stop a row below it. The next line does the
                // same for columns.
                const int a = std::abs((upper ? std::min(y + length, cy) : std::max(y - length, cy + 1)) - y);
                const int b = std::abs((right ? std::max(x - length, cx) : std::min(x + length, cx - 1)) - x);
                const int reach = std::max(a, b), n = std::min(reach, 4);
                Rgb sum = pixelAt(source, x, y);
                int count = 1;
                // A number is drawn only at step 4 and with at least two places to start from. An
                // extra or missing draw would shift the start of every later streak.
                for (int d = step == 4 && n >= 2 ? 1 + int(lrand48() % n) : 1; d <= reach; d += step) {
                    const int ro = std::min(d, a) * record.rowWeight, co = std::min(d, b) * record.columnWeight;
                    const int row = y + ((upper ? ro : -ro) >> 8);
                    // Shifting a negative number rounds down, so the sign must be applied on the
                    // right side of the shift: for co = 300 the upper right quarter moves 1
                    // column, the lower right one 2.
                    const int column = upper && right ? x - (co >> 8) : x + ((right ? -co : co) >> 8);
                    // The streak ends at the first sample in the sharp disc, and the mean covers
                    // just the samples before it.
                    if (recordOf(column, row).inside) break;
                    sum = sum + pixelAt(source, column, row);
                    ++count;
                }
                const Rgb mean = meanOf(sum, count);
                result.set(x, y, {mean.r, mean.g, mean.b});
            }
        }
    };
    streaks(true, true);
    streaks(true, false);
    streaks(false, false);
    streaks(false, true);
    return painted(result, [&](int x, int y) {
        const int t = recordOf(x, y).distance - inner;
        // Pixels in the disc still hold the source, and those past the ring their full streak, so
        // both pass through. Between them the streak's share is t / 150.
        if (t <= 0 || t > 150) return pixelAt(result, x, y);
        return clampBytes(meanOf(pixelAt(source, x, y) * (150 - t) + pixelAt(result, x, y) * t, 150));
    });
}

// Steps of 1, 3 and 4, the last with random starts, and a sharp disc that the streaks run into. The last pixel of an
// RGB24 picture lies against a guard page.
TEST(MotionBlur, MatchesItsRuleReadPlainly) {
    for (const MPixelFormat format : {MPF_RGB24, MPF_BGRA32}) {
        const Picture source = testPicture(format, 301, 211);
        for (const auto& [size, level] : {std::pair{15, 40}, {0, 100}, {40, 100}, {60, 20}}) {
            srand48(size + level);
            const Picture expected = plainMotionBlur(source, size, level);
            // Both sides use the same lrand48 sequence, so it is restarted before the second one
            // runs.
            srand48(size + level);
            const Picture result = rendered(ZVE_EFFECT_MotionBlur,
                                            FilterParamBlock{.size = size, .intensity = 100, .level = level}, source);
            EXPECT_TRUE(samePixels(result, expected)) << format << " " << size << " " << level;
        }
    }
}

TEST(MotionBlur, StreaksTowardsTheCentre) {
    const Picture ramp = painted(blankPicture(MPF_RGB24, 501, 3), [](int x, int) { return grey(std::abs(x - 250)); });
    const auto with = [&](int size, int level) {
        return rendered(ZVE_EFFECT_MotionBlur, FilterParamBlock{.size = size, .intensity = 100, .level = level}, ramp);
    };
    // At level 0 a streak holds only its own pixel. At size 100 the disc reaches the farthest
    // corner, so nothing is streaked.
    EXPECT_TRUE(samePixels(with(0, 0), ramp));
    EXPECT_TRUE(samePixels(with(100, 100), ramp));

    // Streaks of 24 pixels lower the ramp by 12, and by half of that half way through the fade.
    const Picture result = with(0, 10);
    // The farthest distance, 250, is capped at 240, so level 10 gives 24. Column 450 averages the
    // values 200 down to 176. Column 325 streaks from 75 to 63, and at 75 of 150 through the ring
    // lands on 69.
    EXPECT_EQ(pixelAt(result, 450, 1), grey(188));
    EXPECT_EQ(pixelAt(result, 50, 1), grey(188));
    EXPECT_EQ(pixelAt(result, 325, 1), grey(69));
}

}  // namespace
}  // namespace ozve::test
