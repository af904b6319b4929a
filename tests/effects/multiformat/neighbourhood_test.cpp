// The crayon drawing and skin smoothing, against plain forms of them.
#include <ozve/effects/multiformat.h>

#include <cmath>

#include "filters/toolkit/colour_space.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

Yuv samplesAt(const Picture& picture, int x, int y) {
    const Rgb samples = pixelAt(picture, x, y);
    return {samples.r, samples.g, samples.b};
}

Rgb colourAt(const Picture& picture, int x, int y) {
    return picture.isRgb() ? pixelAt(picture, x, y) : toRgb(samplesAt(picture, x, y));
}

// Paints in reading order. On YUV a pixel that gives no chroma keeps what is there.
Picture painted(const Picture& source, const std::function<Rgb(int x, int y, const Picture& soFar)>& colourOf,
                const std::function<bool(int x, int y)>& givesChroma) {
    Picture result = source;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            // colourOf sees the result as painted so far, so the second pixel of a packed pair can
            // read the chroma that the first one wrote.
            const Rgb colour = colourOf(x, y, result);
            const Yuv samples = toYuv(colour), chroma = givesChroma(x, y) ? samples : samplesAt(result, x, y);
            result.set(x, y,
                       source.isRgb() ? Picture::Samples{colour.r, colour.g, colour.b}
                                      : Picture::Samples{samples.y, chroma.u, chroma.v});
        }
    }
    return result;
}

Rgb plainCrayon(const Picture& source, int x, int y, int radius) {
    Rgb peaks{};
    // Samples at most nine points, a radius apart, starting at the picture's edge when the window
    // crosses it. The pixel itself can then be missed: at y = 1 and radius 4 the rows are 0 and 4.
    // The radius must be above 0, or the loops would not advance.
    for (int row = std::max(y - radius, 0); row <= std::min(y + radius, source.height() - 1); row += radius) {
        for (int column = std::max(x - radius, 0); column <= std::min(x + radius, source.width() - 1);
             column += radius) {
            peaks = perChannel([](int a, int b) { return std::max(a, b); }, peaks, colourAt(source, column, row));
        }
    }
    const Rgb p = colourAt(source, x, y);
    const int luma = luma150(p);
    const auto mix = [&](int level, int peak) -> int64_t {
        // Adding 1 avoids a division by zero. A level equal to its peak gives 255, but where the
        // pixel itself was not sampled the ratio can reach 256 * 255 / 1 = 65280, and then 57 *
        // 65280 * 601 no longer fits an int.
        const int ratio = (level + 1) * 255 / (peak + 1);
        // Dark pixels fade from the ratio to their own level, with weights that add up to 57; at
        // luma 57 both branches agree.
        return luma > 57 ? 57 * ratio : level * (57 - luma) + luma * ratio;
    };
    // The factor 574 / 32768 takes out the 57 again. On flat paper 57 * 255 = 14535 becomes 254,
    // which the power below turns into 252.
    const int level =
        clampByte(((306 * mix(p.r, peaks.r) + 601 * mix(p.g, peaks.g) + 117 * mix(p.b, peaks.b)) >> 10) * 574 >> 15);
    const int tone = int(255 * std::pow(level / 255.0, 2.7)) * 1024;
    const int i = (610 * p.r - 282 * p.g - 330 * p.b) >> 10, q = (216 * p.r - 545 * p.g + 319 * p.b) >> 10;
    // The tone replaces the luma, while i and q carry the source's hue. For grey 100, red is (252
    // * 1024 - 979 - 636) >> 10 = 250.
    return clampBytes(Rgb{979 * i + 636 * q + tone, -279 * i - 1744 * q + tone, tone - 1133 * i} >> 10);
}

TEST(Crayon, AgreesWithItsPlainForm) {
    // The RGB cases expect the given radius to be held within 1 to 99; the YUV cases expect 1 even
    // when 4 is given.
    const struct {
        MPixelFormat format;
        int width, height, given, used;
    } kCases[] = {{MPF_BGR24, 260, 7, -5, 1}, {MPF_RGBA32, 30, 21, 4, 4}, {MPF_RGB24, 9, 7, INT32_MAX, 99},
                  {MPF_NV21, 261, 7, 4, 1},   {MPF_NV21, 8, 1, 1, 1},     {MPF_YUYV, 260, 5, 4, 1}};
    for (const auto& test : kCases) {
        Picture source = testPicture(test.format, test.width, test.height);
        source.set(0, 0, {0, 0, 0});  // as the only sample, it gives the largest ratios
        // On NV21 each pixel of a block writes chroma, so the last one in reading order stays; on
        // YUYV only the even one writes.
        const Picture expected = painted(
            source, [&](int x, int y, const Picture&) { return plainCrayon(source, x, y, test.used); },
            [&](int x, int) { return test.format == MPF_NV21 || x % 2 == 0; });
        EXPECT_TRUE(samePixels(rendered(ZVE_EFFECT_Crayon, CrayonParams{test.given}, source), expected))
            << std::hex << test.format;
    }
    // Flat paper is 252, and the I and Q of a grey round down to -1.
    EXPECT_EQ(effectOn(ZVE_EFFECT_Crayon, {}, grey(100)), (Rgb{250, 253, 253}));
}

bool isSkin(Yuv p) {
    // Turns the chroma into the axes of a tilted ellipse with half axes 25.39 and 14.03; skin lies
    // inside it and has a luma above 60.
    const double c = std::cos(2.53), s = std::sin(2.53), u = p.u - 109.38, v = p.v - 152.02;
    return p.y > 60 && std::hypot((c * u + s * v - 1.6) / 25.39, (c * v - s * u - 2.41) / 14.03) < 1;
}

// Of the picture's own samples. On YUV only the luma counts.
Rgb plainAverage(const Picture& source, int x, int y, int radius, double sigma) {
    const auto bell = [=](double value) { return float(std::exp(-value * value / (2 * sigma * sigma))); };
    int64_t total = 0, sums[3] = {};
    for (int row = y - radius; row <= y + radius; ++row) {
        for (int column = std::max(x - radius, 0); column <= std::min(x + radius, source.width() - 1); ++column) {
            // Beyond the top and bottom the edge row is repeated and counted again, while columns
            // beyond the sides are left out.
            const Rgb sample = pixelAt(source, column, clampTo(row, 0, source.height() - 1));
            const Rgb apart = perChannel([](int a, int b) { return std::abs(a - b); }, sample, pixelAt(source, x, y));
            const int difference = source.isRgb() ? apart.r + apart.g + apart.b : apart.r;
            // The pixel's own weight is 1024, so total cannot be zero; samples that are far away
            // or very different truncate to 0 and drop out.
            const int weight = int(bell(difference) * bell(std::hypot(column - x, row - y)) * 1024);
            total += weight;
            sums[0] += weight * sample.r;
            sums[1] += weight * sample.g;
            sums[2] += weight * sample.b;
        }
    }
    return {int(sums[0] / total), int(sums[1] / total), int(sums[2] / total)};
}

// Blotchy skin that darkens to the left, and turns blue to the right.
Picture face(MPixelFormat format) {
    Picture picture(format, 40, 13);
    picture.paint([](int x, int y) {
        // The level runs from 45 to at most 211, and with the offsets below the samples stay
        // between 15 and 249, so nothing is clipped.
        const int level = 45 + 4 * x + (x * 7 + y * 13) % 11;
        return Picture::Samples{level + 38, level - 12, level - 30 + std::max(x - 26, 0) * 5};
    });
    return picture;
}

TEST(SkinSmoothing, AgreesWithItsPlainForm) {
    const auto brighten = [](int level) {
        return toByte(255 * std::pow(1 - std::pow((255 - level) / 255.0, 2.7), 1.19));
    };
    // Pins the curve: 64 gives 122.95, which is cut to 122, not rounded.
    ASSERT_EQ(brighten(64), 122);
    for (const MPixelFormat format : {MPF_RGB24, MPF_BGRA32, MPF_NV21, MPF_YUYV}) {
        const Picture source = face(format);
        int smoothed = 0;
        const auto colourOf = [&](int x, int y, const Picture& soFar) {
            // On YUYV the even pixel's new chroma is already in soFar, and it helps to decide
            // whether the odd one counts as skin.
            Yuv samples =
                source.isRgb() ? toYuv(pixelAt(source, x, y)) : samplesAt(format == MPF_YUYV ? soFar : source, x, y);
            // The parameters below match this: a radius of 7 is the whole window, 3 to each side,
            // and a smoothing of 4 is a sigma of 20.
            const Rgb average = isSkin(samples) ? plainAverage(source, x, y, 3, 20) : pixelAt(source, x, y);
            smoothed += average != pixelAt(source, x, y);
            // On YUV only the luma is averaged; the chroma stays as it was read.
            samples.y = average.r;
            return perChannel(brighten, source.isRgb() ? average : toRgb(samples));
        };
        const Picture expected =
            painted(source, colourOf, [&](int x, int y) { return x % 2 == 0 && (format == MPF_YUYV || y % 2 == 0); });
        // Without enough skin in the source, the comparison would pass with the averaging
        // untested.
        EXPECT_GT(smoothed, 100);

        // In bands, the second of which starts inside a block of chroma.
        const EffectInstance instance(ZVE_EFFECT_ComplexionOptimizing,
                                      ComplexionOptimizingParams{.radius = 7, .smoothing = 4, .brightness = 200},
                                      source);
        Picture result = source;
        for (MRect band : {MRect{0, 0, 40, 5}, MRect{0, 5, 40, 13}}) {
            ASSERT_EQ(instance.render(result, source, band), ZVE_OK);
        }
        EXPECT_TRUE(samePixels(result, expected)) << std::hex << format;
    }
}

TEST(SkinSmoothing, SurvivesExtremeWindowsAndSmoothing) {
    const auto smoothing = [](int size, double amount) {
        return ComplexionOptimizingParams{.radius = size, .smoothing = amount};
    };
    const Picture source = face(MPF_RGB24);
    const Picture unsmoothed = rendered(ZVE_EFFECT_ComplexionOptimizing, smoothing(3, 1e-3), source);
    EXPECT_TRUE(samePixels(unsmoothed, source));
    // Squared, 1e-200 underflows to 0 in a double, so a bell like the plain one would divide 0 by
    // 0 at the centre.
    EXPECT_TRUE(samePixels(rendered(ZVE_EFFECT_ComplexionOptimizing, smoothing(3, 1e-200), source), source));
    EXPECT_TRUE(samePixels(rendered(ZVE_EFFECT_ComplexionOptimizing, smoothing(3, NAN), source),
                           rendered(ZVE_EFFECT_ComplexionOptimizing, smoothing(0, 0.2), source)));

    // The sums of this window pass 32 bits.
    const Picture flat = flatPicture(MPF_RGB24, 110, 1, {250, 195, 170});
    // If this were not skin, it would be left alone and the sums would not be formed.
    ASSERT_TRUE(isSkin(toYuv(pixelAt(flat, 0, 0))));
    // Near the middle, red adds up to almost 1024 * 111 * 110 * 250, about 3.1 billion.
    EXPECT_TRUE(samePixels(rendered(ZVE_EFFECT_ComplexionOptimizing, smoothing(111, 100), flat), flat));

    for (const int size : {724, 1024, INT32_MAX}) {
        EXPECT_EQ(EffectInstance(ZVE_EFFECT_ComplexionOptimizing, smoothing(size, 1), flat).created(),
                  ZVE_ERR_NO_MEMORY);
    }
}

}  // namespace
}  // namespace ozve::test
