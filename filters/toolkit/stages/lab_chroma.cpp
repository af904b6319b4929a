#include "filters/toolkit/stages/lab_chroma.h"

#include <cmath>

#include "filters/toolkit/stages/lanes.h"

namespace ozve {
namespace {

// Near black the cube root gives way to a straight line.
constexpr double kToeSlope = 7.787;
constexpr int kToeEnd = 9286;
constexpr int kToeEntries = (kToeEnd >> 10) + 1;

// The toe ends part of the way through an entry, so that entry is in the table twice.
constexpr int compressedIndex(int scaled) { return (scaled >> 10) + (scaled > kToeEnd); }

constexpr int dot(Rgb weights, Rgb p) { return weights.r * p.r + weights.g * p.g + weights.b * p.b; }

}  // namespace

void LabChroma::build(int slope) {
    linear_ = tableOf<int16_t>(
        [](int c) { return c < 11 ? c * 80896 >> 18 : toInt(kOne * std::pow((4 * c + 56.32) / 1080.32, 2.4)); });
    encoded_ = tabulate(
        [](int l) { return l == 0 ? 0 : toInt(1080.32 * std::pow(l / 256.0, 0.4166666666666667) - 56.32) >> 2; });
    for (int i = 0; i <= kOne + 1; ++i) {
        compressed_[i] = int16_t(
            toInt(i < kToeEntries ? kToeSlope * i + 141.24 : kOne * std::pow((i - 1) / 1024.0, 0.3333333333333333)));
    }
    for (int i = -kOne; i <= kOne; ++i) {
        expanded_[i + kOne] = int16_t(i <= 3 ? toInt(i / kToeSlope - 18.138) : i * i * i >> 20);
    }
    for (int k = -kMaxChroma; k < kMaxChroma; ++k) {
        chroma_[k + kMaxChroma] = int16_t(k + slope * k / 100);
    }
}

Rgb LabChroma::operator()(Rgb pixel) const { return asRunOfOne(pixel, *this); }

// Lookups and arithmetic take turns, so that the arithmetic is vectorised.
void LabChroma::operator()(PixelRun& run) const {
    const auto lookUp = [&run](const auto& table) {
        run.apply([&](Rgb p) { return Rgb{table[p.r], table[p.g], table[p.b]}; });
    };
    lookUp(linear_);
    run.apply([](Rgb light) {
        const Rgb xyz =
            Rgb{dot({14289, 12618, 4689}, light), dot({7291, 23491, 1986}, light), dot({456, 3182, 23402}, light)} >>
            15;
        return perChannel(compressedIndex, Rgb{xyz.r * 1062, xyz.g * 1024, xyz.b * 1241});
    });
    lookUp(compressed_);
    run.apply([this](Rgb f) {
        const int a = chroma_[((f.r - f.g) * 500 >> 10) + kMaxChroma];
        const int b = chroma_[((f.g - f.b) * 200 >> 10) + kMaxChroma];
        const int level = 9 * (f.g * 116 >> 10);
        return perChannel([this](int value) { return expanded_[std::min(value, kOne) + kOne]; },
                          Rgb{level + 2 * a, level, level - 5 * b});
    });
    run.apply([](Rgb relative) {
        const Rgb xyz{987 * relative.r >> 10, relative.g, 845 * relative.b >> 10};
        return clampBytes(
            Rgb{dot({102698, -52986, -16079}, xyz), dot({-32073, 62787, 1094}, xyz), dot({2356, -7504, 46046}, xyz)} >>
            17);
    });
    run.apply(encoded_);
}

}  // namespace ozve
