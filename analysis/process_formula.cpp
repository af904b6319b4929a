// From a histogram to the parameter block of the levels or the exposure effect.
#include "analysis/process_formula.h"

#include <ozve/analysis.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ozve::analysis {

LevelRange GetHistClipRange(const Histogram& histogram, int fewBins, double fraction) {
    // With {0, 255} setStretch arrives at a gain of 1 and no offset, so an empty histogram changes
    // nothing.
    if (countOf(histogram) == 0) return {0, 255};
    const LevelRange occupied = occupiedRange(histogram);

    // Burnt-out pixels are left out of the total, so a white sky does not deepen the cuts.
    const double total = double(countOf(histogram, 0, 254));
    // Half a percent of the pixels, shared among the few levels: about 5000 for a million pixels
    // and one level. A picture that is all 255 has a total and a floor of 0, and its single level
    // then returns below.
    const uint32_t noiseFloor = toUnsigned(total * 0.005 / fewBins);
    if (std::ranges::count_if(histogram, [&](uint32_t count) { return count > noiseFloor; }) <= fewBins) {
        return occupied;
    }

    // From each crossing, back out to the nearest level that has pixels.
    const auto outward = [&](int level, int step, int limit) {
        // The walk ends because the limit has pixels itself. Starting on the limit, a step would
        // pass it and could leave the array.
        if (level == limit) return level;
        do {
            level += step;
        } while (histogram[level] == 0);
        // At least one step is taken: from 12, with 11 and 10 empty and pixels at 9, the result is
        // 9.
        return level;
    };
    const int64_t cut = int64_t(total * fraction);
    return {outward(crossingFromBlack(histogram, cut), -1, occupied.low),
            outward(crossingFromWhite(histogram, cut), 1, occupied.high)};
}

namespace {

constexpr int kUnity = 256;

Histogram histogramAt(const int32_t* record, int index) {
    Histogram histogram;
    std::copy_n(record + 256 * index, 256, histogram.begin());
    return histogram;
}

// The levels block is a matrix of 3 rows: the weights of the three channels, then an offset.
void setMatrixEntry(void* block, int row, int column, int32_t value) {
    // The block comes as a bare pointer, so no alignment is assumed. Row 1, column 3 lands at byte
    // 28.
    storeUnaligned(static_cast<uint8_t*>(block) + (4 * row + column) * sizeof value, value);
}

enum class Offset { Exact, WholeLevels };

void setStretch(void* block, int channel, LevelRange range, Offset precision) {
    constexpr int kOffsetColumn = 3;
    if (range.low == range.high) return setMatrixEntry(block, channel, channel, kUnity);

    // A range of 55 to 225 gives a gain of 1.5, stored as 384, and an exact offset of -82.5.
    const float gain = 255.0f / float(range.high - range.low);
    const float exact = -(gain * float(range.low));
    const float offset = precision == Offset::Exact ? exact : float(toInt(exact));
    setMatrixEntry(block, channel, channel, toInt(double(gain * kUnity) + 0.5));
    setMatrixEntry(block, channel, kOffsetColumn, toInt(double(offset * kUnity) + 0.5));
}

void setChannelLevels(void* block, const int32_t* record) {
    for (int channel = 0; channel < 3; ++channel)
        setStretch(block, channel, GetHistClipRange(histogramAt(record, channel), 1, 0.006), Offset::Exact);
}

void setCommonLevels(void* block, const int32_t* record) {
    // One range for all three channels keeps greys grey, where separate ranges may shift the
    // colour.
    const LevelRange range = GetHistClipRange(histogramAt(record, 0), 3, 0.01);
    for (int channel = 0; channel < 3; ++channel)
        setStretch(block, channel, range, Offset::WholeLevels);
}

// The gain that takes the highlights to 60 % of white, less if the blacks stand above 1 %.
float idealExposure(const int32_t* record) {
    int black = 0;
    // Starting at 1 keeps the division below from zero when all is black; the cap then gives 16.
    int white = 1;
    for (int index = 0; index < 4; ++index) {
        const LevelRange range = GetHistClipRange(histogramAt(record, index), 1, 0.02);
        black = std::max(black, range.low);
        white = std::max(white, range.high);
    }
    const float gain = std::min(float(153.0 / white), 16.0f);
    // White at 204 gives 0.75; with black at 5 that becomes 0.75 * 2.55 / 5, about 0.38.
    return black > 2.55 ? float(double(gain * 255) * 0.01 / black) : gain;
}

void setExposure(void* block, const int32_t* record) {
    const float stops = float(std::log(double(idealExposure(record))) / std::numbers::ln2);
    // Rounds to twentieths of a stop: a gain of 1.5 is 0.585 stops, so 12 twentieths, and 388 is
    // stored.
    const int twentieths = toInt(0.5f + stops * 20);
    storeUnaligned<int32_t>(block, toInt(kUnity * float(std::pow(2.0, double(float(twentieths) * 0.05f)))));
}

}  // namespace
}  // namespace ozve::analysis

using namespace ozve::analysis;

ZVEResult ZVE_GetAutoProcessFormula(const int32_t* histogram, uint32_t effectId, void* block) {
    if (!hasFormula(effectId) || !histogram || !block) return ZVE_ERR_INVALID;
    const int entries = effectId == kCommonLevelsEffect ? 256 : effectId == kChannelLevelsEffect ? 768 : 1024;
    // Counts become unsigned in histogramAt, where -1 would turn into a huge one. Checking first
    // also leaves the block untouched on refusal.
    if (std::any_of(histogram, histogram + entries, [](int32_t count) { return count < 0; })) return ZVE_ERR_INVALID;

    switch (effectId) {
    case kChannelLevelsEffect: setChannelLevels(block, histogram); break;
    case kCommonLevelsEffect: setCommonLevels(block, histogram); break;
    default: setExposure(block, histogram); break;
    }
    return ZVE_OK;
}
