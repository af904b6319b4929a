#pragma once

#include <array>
#include <cstdint>

#include "analysis/pixels.h"
#include "image/rect.h"

namespace ozve::analysis {

// The mean and the spread of each channel over a rectangle of an RGB bitmap, in 1024ths of a level, from one reading.
class Moments {
public:
    static constexpr int kLevel = 1024;

    // The rectangle is not empty.
    Moments(const MBitmap& bitmap, const MRect& rect) : count_(uint32_t(widthOf(rect) * heightOf(rect))) {
        forEachPixel(bitmap, rect, [&](Rgb pixel) {
            add(0, pixel.r);
            add(1, pixel.g);
            add(2, pixel.b);
        });
    }

    uint32_t count() const { return count_; }

    int mean(int channel) const { return toInt(float(sums_[channel]) / float(count_) * kLevel); }

    // The sum of (1024 sample - mean)^2, multiplied out. The terms may wrap; their total fits.
    uint64_t squaredDeviation(int channel) const {
        const uint64_t centre = uint64_t(mean(channel));
        return squares_[channel] * kLevel * kLevel - 2 * kLevel * centre * sums_[channel] + count_ * centre * centre;
    }

private:
    void add(int channel, int sample) {
        sums_[channel] += uint32_t(sample);
        squares_[channel] += uint32_t(sample * sample);
    }

    uint32_t count_;
    std::array<uint64_t, 3> sums_{}, squares_{};
};

}  // namespace ozve::analysis
