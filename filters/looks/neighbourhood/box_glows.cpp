#include <numeric>

#include "filters/looks/neighbourhood/shared_steps.h"

namespace ozve::neighbourhood {
namespace {

// The mean of the square around each pixel, as far as the square lies inside the call's rectangle. It keeps the rows
// that it has read until they leave the square, so a glow works in place.
template <int kRadius>
class BoxMeans {
public:
    explicit BoxMeans(const Band& band)
        : band_(band), width_(band.width()), keptRows_(std::clamp(band.height() - kRadius - 1, 0, kSide)) {}

    // Hands `combine` each run of the source and its means, and writes the run.
    ZVEResult paint(Combine combine) {
        const MRect rect = band_.rect;
        if (keptRows_ > 0) ZVE_TRY(rows_.allocate(width_, 3 * keptRows_));
        ZVE_TRY(columns_.allocateZeroed(width_, 3));
        for (int y = rect.top - kRadius; y < rect.bottom; ++y) {
            if (y - kRadius > rect.top) removeRow(y - kRadius - 1);
            if (y + kRadius < rect.bottom) addRow(y + kRadius);
            if (y < rect.top) continue;
            forEachRun(band_.over({rect.left, y, rect.right, y + 1}), [&](PixelRun& run) {
                PixelRun means = meansUnder(run);
                combine(run, means);
            });
        }
        return ZVE_OK;
    }

private:
    static constexpr int kSide = 2 * kRadius + 1;

    // Only the rows that will leave the square before the rectangle ends are kept.
    bool isKept(int y) const { return y < band_.rect.bottom - kRadius - 1; }
    uint8_t* row(int y, int channel) { return &rows_[((y - band_.rect.top) % keptRows_ * 3 + channel) * width_]; }
    uint16_t* columns(int channel) { return &columns_[channel * width_]; }

    static int spanInside(int position, int first, int end) {
        return std::min(position + kRadius + 1, end) - std::max(position - kRadius, first);
    }

    void addRow(int y) {
        forEachRunOf({band_.rect.left, y, band_.rect.right, y + 1}, [&](PixelRun& run) {
            readRun(band_.ctx, band_.src, run);
            for (int channel = 0, offset = run.x - band_.rect.left; channel < 3; ++channel) {
                uint16_t* sums = columns(channel) + offset;
                if (isKept(y)) std::copy_n(run.channel[channel], run.count, row(y, channel) + offset);
                std::transform(sums, sums + run.count, run.channel[channel], sums, std::plus{});
            }
        });
    }

    void removeRow(int y) {
        for (int channel = 0; channel < 3; ++channel) {
            uint16_t* sums = columns(channel);
            std::transform(sums, sums + width_, row(y, channel), sums, std::minus{});
        }
    }

    PixelRun meansUnder(const PixelRun& run) {
        const MRect rect = band_.rect;
        const int rows = spanInside(run.y, rect.top, rect.bottom), offset = run.x - rect.left;
        // Within the square's reach of the rectangle's edges, the columns beyond them count as 0.
        const int firstInside = std::clamp(kRadius - offset, 0, run.count);
        const int endInside = std::clamp(width_ - kRadius - offset, firstInside, run.count);
        PixelRun means(run.x, run.y, run.count);
        for (int channel = 0; channel < 3; ++channel) {
            const uint16_t* sums = columns(channel) + offset;
            const auto meanAt = [&](int i, int total) {
                const int pixels = rows * spanInside(run.x + i, rect.left, rect.right);
                means.channel[channel][i] = int16_t(toByte(float(total) / float(pixels)));
            };
            const auto nearEdge = [&](int i) {
                const int first = std::max(offset + i - kRadius, 0), end = std::min(offset + i + kRadius + 1, width_);
                meanAt(i, std::accumulate(sums - offset + first, sums - offset + end, 0));
            };
            for (int i = 0; i < firstInside; ++i) {
                nearEdge(i);
            }
            for (int i = firstInside; i < endInside; ++i) {
                // Each half fits 16 bits, and the quotient is exact in single precision.
                uint16_t before = 0, behind = sums[i];
#pragma GCC unroll 8
                for (int step = 1; step <= kRadius; ++step) {
                    before += sums[i - step];
                    behind += sums[i + step];
                }
                meanAt(i, before + behind);
            }
            for (int i = endInside; i < run.count; ++i) {
                nearEdge(i);
            }
        }
        return means;
    }

    const Band& band_;
    int width_, keptRows_;
    Buffer<uint8_t> rows_;      // those inside the square, in a ring
    Buffer<uint16_t> columns_;  // their sums
};

// A soft focus.
struct Softness {
    static constexpr bool kEndsWithIntensityMix = true;

    ZVEResult process(const Band& band) const {
        return BoxMeans<6>(band).paint([](PixelRun& run, PixelRun& means) {
            run.apply([&](Rgb pixel, int x) { return (means[x] * 110 + pixel * 146) >> 8; });
        });
    }
};

// A bright glow, which is white for every colour but green.
struct Softness02 {
    static constexpr bool kEndsWithIntensityMix = true;

    static constexpr AmountByHue kAllButGreens{[](int hue) {
        int amount = 0;
        for (const int centre : {0, 60, 180, 240, 300}) {
            const int apart = std::max(hue - centre, centre - hue);
            amount += hueRamp(-100, clampTo(45 - std::min(apart, 360 - apart), 0, 30));
        }
        return amount;
    }};

    ZVEResult process(const Band& band) const {
        return BoxMeans<6>(band).paint([](PixelRun& run, PixelRun& means) {
            kAllButGreens.saturate(means);
            run.apply([&](Rgb pixel, int x) { return perChannel(screen256, means[x], pixel); });
        });
    }
};

// A wide, bright glow with a little less red.
struct WeddingWarm {
    PairTable glow;
    Lut red;

    ZVEResult prepare(EffectCtx&) {
        const Lut contrast = spline({{0, 0}, {77, 50}, {197, 208}, {255, 255}});
        glow.fill([&](int mean, int base) {
            return (1 - (1 - float(contrast[mean]) / 255.0f) * (1 - float(base) / 255.0f)) * 255.0f;
        });
        red = spline({{0, 0}, {140, 124}, {255, 255}});
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        return BoxMeans<8>(band).paint([&](PixelRun& run, PixelRun& means) {
            blend(run, glow, means);
            run.apply([&](Rgb pixel) { return Rgb{red[pixel.r], pixel.g, pixel.b}; });
        });
    }
};

}  // namespace

constexpr Effect kSoftness = lookRow<Softness>(ZVE_EFFECT_Softness, Softness_RGB, kTakes<FilterParamBlock>);
constexpr Effect kSoftness02 = lookRow<Softness02>(ZVE_EFFECT_Softness02, Softness02_RGB, kTakes<FilterParamBlock>);
constexpr Effect kWeddingWarm = lookRow<WeddingWarm>(ZVE_EFFECT_WeddingWarm, WeddingWarm_RGB);

}  // namespace ozve::neighbourhood

ZVE_DEFINE_FILTER(Softness_RGB, neighbourhood::Softness)
ZVE_DEFINE_FILTER(Softness02_RGB, neighbourhood::Softness02)
ZVE_DEFINE_FILTER(WeddingWarm_RGB, neighbourhood::WeddingWarm)
