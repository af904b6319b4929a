// Noise is estimated as the mean size of the Laplacian over the pixels that a Sobel test finds flat.
#include "analysis/noise.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "analysis/moments.h"
#include "effects/kernels/retouch/denoise.h"

namespace ozve::analysis {
namespace {

// The first level of the effect's stronger method.
constexpr int kStrongLevel = retouch::Denoise::kFirstStrongLevel;

// What the three kernels need of one channel in one column of a 3 by 3 window.
struct Column {
    Column(int above, int middle, int below)
        : centre(middle), sum(above + middle + below), weighted(sum + middle), rise(below - above) {}

    int centre, sum, weighted, rise;
};

using Columns = std::array<Column, 3>;

struct FlatPixels {
    int64_t count = 0;
    std::array<int64_t, 3> laplacian{};

    void consider(const Columns& left, const Columns& middle, const Columns& right) {
        constexpr int kEdgeGradient = 60;
        int gradient = 0;
        for (int c = 0; c < 3; ++c) {
            gradient += std::abs(right[c].weighted - left[c].weighted);
            gradient += std::abs(left[c].rise + 2 * middle[c].rise + right[c].rise);
        }
        if (gradient >= kEdgeGradient) return;
        ++count;
        for (int c = 0; c < 3; ++c)
            laplacian[c] += std::abs(9 * middle[c].centre - left[c].sum - middle[c].sum - right[c].sum);
    }

    int noise(int channel) const {
        constexpr double kRootOfHalfPi = 1283.393134592826;  // times 1024
        return count == 0 ? 0 : toInt(double(laplacian[channel]) * kRootOfHalfPi / double(6 * count));
    }
};

template <class Layout>
FlatPixels findFlatPixels(const MBitmap& bitmap, Layout layout) {
    FlatPixels flat;
    for (int y = 1; y < bitmap.height - 1; ++y) {
        const uint8_t* rows[] = {rowOf(bitmap, y - 1), rowOf(bitmap, y), rowOf(bitmap, y + 1)};
        const auto columnsAt = [&](int x) {
            const Rgb above = layout.read(rows[0], x);
            const Rgb middle = layout.read(rows[1], x);
            const Rgb below = layout.read(rows[2], x);
            return Columns{Column(above.r, middle.r, below.r), Column(above.g, middle.g, below.g),
                           Column(above.b, middle.b, below.b)};
        };
        Columns left = columnsAt(0);
        Columns middle = columnsAt(1);
        for (int x = 2; x < bitmap.width; ++x) {
            const Columns right = columnsAt(x);
            flat.consider(left, middle, right);
            left = middle;
            middle = right;
        }
    }
    return flat;
}

// The estimate is trusted where the picture has detail well beyond it. In a plain sample the excess of the spread over
// the estimate stands in for it.
int correctedNoise(int noise, int spread) {
    const int excess = spread - noise;
    if (excess > 5000) return noise;
    if (excess > 3000 && noise < 1600) return noise < 900 ? 910 : noise;
    return std::abs(excess);
}

int averageOf(const std::array<int, 3>& channels) { return (channels[0] + channels[1] + channels[2]) / 3; }

int levelFor(const NoiseProfile& profile) {
    constexpr int kNoiseOfLevel0 = 864;
    constexpr int kNoisePerLevel = 36;
    const int measured = averageOf(profile.noise);
    const int spread = averageOf(profile.spread);
    const bool isAllNoise = std::abs(spread - measured) < 900 && measured > 2500;
    const int noise = isAllNoise ? kNoiseOfLevel0 + kNoisePerLevel : correctedNoise(measured, spread);
    if (spread > 4500 && noise > 1500) return kStrongLevel;
    return clampTo((noise - kNoiseOfLevel0) / kNoisePerLevel, 0, 100);
}

bool holdsLevelDown(const DenoiseControl& control) {
    if (control.first == 0 || control.second == 0 || control.value == 0) return false;
    return control.value >= 1000 || control.first / control.second > 2;
}

// The three highest steps fall back by six: such noise goes to the stronger method, which needs less.
int strengthFor(int noise) {
    const int step = std::min((noise + 650) / 250, 15);
    return 5 * (step >= 13 ? step - 6 : step);
}

}  // namespace

NoiseProfile measureNoise(const MBitmap& bitmap) {
    NoiseProfile profile{};
    const MRect interior = {1, 1, bitmap.width - 1, bitmap.height - 1};
    if (isEmpty(interior)) return profile;

    const FlatPixels flat = withLayout(bitmap.format, [&](auto layout) { return findFlatPixels(bitmap, layout); });
    const Moments moments(bitmap, interior);
    for (int channel = 0; channel < 3; ++channel) {
        profile.noise[channel] = flat.noise(channel);
        profile.spread[channel] = toInt(std::sqrt(double(moments.squaredDeviation(channel)) / moments.count()));
    }
    return profile;
}

DenoiseStrengths strengthsFor(const NoiseProfile& profile, const DenoiseControl& control) {
    DenoiseStrengths result;
    for (int channel = 0; channel < 3; ++channel)
        result.strength[channel] = strengthFor(correctedNoise(profile.noise[channel], profile.spread[channel]));
    result.level = holdsLevelDown(control) ? 1 : levelFor(profile);
    return result;
}

ZVEResult analyseNoise(const MBitmap* bitmap, const DenoiseControl& control, DenoiseStrengths* strengths) {
    if (!bitmap || !strengths || !hasPixels(*bitmap) || !isCommonRgb(bitmap->format)) return ZVE_ERR_INVALID;
    *strengths = strengthsFor(measureNoise(*bitmap), control);
    return ZVE_OK;
}

DenoiseStrengths withLevel(DenoiseStrengths strengths, int level) {
    // The stronger method does as much with 28 less, so the picture does not jump where it takes over.
    const auto effort = [](int64_t value) { return value >= kStrongLevel ? value - 28 : value; };
    const int64_t change = effort(level) - effort(strengths.level);
    for (int32_t& strength : strengths.strength)
        strength = int32_t(std::clamp<int64_t>(strength + change, 10, 100));
    strengths.level = level;
    return strengths;
}

}  // namespace ozve::analysis
