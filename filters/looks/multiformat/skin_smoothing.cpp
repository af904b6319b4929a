/*
 * Finds skin by its colour, replaces those pixels with an edge-keeping average of their
 * surroundings, and then brightens the whole picture. prepare tabulates everything costly: the
 * neighbour weights, the skin test over U and V, and the brightness curve. It also asks for a
 * window as wide as the average reads. process then picks a path by layout: RGB averages three
 * channels, while YUV averages luma alone and passes through RGB to be brightened.
 */
#include <cmath>
#include "effects/setup/tables/curves.h"
#include "filters/looks/multiformat/classic.h"

namespace ozve::multiformat {
namespace {

static_assert(sizeof(ComplexionOptimizingParams) == 24 && offsetof(ComplexionOptimizingParams, smoothing) == 8);

// The colours of skin fill a tilted ellipse in the plane of U and V (Hsu, Abdel-Mottaleb and Jain).
bool isSkinChroma(int u, int v) {
    constexpr double kCos = -0.8187345992773816, kSin = 0.5741721483545726;
    constexpr double kPerLongAxisSquared = 0.0015512242960195118, kPerShortAxisSquared = 0.005080245010056345;
    // The offsets from the middle of the skin colours are turned onto the ellipse's axes, and the
    // sum below is 1 on its rim. Neutral grey (128, 128) gives about 1.67 and is not skin.
    const double du = u - 109.38, dv = v - 152.02;
    const double along = du * kCos + dv * kSin - 1.6;
    const double across = du * -kSin + dv * kCos - 2.41;
    return across * across * kPerShortAxisSquared + along * along * kPerLongAxisSquared < 1;
}

// An average that keeps edges: a neighbour weighs less the farther it is, in the picture and in value.
class BilateralAverage {
public:
    ZVEResult build(int radius, double sigma) {
        // The weights of a larger window would take hundreds of megabytes.
        constexpr int kMaxRadius = 361;
        // The limit also keeps indices within an int: 362 * 362 * 766 is about 100 million.
        if (radius > kMaxRadius) return ZVE_ERR_NO_MEMORY;
        radius_ = radius;
        ZVE_TRY(weights_.allocate((radius + 1) * (radius + 1), kDifferences));

        // A tiny sigma makes the factor infinite, and that times a distance of 0 would not be a number.
        const double factor = -0.5 / (sigma * sigma);
        // With such a sigma every other weight becomes 0, so the average returns the pixel itself.
        const auto bell = [](double exponent) { return std::isnan(exponent) ? 1.0f : float(std::exp(exponent)); };
        float byDifference[kDifferences];
        for (int difference = 0; difference < kDifferences; ++difference) {
            byDifference[difference] = bell(factor * (difference * difference));
        }
        for (int down = 0; down <= radius; ++down) {
            for (int across = 0; across <= radius; ++across) {
                const double distance = std::sqrt(double(down * down + across * across));
                // The same sigma governs distance in the picture and difference in value.
                const float byDistance = bell(factor * distance * distance);
                // The weights for one position lie side by side, so a lookup can simply add the
                // difference to indexOf.
                std::ranges::transform(byDifference, &weights_[indexOf(across, down)],
                                       [=](float weight) { return uint16_t(toInt(weight * byDistance * 1024.0f)); });
            }
        }
        return ZVE_OK;
    }

    // Of the first kChannels bytes of the source pixel at (x, y). The window ends at the band's right edge.
    template <int kChannels>
    std::array<int, kChannels> at(const Band& band, int step, int x, int y) const {
        const uint8_t* centre = band.srcRow(y) + x * step;
        // At x = 3 with a radius of 10, the window starts 3 columns to the left instead of 10.
        // Rows are not clipped here.
        const int first = std::max(-radius_, -x), last = std::min(radius_, band.rect.right - 1 - x);
        // The sums need 64 bits: at radius 100 and a large sigma, a white area adds up to about 10
        // thousand million.
        int64_t totalWeight = 0, totals[kChannels] = {};
        for (int down = -radius_; down <= radius_; ++down) {
            const uint8_t* sample = band.srcRow(y + down) + (x + first) * step;
            for (int across = first; across <= last; ++across, sample += step) {
                int difference = 0;
                for (int c = 0; c < kChannels; ++c) {
                    difference += std::abs(sample[c] - centre[c]);
                }
                // The summed difference is at most 765 for three channels, the last entry of a row
                // of weights.
                const int weight = weights_[indexOf(std::abs(across), std::abs(down)) + difference];
                totalWeight += weight;
                for (int c = 0; c < kChannels; ++c) {
                    totals[c] += weight * sample[c];
                }
            }
        }
        std::array<int, kChannels> average;
        // The pixel's own weight of 1024 keeps the divisor above 0. Fractions are dropped.
        std::ranges::transform(totals, average.begin(), [=](int64_t total) { return int(total / totalWeight); });
        return average;
    }

private:
    static constexpr int kDifferences = 3 * 255 + 1;

    // Distances must not be negative, as the four quarters share one set of weights. With a radius
    // of 2, one across and two down starts at 7 * 766 = 5362.
    int indexOf(int across, int down) const { return (down * (radius_ + 1) + across) * kDifferences; }

    int radius_;
    Buffer<uint16_t> weights_;  // of one quarter of the window; the pixel itself always weighs 1024
};

// Smoother skin in a brighter picture.
struct ComplexionOptimizing {
    static constexpr int kDarkestSkin = 61;

    PairTable skinChroma;
    BilateralAverage average;
    Lut brighten;

    ZVEResult prepare(EffectCtx& ctx) {
        const auto params = ctx.params<ComplexionOptimizingParams>();
        // The radius given is halved, so 9 becomes 4, and 0 or less becomes 1.
        const int radius = std::max(params.radius >> 1, 1);
        // A smoothing of 2.5 gives a sigma of 12.5, and from 100 on it stays at 500. Zero or less
        // gives 1.
        ZVE_TRY(average.build(radius, params.smoothing > 0 ? std::min(params.smoothing * 5, 500.0) : 1));
        skinChroma.fill([](int u, int v) { return int{isSkinChroma(u, v)}; });
        brighten = BuildBrightnessContrastTable(clampTo(params.brightness, 0, 100), 0);
        ctx.window = Window::radius(radius);
        return ZVE_OK;
    }

    // Dark pixels are ruled out first, whatever their chroma.
    bool isSkin(Yuv pixel) const { return pixel.y >= kDarkestSkin && skinChroma(pixel.u, pixel.v); }

    void paintColours(const Band& band, PixelRun& run) const {
        const int step = int(band.ctx.bytesPerSample[0]);
        const bool blueFirst = band.ctx.is(kBgr24 | kBgra32);
        run.apply([&](Rgb pixel, int x, int y) {
            if (!isSkin(toYuv(pixel))) return pixel;
            // The average comes in the byte order of the source, so blue and red are swapped back
            // for the layouts that store blue first.
            const auto [first, green, third] = average.at<3>(band, step, x, y);
            return blueFirst ? Rgb{third, green, first} : Rgb{first, green, third};
        });
        run.apply(brighten);
    }

    // On YUV only the luma is smoothed.
    void paintSamples(const Band& band, PixelRun& run) const {
        // In YUYV every second byte is luma, so a step of 2 skips the chroma.
        const int step = band.ctx.is(kYuyv) ? 2 : 1;
        run.apply([&](Yuv pixel, int x, int y) {
            if (isSkin(pixel)) pixel.y = average.at<1>(band, step, x, y)[0];
            return pixel;
        });
        // The brightness curve is meant for R, G and B, hence the way there and back, which skin
        // and other pixels both take.
        convertToRgb(run);
        run.apply(brighten);
        convertToYuv(run);
    }

    ZVEResult process(const Band& band) const {
        const auto onSamples = [&](PixelRun& run) { paintSamples(band, run); };
        switch (band.ctx.layout) {
        case kYuyv: forEachChainedPairRun(band, onSamples); break;
        case kNv21: forEachSampleRun(band, ChromaFrom::FirstPixel, onSamples); break;
        default: forEachRun(band, [&](PixelRun& run) { paintColours(band, run); }); break;
        }
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kComplexionOptimizing = cameraRow<ComplexionOptimizing>(
    ZVE_EFFECT_ComplexionOptimizing, {kTrueColour, ComplexionOptimizing_RGB}, ComplexionOptimizing_NV21,
    ComplexionOptimizing_YUYV, kTakes<ComplexionOptimizingParams>);

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(ComplexionOptimizing_RGB, multiformat::ComplexionOptimizing)
ZVE_DEFINE_FILTER(ComplexionOptimizing_NV21, multiformat::ComplexionOptimizing, kNv21)
ZVE_DEFINE_FILTER(ComplexionOptimizing_YUYV, multiformat::ComplexionOptimizing, kYuyv)
