/*
 * Counts the pixels of a bitmap per level into 256 bins, and reads totals, means, spreads and cut
 * levels from the finished bins. The counting functions walk the bitmap row by row and return a
 * histogram by value. The reading functions take such a histogram and never touch the bitmap, so
 * one pass over the pixels can serve several estimates. The levels found from either end all come
 * from one directional scan.
 */
#include "analysis/counting.h"

namespace ozve::analysis {
namespace {

void count(ChannelHistograms& counts, Rgb pixel) {
    ++counts[0][pixel.r];
    ++counts[1][pixel.g];
    ++counts[2][pixel.b];
}

// The scan starts at 0 or 255 and stops short of the opposite end, whose bin is never read. That
// level is the answer both when the count would pass the threshold there and when it never does.
int crossing(const Histogram& histogram, int64_t threshold, int start, int step) {
    const int end = 255 - start;
    int64_t running = 0;
    for (int level = start; level != end; level += step) {
        running += histogram[level];
        if (running > threshold) return level;
    }
    return end;
}

}  // namespace

void addCounts(uint32_t* bins, const Histogram& counts) {
    for (int level = 0; level < 256; ++level)
        bins[level] += counts[level];
}

ChannelHistograms countChannels(const MBitmap& bitmap) {
    // Neighbours often share a level, and an increment must wait for the last one of its bin. So they take turns.
    constexpr int kTurns = 4;
    std::array<ChannelHistograms, kTurns> counts{};
    withLayout(bitmap.format, [&](auto layout) {
        const int width = bitmap.width;
        for (int y = 0; y < bitmap.height; ++y) {
            const uint8_t* row = rowOf(bitmap, y);
            int x = 0;
            // With a width of 10, pixels 0 to 7 go to the four sets in turn, and the loop below
            // puts pixels 8 and 9 in set 0.
            for (; x + kTurns <= width; x += kTurns) {
                for (int turn = 0; turn < kTurns; ++turn)
                    count(counts[turn], layout.read(row, x + turn));
            }
            for (; x < width; ++x)
                count(counts[0], layout.read(row, x));
        }
    });

    // Set 0 doubles as the total, so the merge starts at set 1.
    for (int turn = 1; turn < kTurns; ++turn) {
        for (int channel = 0; channel < 3; ++channel)
            addCounts(counts[0][channel].data(), counts[turn][channel]);
    }
    return counts[0];
}

Histogram countPlane(const MBitmap& bitmap) {
    Histogram histogram{};
    const int width = bitmap.width;
    for (int y = 0; y < bitmap.height; ++y) {
        const uint8_t* row = rowOf(bitmap, y);
        for (int x = 0; x < width; ++x)
            ++histogram[row[x]];
    }
    return histogram;
}

Histogram countLuma(const MBitmap& bitmap) {
    return countLevels(bitmap, [](Rgb pixel) { return lumaQ15(pixel); });
}

// Both ends are included, and a `first` above `last` gives 0.
int64_t countOf(const Histogram& histogram, int first, int last) {
    int64_t pixels = 0;
    for (int level = first; level <= last; ++level)
        pixels += histogram[level];
    return pixels;
}

int64_t sumOfLevels(const Histogram& histogram) {
    int64_t sum = 0;
    for (int level = 0; level < 256; ++level)
        sum += int64_t{histogram[level]} * level;
    return sum;
}

int meanLevel(const Histogram& histogram) { return int(sumOfLevels(histogram) / countOf(histogram)); }

int64_t squaredDeviation(const Histogram& histogram) {
    const int mean = meanLevel(histogram);
    int64_t sum = 0;
    for (int level = 0; level < 256; ++level)
        sum += int64_t{histogram[level]} * (level - mean) * (level - mean);
    return sum;
}

int crossingFromBlack(const Histogram& histogram, int64_t threshold) { return crossing(histogram, threshold, 0, 1); }
int crossingFromWhite(const Histogram& histogram, int64_t threshold) { return crossing(histogram, threshold, 255, -1); }

LevelRange occupiedRange(const Histogram& histogram) {
    return {crossingFromBlack(histogram, 0), crossingFromWhite(histogram, 0)};
}

LevelRange GetHistClipLevels(const Histogram& histogram, double highFraction, double lowFraction) {
    const double total = double(countOf(histogram));
    // With 200 pixels and a fraction of 0.25 the threshold is 50. If the running count first
    // exceeds 50 at level 40, the low cut is 41. A crossing at 255 would give 256, which the
    // return turns back into 0.
    const int low = crossingFromBlack(histogram, toInt(total * lowFraction)) + 1;
    const int high = crossingFromWhite(histogram, toInt(total * highFraction)) - 1;
    return {lowFraction == 0 || low > 255 ? 0 : low, highFraction == 0 || high < 0 ? 255 : high};
}

}  // namespace ozve::analysis
