#include "filters/toolkit/weighted_blur.h"

#include <numeric>

#include "effects/setup/tables/curves.h"

namespace ozve {
namespace {

// The weights are symmetric, so opposite taps share a product. One of 16 bits is twice as quick.
template <class Weight>
void addOpposites(uint32_t* __restrict sums, const uint8_t* before, const uint8_t* behind, int count, Weight weight) {
    for (int i = 0; i < count; ++i) {
        sums[i] += uint32_t{weight} * uint16_t(before[i] + behind[i]);
    }
}

}  // namespace

void BlurKernel::buildGaussian(int reach, double spread, double scale) {
    const std::span<int> weights(weights_.data(), 2 * reach + 1);
    gaussianRow(weights, spread, scale);
    reach_ = reach;
    total_ = Divisor(std::accumulate(weights.begin(), weights.end(), 0));
}

void BlurKernel::weigh(const Taps& taps, int count, uint8_t* means) const {
    uint32_t sums[PixelRun::kCapacity];
    std::transform(taps[reach_], taps[reach_] + count, sums, [weight = weights_[reach_]](int v) { return weight * v; });
    for (int tap = 0; tap < reach_; ++tap) {
        const uint8_t *before = taps[tap], *behind = taps[2 * reach_ - tap];
        if (weights_[tap] > UINT16_MAX) {
            addOpposites(sums, before, behind, count, uint32_t(weights_[tap]));
        } else if (weights_[tap] > 0) {
            addOpposites(sums, before, behind, count, uint16_t(weights_[tap]));
        }
    }
    std::transform(sums, sums + count, means, [total = total_](int sum) { return total.divide(sum); });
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

    const int rows = heightOf(source_);
    ZVE_TRY(sharp_.allocate(rect.left - reach, widthOf(rect) + 2 * reach, std::min(reach + 1, rows), channels_));
    return blurredAcross_.allocate(rect.left, widthOf(rect), std::min(2 * reach + 1, rows), channels_);
}

PixelRun BlurredRows::blurredUnder(const PixelRun& run) {
    readRowsAround(run.y);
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
    forEachRunOf({source_.left, y, source_.right, y + 1}, [&](PixelRun& run) {
        read_(run);
        for (int channel = 0; channel < channels_; ++channel) {
            std::copy_n(run.channel[channel], run.count, sharp_.at(run.x, y, channel));
        }
    });
    for (int channel = 0; channel < channels_; ++channel) {
        blurAlongRow(y, channel);
    }
}

void BlurredRows::blurAlongRow(int y, int channel) {
    const int reach = kernel_.reach(), width = widthOf(rect_);
    uint8_t* padded = sharp_.at(rect_.left - reach, y, channel);
    uint8_t* first = sharp_.at(source_.left, y, channel);
    uint8_t* end = first + widthOf(source_);
    std::fill(padded, first, *first);
    std::fill(end, padded + width + 2 * reach, end[-1]);

    BlurKernel::Taps shifted;
    for (int done = 0; done < width; done += PixelRun::kCapacity) {
        std::iota(shifted.begin(), shifted.begin() + 2 * reach + 1, padded + done);
        kernel_.weigh(shifted, std::min(width - done, PixelRun::kCapacity),
                      blurredAcross_.at(rect_.left + done, y, channel));
    }
}

}  // namespace ozve
