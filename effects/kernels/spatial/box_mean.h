#pragma once

#include "filters/toolkit/box_sums.h"

namespace ozve::spatial {

// The mean of `count` bytes, rounded down, without a division. Half a unit is more than the reciprocal can lose.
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
            storeEach(sums, channels, run, [area = Divisor(side_ * side_)](int sum) { return area.divide(sum); });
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
