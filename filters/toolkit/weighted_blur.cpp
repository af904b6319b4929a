#include "filters/toolkit/weighted_blur.h"

#include <numeric>

#include "effects/setup/tables/curves.h"
#include "filters/toolkit/stages/lanes.h"

namespace ozve {
namespace {

// A vector of bytes is weighed as its even and its odd ones, which part without being moved.
constexpr int kBlock = sizeof(UnsignedLanes);

UnsignedLanes evenBytes(const uint8_t* bytes) { return loadUnaligned<UnsignedLanes>(bytes) & 255; }
UnsignedLanes oddBytes(const uint8_t* bytes) { return loadUnaligned<UnsignedLanes>(bytes) >> 8; }

// A weighted mean, exact, with nothing widened and nothing divided. It is estimated from below, in 256ths of a level.
// Where the next level lies within the estimate's shortfall, the sum is so close to that level times the total that its
// lower 16 bits tell which of the two is greater.
struct NarrowMean {
    UnsignedLanes estimate{}, sum{};

    // `samples` is one tap or the sum of two, and `mean` their mean in 256ths.
    void add(UnsignedLanes samples, UnsignedLanes mean, UnsignedLanes weight, UnsignedLanes share) {
        estimate += UnsignedLanes(multiplyHigh(Lanes(mean), Lanes(share)));
        sum += samples * weight;
    }

    UnsignedLanes levels(uint16_t total, uint16_t shortfall) const {
        const UnsignedLanes least = estimate >> 8, most = (estimate + shortfall) >> 8;
        return Lanes(sum - most * total) < 0 ? least : most;
    }
};

}  // namespace

void BlurKernel::buildGaussian(int reach, double spread, double scale) {
    const std::span<int> weights(weights_.data(), 2 * reach + 1);
    gaussianRow(weights, spread, scale);
    reach_ = reach;
    total_ = std::accumulate(weights.begin(), weights.end(), 0);

    isNarrow_ = reach <= kMaxNarrowReach && int64_t{shortfall()} * total_ / 256 < INT16_MAX;
    for (int tap = 0; isNarrow_ && tap <= reach; ++tap) {
        const int64_t weight = weights[tap] * (tap < reach ? 2 : 1);
        narrowTaps_[tap].weight.fill(uint16_t(weights[tap]));
        narrowTaps_[tap].share.fill(uint16_t(std::min<int64_t>((weight << 16) / total_, UINT16_MAX)));
    }
}

void BlurKernel::weigh(const Taps& taps, int count, uint8_t* means) const {
    weighEither([&](int tap) { return taps[tap]; }, count, means);
}

void BlurKernel::weighAlong(const uint8_t* first, int count, uint8_t* means) const {
    weighEither([first](int tap) { return first + tap; }, count, means);
}

template <class LineAt>
void BlurKernel::weighEither(LineAt lineAt, int count, uint8_t* means) const {
    if (isNarrow_ && count >= kBlock) {
        weighIn16Bits(lineAt, count, means);
    } else {
        weighIn32Bits(lineAt, count, means);
    }
}

// The weights are symmetric, so opposite taps share a product.
template <class LineAt>
void BlurKernel::weighIn32Bits(LineAt lineAt, int count, uint8_t* means) const {
    int sums[PixelRun::kCapacity];
    const uint8_t* middle = lineAt(reach_);
    std::transform(middle, middle + count, sums, [weight = weights_[reach_]](int v) { return weight * v; });
    for (int tap = 0; tap < reach_; ++tap) {
        const uint8_t *before = lineAt(tap), *behind = lineAt(2 * reach_ - tap);
        for (int i = 0, weight = weights_[tap]; i < count; ++i) {
            sums[i] += weight * (before[i] + behind[i]);
        }
    }
    std::transform(sums, sums + count, means, [total = Divisor(total_)](int sum) { return total.divide(sum); });
}

// Two blocks at a time, so that each tap's weight and share are loaded once for both.
template <class LineAt>
void BlurKernel::weighIn16Bits(LineAt lineAt, int count, uint8_t* means) const {
    const int reach = reach_;
    const auto total = uint16_t(total_), doubt = uint16_t(shortfall());
    for (int done = 0; done < count; done += 2 * kBlock) {
        // The last blocks may overlap the ones before, or each other.
        const int starts[2] = {std::min(done, count - kBlock), std::min(done + kBlock, count - kBlock)};
        NarrowMean even[2], odd[2];
        const auto add = [&](int tap, int block, UnsignedLanes evens, UnsignedLanes odds, int toMean) {
            const auto weight = std::bit_cast<UnsignedLanes>(narrowTaps_[tap].weight);
            const auto share = std::bit_cast<UnsignedLanes>(narrowTaps_[tap].share);
            even[block].add(evens, evens << toMean, weight, share);
            odd[block].add(odds, odds << toMean, weight, share);
        };
        for (int block = 0; block < 2; ++block) {
            const uint8_t* middle = lineAt(reach) + starts[block];
            add(reach, block, evenBytes(middle), oddBytes(middle), 8);
        }
        for (int tap = 0; tap < reach; ++tap) {
            for (int block = 0; block < 2; ++block) {
                const uint8_t *before = lineAt(tap) + starts[block], *behind = lineAt(2 * reach - tap) + starts[block];
                add(tap, block, evenBytes(before) + evenBytes(behind), oddBytes(before) + oddBytes(behind), 7);
            }
        }
        for (int block = 0; block < 2; ++block) {
            const UnsignedLanes levels = even[block].levels(total, doubt) | odd[block].levels(total, doubt) << 8;
            storeUnaligned(means + starts[block], levels);
        }
    }
}

ZVEResult BlurredRows::Ring::allocate(int left, int width, int rows, int channels) {
    left_ = left;
    width_ = width;
    rows_ = rows;
    channels_ = channels;
    return bytes_.allocate(width, rows * channels);
}

ZVEResult BlurredRows::start(const MRect& rect, const MRect& bounds) {
    const int reach = kernel_.reach();
    rect_ = rect;
    source_ = {std::max(rect.left - reach, bounds.left), std::max(rect.top - reach, bounds.top),
               std::min(rect.right + reach, bounds.right), std::min(rect.bottom + reach, bounds.bottom)};
    nextRow_ = source_.top;

    // Nothing is held that the image's rows would not hold: a short image keeps no more rows than it has.
    isShort_ = heightOf(bounds) <= 2 * reach + 1 && widthOf(source_) == widthOf(rect);
    const bool keepsEveryRow = keep_ == kSharpToo && source_.top == rect.top && source_.bottom == rect.bottom;
    if (!isShort_ && !keepsEveryRow) ZVE_TRY(line_.allocate(widthOf(source_), channels_));
    if (keep_ == kSharpToo && !isShort_) {
        ZVE_TRY(sharp_.allocate(source_.left, widthOf(source_), std::min(reach + 1, heightOf(rect)), channels_));
    }
    return blurredAcross_.allocate(rect.left, widthOf(rect), std::min(2 * reach + 1, heightOf(source_)), channels_);
}

PixelRun BlurredRows::blurredUnder(const PixelRun& run) {
    readRowsAround(run.y);
    return blurDown(run);
}

// Out of line, so that its taps are not on the stack while the rows are read: a read may run another blur.
[[gnu::noinline]] PixelRun BlurredRows::blurDown(const PixelRun& run) {
    const int reach = kernel_.reach();
    PixelRun blurred(run.x, run.y, run.count);
    BlurKernel::Taps rows;
    for (int tap = 0; tap <= 2 * reach; ++tap) {
        rows[tap] = blurredAcross_.at(run.x, clampTo(run.y + tap - reach, source_.top, source_.bottom - 1), 0);
    }
    for (int channel = 0; channel < channels_; ++channel) {
        if (channel > 0) std::for_each_n(rows.begin(), 2 * reach + 1, [&](auto& line) { line += widthOf(rect_); });
        uint8_t means[PixelRun::kCapacity];
        kernel_.weigh(rows, run.count, means);
        std::copy_n(means, run.count, blurred.channel[channel]);
    }
    for (int channel = channels_; channel < 3; ++channel) {
        std::copy_n(blurred.channel[0], run.count, blurred.channel[channel]);
    }
    return blurred;
}

PixelRun BlurredRows::sharpUnder(const PixelRun& run) {
    readRowsAround(run.y);
    PixelRun sharp(run.x, run.y, run.count);
    if (isShort_) {
        read_(sharp);
        for (int channel = channels_; channel < 3; ++channel) {
            std::copy_n(sharp.channel[0], run.count, sharp.channel[channel]);
        }
        return sharp;
    }
    for (int channel = 0; channel < 3; ++channel) {
        std::copy_n(sharp_.at(run.x, run.y, channel < channels_ ? channel : 0), run.count, sharp.channel[channel]);
    }
    return sharp;
}

void BlurredRows::readRowsAround(int y) {
    for (const int end = std::min(y + kernel_.reach() + 1, source_.bottom); nextRow_ < end; ++nextRow_) {
        readRow(nextRow_);
    }
}

void BlurredRows::readRow(int y) {
    uint8_t* rows[3];
    for (int channel = 0; channel < channels_; ++channel) {
        rows[channel] = rowFor(y, channel);
    }
    forEachRunOf({source_.left, y, source_.right, y + 1}, [&](PixelRun& run) {
        read_(run);
        for (int channel = 0; channel < channels_; ++channel) {
            std::copy_n(run.channel[channel], run.count, rows[channel] + run.x - source_.left);
        }
    });
    for (int channel = 0; channel < channels_; ++channel) {
        blurAlongRow(y, channel, rows[channel]);
    }
}

// Where the kernel reaches beyond the image, or the row is blurred in place, the taps are read from a copy with the
// edge repeated. In place, the bytes before x are means already: the copy carries them over from the last step.
void BlurredRows::blurAlongRow(int y, int channel, const uint8_t* row) {
    const int reach = kernel_.reach();
    uint8_t padded[2 * BlurKernel::kMaxReach + PixelRun::kCapacity];
    for (int x = rect_.left; x < rect_.right; x += PixelRun::kCapacity) {
        const int count = std::min(rect_.right - x, PixelRun::kCapacity);
        const int first = x - reach, end = x + count + reach;
        const uint8_t* taps = row + first - source_.left;
        if (isShort_ || first < source_.left || end > source_.right) {
            const int from = std::max(isShort_ ? x : first, source_.left), to = std::min(end, source_.right);
            if (isShort_ && x > rect_.left) {
                std::copy_n(padded + PixelRun::kCapacity, reach, padded);
            } else {
                std::fill(padded, padded + (from - first), row[0]);
            }
            std::copy(row + from - source_.left, row + to - source_.left, padded + (from - first));
            std::fill(padded + (to - first), padded + (end - first), row[widthOf(source_) - 1]);
            taps = padded;
        }
        kernel_.weighAlong(taps, count, blurredAcross_.at(x, y, channel));
    }
}

}  // namespace ozve
