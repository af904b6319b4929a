// The tone curve of the dynamic-lighting effect: a shadow lift, then Reinhard's photographic tone mapping.
#include <ozve/analysis.h>

#include <algorithm>
#include <cmath>

#include "analysis/counting.h"

namespace ozve::analysis {
namespace {

Histogram countLuminance(const MBitmap& bitmap) {
    if (isOnePlane(bitmap.format)) return countPlane(bitmap);
    return countLevels(bitmap, [](Rgb pixel) { return (32 * pixel.r + 83 * pixel.g + 13 * pixel.b) >> 7; });
}

Histogram smoothed(const Histogram& histogram) {
    Histogram result;
    for (int level = 0; level < 256; ++level) {
        const int first = std::max(level - 1, 0);
        const int last = std::min(level + 1, 255);
        result[level] = uint32_t(countOf(histogram, first, last) / (last - first + 1));
    }
    return result;
}

// ln(level + 1), times 1024.
int logLevel(int level) { return toInt(1024 * std::log(level + 1.0)); }

// The geometric mean of level + 1, kept inside the range.
int logAverage(const Histogram& histogram, LevelRange range) {
    int64_t sum = 0;
    for (int level = 0; level < 256; ++level)
        sum += (int64_t{histogram[level]} * logLevel(level)) >> 10;
    int mean = toInt(std::exp(double(sum) / double(countOf(histogram))) + 0.5);
    if (mean < range.low) mean = range.low + 2;
    return mean > range.high ? range.high - 2 : mean;
}

// From a quarter of the typical key, for a scene whose mean is its darkest level, to four times, for its brightest.
double sceneKey(int typicalKey, int mean, LevelRange range) {
    const double position = double(2 * logLevel(mean) - logLevel(range.low) - logLevel(range.high)) /
                            (logLevel(range.high) - logLevel(range.low));
    return clampTo(toInt(typicalKey * std::pow(4.0, position) + 0.5), 1, 100) / 100.0;
}

// How far the shadow lift bends: the more of the picture is dark, the further.
int shadowBend(const Histogram& histogram, int strength) {
    constexpr int kLastDarkLevel = 49;
    const int darkPercent = int(100 * countOf(histogram, 0, kLastDarkLevel) / countOf(histogram));
    const int amount = (strength * darkPercent + 50) / 100;
    return amount * 255 * 1024 / 144800;  // 180 at most: the length of the diagonal from the middle to a corner
}

// A Bezier curve of the fourth degree, which is the diagonal until it is bent.
Lut shadowLiftCurve(int bend) {
    constexpr int kSamples = 1000;
    constexpr int kBinomial[] = {1, 4, 6, 4, 1};
    const int controlX[] = {1, 26, 51 - bend, 153, 255};
    const int controlY[] = {1, 26, 51 + bend, 153 - bend / 2, 255};

    Lut curve = kIdentity;
    for (int sample = 0; sample < kSamples; ++sample) {
        const double along = double(sample) / kSamples;
        double x = 0;
        double y = 0;
        for (int i = 0; i < 5; ++i) {
            const double weight = kBinomial[i] * std::pow(along, i) * std::pow(1 - along, 4 - i);
            x += weight * controlX[i];
            y += weight * controlY[i];
        }
        curve.entries[toByte(x + 0.5)] = uint8_t(toByte(y + 0.5));
    }
    return curve;
}

Lut toneCurve(const Histogram& histogram, int typicalKey, int shadowLift) {
    if (countOf(histogram) == 0) return kIdentity;
    const LevelRange occupied = occupiedRange(histogram);
    const LevelRange range = {std::max(occupied.low, 5), std::max(occupied.high, 250)};
    if (range.low == range.high) return kIdentity;

    const int mean = logAverage(histogram, range);
    const double key = sceneKey(typicalKey, mean, range);
    const double white = key * range.high / mean;
    const Lut lifted = shadowLiftCurve(shadowBend(histogram, shadowLift));
    return tabulate([&](int level) {
        const double scaled = key / mean * lifted[level];
        return toInt(scaled * (1 + scaled / (white * white)) * 255 / (1 + scaled) + 0.5);
    });
}

ZVEResult MdDL_CreateParam(const MBitmap* bitmap, int key, int shadowLift, uint8_t* curve) {
    if (!bitmap || !hasPixels(*bitmap)) return ZVE_ERR_INVALID;
    if (!isAnyRgb(bitmap->format) && !isOnePlane(bitmap->format)) {
        std::fill_n(curve, 256, 0);
        return ZVE_ERR_UNSUPPORTED;
    }
    std::ranges::copy(toneCurve(smoothed(countLuminance(*bitmap)), std::max(key, 9), std::max(shadowLift, 10)).entries,
                      curve);
    return ZVE_OK;
}

}  // namespace
}  // namespace ozve::analysis

ZVEResult ZVE_GetDLightPara(const MBitmap* bitmap, int32_t key, int32_t shadowLift, uint8_t curve[256]) {
    if (!curve || key < 0 || key > 100 || shadowLift < 0 || shadowLift > 100) return ZVE_ERR_INVALID;
    return ozve::analysis::MdDL_CreateParam(bitmap, key, shadowLift, curve);
}
