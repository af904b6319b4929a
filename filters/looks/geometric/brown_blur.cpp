#include <numeric>

#include "filters/looks/geometric/shared_steps.h"

namespace ozve::geometric {
namespace {

// A brown monochrome far out of focus: a ground to write on. Each call's rectangle is blurred by itself.
struct BrownBlur {
    static constexpr int kReach = 32;
    static constexpr TruncatingGreyMixer kGrey{0.4f, 0.6f, 0.4f, 0.6f, 0.2f, 0.8f};

    // The lines of greys that are weighed together, the middle one at kReach.
    using Taps = std::array<const uint8_t*, 2 * kReach + 1>;

    std::array<uint16_t, kReach + 1> weights;  // from the outermost to the middle one
    Divisor totalWeight;
    ChannelTables brown;

    ZVEResult prepare(EffectCtx&) {
        std::array<int, 2 * kReach + 1> row;
        gaussianRow(row, 210.125, 660.12659875);
        std::copy_n(row.begin(), weights.size(), weights.begin());
        totalWeight = Divisor(std::accumulate(row.begin(), row.end(), 0));

        // The soft light of (116, 71, 41), by how far each of its channels leans from mid-grey.
        const auto tinted = [](double lean) {
            return tabulate([lean](int level) {
                const double base = unitOf(level);
                return (base + (base - base * base) * lean) * 255.0;
            });
        };
        brown =
            ChannelTables{tinted(-0.09019607305526733), tinted(-0.4431372284889221), tinted(-0.678431361913681)}.then(
                BuildLevelsLUT(15, 255, 0, 255, 0.9174311926605504));
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        const int width = band.width(), height = band.height();
        Buffer<uint8_t> padded, plane;
        ZVE_TRY(padded.allocate(width + 2 * kReach));
        ZVE_TRY(plane.allocate(width, height));
        for (int row = 0; row < height; ++row) {
            readGreys(band, band.rect.top + row, padded.data());
            blurRow(padded.data(), width, &plane[row * width]);
        }
        forEachRunOf(band.rect, [&](PixelRun& run) {
            Taps rows;
            for (int tap = 0; tap <= 2 * kReach; ++tap) {
                const int row = clampTo(run.y - band.rect.top + tap - kReach, 0, height - 1);
                rows[tap] = &plane[row * width + run.x - band.rect.left];
            }
            uint8_t greys[PixelRun::kCapacity];
            weigh(rows, run.count, greys);
            for (int i = 0; i < run.count; ++i) {
                run.set(i, brown[greys[i]]);
            }
            writeRun(band, run);
        });
        return ZVE_OK;
    }

    // One row of the rectangle, with its ends repeated for the blur's reach.
    static void readGreys(const Band& band, int y, uint8_t* padded) {
        uint8_t* greys = padded + kReach;
        forEachRunOf({band.rect.left, y, band.rect.right, y + 1}, [&](PixelRun& run) {
            readRun(band.ctx, band.src, run);
            run.apply(kGrey);
            std::copy_n(run.channel[0], run.count, greys + run.x - band.rect.left);
        });
        std::fill_n(padded, kReach, greys[0]);
        std::fill_n(greys + band.width(), kReach, greys[band.width() - 1]);
    }

    void blurRow(const uint8_t* padded, int width, uint8_t* blurred) const {
        for (int left = 0; left < width; left += PixelRun::kCapacity) {
            Taps shifted;
            std::iota(shifted.begin(), shifted.end(), padded + left);
            weigh(shifted, std::min(width - left, PixelRun::kCapacity), blurred + left);
        }
    }

    // The weights are symmetric, so opposite taps share a product. `count` is at most a run's capacity.
    void weigh(const Taps& taps, int count, uint8_t* means) const {
        uint32_t sums[PixelRun::kCapacity];
        for (int i = 0; i < count; ++i) {
            sums[i] = uint32_t{weights[kReach]} * taps[kReach][i];
        }
        for (int tap = 0; tap < kReach; ++tap) {
            const uint8_t *before = taps[tap], *behind = taps[2 * kReach - tap];
            const uint16_t weight = weights[tap];
            for (int i = 0; i < count; ++i) {
                sums[i] += uint32_t{weight} * uint16_t(before[i] + behind[i]);
            }
        }
        std::transform(sums, sums + count, means, [total = totalWeight](int sum) { return total.divide(sum); });
    }
};

}  // namespace

constexpr Effect kHandWrittenSection01 =
    lookRow<BrownBlur>(ZVE_EFFECT_HandWritten_Section01, HandWritten_Section01_RGB);

}  // namespace ozve::geometric

ZVE_DEFINE_FILTER(HandWritten_Section01_RGB, geometric::BrownBlur)
