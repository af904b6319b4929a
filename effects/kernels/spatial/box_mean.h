#pragma once

#include "filters/toolkit/box_sums.h"

namespace ozve::spatial {

// The mean of `count` bytes, 64 or more, rounded down, in a form that vectorises: an estimate from the top 15 bits of
// their sum, which is right or one short.
class ExactMean {
public:
    explicit ExactMean(int count)
        : count_(count),
          shift_(int(std::bit_width(uint32_t(count))) - 7),
          scale_(int((int64_t{1} << (shift_ + 22)) / count)) {}

    int operator()(int sum) const {
        const int estimate = (sum >> shift_) * scale_ >> 22;
        return estimate + (sum - estimate * count_ >= count_);
    }

private:
    int count_, shift_, scale_;
};

// The same for any count, and a sum that may not fit an int. Half a unit is more than the reciprocal can lose.
class WideMean {
public:
    explicit WideMean(int64_t count = 1) : reciprocal_(1.0 / double(count)) {}

    int operator()(int64_t sum) const { return int((double(sum) + 0.5) * reciprocal_); }

private:
    double reciprocal_;
};

// From the sums of a square window to its mean. A small window is scaled twice by 1024 / side, rounded, which leaves a
// flat area a few levels off: that is the look. For a large one that scale is too coarse, and the mean is exact.
class BoxMean {
public:
    static constexpr int kFirstExactSide = 121;

    explicit BoxMean(int side = 1) : side_(side), scale_(toInt(double{1024.0f / float(side)} + 0.5)) {}

    // Sets the first `channels` of the run.
    void store(const RunSums& sums, int channels, PixelRun& run) const {
        if (side_ < kFirstExactSide) {
            storeEach(sums, channels, run,
                      [scale = scale_](int sum) { return std::min((sum * scale >> 10) * scale >> 10, 255); });
        } else {
            storeEach(sums, channels, run, ExactMean(side_ * side_));
        }
    }

    void store(const WideRunSums& sums, int channels, PixelRun& run) const {
        storeEach(sums, channels, run, WideMean(int64_t{side_} * side_));
    }

private:
    template <class Sums, class Mean>
    static void storeEach(const Sums& sums, int channels, PixelRun& run, Mean mean) {
        for (int c = 0; c < channels; ++c) {
            for (int i = 0, count = run.count; i < count; ++i) {
                run.channel[c][i] = int16_t(mean(sums.channel[c][i]));
            }
        }
    }

    int side_, scale_;
};

}  // namespace ozve::spatial
