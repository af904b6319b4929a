/*
 * Compares a blur that hands out its rows run by run with a direct one computed over the whole
 * picture. The direct blur is made once for each channel; the tested one is started on a rectangle
 * and then asked, run by run, for both blurred and sharp pixels. They must be equal exactly, so
 * both have to drop fractions at the same two points.
 */
#include "filters/toolkit/weighted_blur.h"

#include <numeric>

#include "effects/setup/tables/curves.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

struct Gaussian {
    // Taps on each side of the centre, so a kernel has 2 * reach + 1 weights.
    int reach;
    double spread, scale;
};

// Means along the rows, then down the columns, each dropping its fraction, with the picture's edges repeated.
std::vector<int> plainBlur(const Picture& picture, int channel, const Gaussian& gaussian) {
    std::vector<int> weights(2 * gaussian.reach + 1);
    gaussianRow(weights, gaussian.spread, gaussian.scale);
    const int64_t total = std::accumulate(weights.begin(), weights.end(), int64_t{0});
    const int width = picture.width(), height = picture.height();
    const auto mean = [&](auto value) {
        // Summed in 64 bits, as hundreds of large weights times levels could pass the range of an
        // int.
        int64_t sum = 0;
        for (int tap = 0; tap <= 2 * gaussian.reach; ++tap) {
            sum += weights[tap] * int64_t{value(tap - gaussian.reach)};
        }
        return int(sum / total);
    };
    // The row means are stored as whole numbers before the columns are blurred. Keeping their
    // fractions would change the result.
    std::vector<int> across(width * height), blurred(width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            across[y * width + x] =
                mean([&](int offset) { return picture.at(clampTo(x + offset, 0, width - 1), y)[channel]; });
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            blurred[y * width + x] =
                mean([&](int offset) { return across[clampTo(y + offset, 0, height - 1) * width + x]; });
        }
    }
    return blurred;
}

// Tall pictures and short ones, which are blurred in place, with kernels narrower and wider than a run.
TEST(BlurredRows, EqualPlainBlursAndKeepTheSharpPixels) {
    // Some rectangles cover part of the picture, yet their blur has to draw on pixels outside
    // them: for the last row alone, the four rows above count too. A reach of 300 around columns
    // 100 to 650 passes both edges of a picture 700 wide.
    const struct {
        int width, height;
        Gaussian gaussian;
        MRect rect;
    } cases[] = {
        {300, 5, {4, 16.82, 52.84}, {0, 0, 300, 5}},     {300, 1, {4, 16.82, 52.84}, {0, 0, 300, 1}},
        {300, 9, {4, 16.82, 52.84}, {0, 4, 300, 5}},     {300, 20, {4, 16.82, 52.84}, {0, 3, 300, 17}},
        {300, 20, {4, 16.82, 52.84}, {20, 0, 280, 20}},  {700, 3, {300, 20000, 628.3}, {0, 0, 700, 3}},
        {700, 3, {300, 20000, 628.3}, {100, 1, 650, 2}}, {7, 3, {3, 1.805, 5.67}, {0, 0, 7, 3}},
    };
    for (const auto& c : cases) {
        const Picture source = testPicture(MPF_RGB24, c.width, c.height);
        BlurKernel kernel;
        kernel.buildGaussian(c.gaussian.reach, c.gaussian.spread, c.gaussian.scale);
        for (const int channels : {1, 3}) {
            // Fills only the channels asked for, so with one channel the other two are left as
            // they were.
            const auto read = [&](PixelRun& run) {
                for (int i = 0; i < run.count; ++i) {
                    for (int channel = 0; channel < channels; ++channel) {
                        run.channel[channel][i] = source.at(run.x + i, run.y)[channel];
                    }
                }
            };
            std::vector<int> plain[3];
            for (int channel = 0; channel < channels; ++channel) {
                plain[channel] = plainBlur(source, channel, c.gaussian);
            }
            BlurredRows rows(kernel, read, channels);
            // Takes the rectangle to be blurred and the bounds within which neighbours may be
            // found.
            ASSERT_EQ(rows.start(c.rect, source.bounds()), ZVE_OK);
            forEachRunOf(c.rect, [&](PixelRun& place) {
                const PixelRun sharp = rows.sharpUnder(place), blurred = rows.blurredUnder(place);
                for (int i = 0; i < 3 * place.count; ++i) {
                    // Walks the three channels of each pixel in turn. When one channel is blurred,
                    // all three of the result must hold it, so from falls back to 0.
                    const int x = place.x + i / 3, channel = i % 3, from = channel < channels ? channel : 0;
                    ASSERT_EQ(blurred.channel[channel][i / 3], plain[from][place.y * c.width + x])
                        << "case " << &c - cases << " of " << channels << " at " << x << ", " << place.y;
                    // The sharp pixels must come through unchanged even where the blur is done in
                    // place.
                    ASSERT_EQ(sharp.channel[channel][i / 3], source.at(x, place.y)[from]);
                }
            });
        }
    }
}

}  // namespace
}  // namespace ozve::test
