// Histograms of a bitmap, and what the estimates read from them.
#pragma once

#include <array>
#include <cstdint>

#include "analysis/pixels.h"

namespace ozve::analysis {

using Histogram = std::array<uint32_t, 256>;
using ChannelHistograms = std::array<Histogram, 3>;

void addCounts(uint32_t* bins, const Histogram& counts);

// Red, green and blue of an RGB bitmap.
ChannelHistograms countChannels(const MBitmap& bitmap);

// The bytes of plane 0: the levels of a grey bitmap, or the Y of a YUV one.
Histogram countPlane(const MBitmap& bitmap);

// measure(pixel), a level, over an RGB bitmap.
template <class Measure>
Histogram countLevels(const MBitmap& bitmap, Measure measure) {
    Histogram histogram{};
    forEachPixel(bitmap, [&](Rgb pixel) { ++histogram[measure(pixel)]; });
    return histogram;
}

// lumaQ15 over an RGB bitmap.
Histogram countLuma(const MBitmap& bitmap);

// The pixels of levels `first` to `last`.
int64_t countOf(const Histogram& histogram, int first = 0, int last = 255);

int64_t sumOfLevels(const Histogram& histogram);

// The mean level of a histogram that is not empty, rounded down.
int meanLevel(const Histogram& histogram);

// The sum of the squared distances from meanLevel.
int64_t squaredDeviation(const Histogram& histogram);

// The level at which the running count, from black or from white, first exceeds `threshold`. If it never does, the last
// level of the way.
int crossingFromBlack(const Histogram& histogram, int64_t threshold);
int crossingFromWhite(const Histogram& histogram, int64_t threshold);

struct LevelRange {
    int low, high;
};

// The darkest and the brightest level that have pixels, of a histogram that is not empty.
LevelRange occupiedRange(const Histogram& histogram);

// The levels that cut a fraction of the pixels off each end. They lie one level inside the crossings, so those of a
// histogram of one level are the wrong way round. A fraction of 0, or a cut that leaves no level, cuts nothing.
LevelRange GetHistClipLevels(const Histogram& histogram, double highFraction, double lowFraction);

}  // namespace ozve::analysis
