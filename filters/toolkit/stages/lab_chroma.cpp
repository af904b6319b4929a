#include "filters/toolkit/stages/lab_chroma.h"

#include <cmath>

namespace ozve {
namespace {

// Near black the cube root gives way to a straight line.
constexpr double kToeSlope = 7.787;
constexpr int kToeEnd = 9286;
constexpr auto kToe = tableOf<int16_t>([](int i) { return toInt(kToeSlope * i + 141.24); });

constexpr int dot(Rgb weights, Rgb p) { return weights.r * p.r + weights.g * p.g + weights.b * p.b; }

}  // namespace

void LabChroma::build(int slope) {
    linear_ = tableOf<int16_t>(
        [](int c) { return c < 11 ? c * 80896 >> 18 : toInt(kOne * std::pow((4 * c + 56.32) / 1080.32, 2.4)); });
    encoded_ = tabulate(
        [](int l) { return l == 0 ? 0 : toInt(1080.32 * std::pow(l / 256.0, 0.4166666666666667) - 56.32) >> 2; });
    for (int i = 0; i <= kOne; ++i) {
        cubeRoot_[i] = int16_t(toInt(kOne * std::pow(i / 1024.0, 0.3333333333333333)));
    }
    for (int i = -kOne; i <= kOne; ++i) {
        expanded_[i + kOne] = int16_t(i <= 3 ? toInt(i / kToeSlope - 18.138) : i * i * i >> 20);
    }
    for (int k = -kMaxChroma; k < kMaxChroma; ++k) {
        chroma_[k + kMaxChroma] = int16_t(k + slope * k / 100);
    }
}

int LabChroma::compress(int scaled) const { return scaled > kToeEnd ? cubeRoot_[scaled >> 10] : kToe[scaled >> 10]; }

int LabChroma::expand(int value) const { return expanded_[clampTo(value, -kOne, kOne) + kOne]; }

int LabChroma::scaledChroma(int chroma) const { return chroma_[chroma + kMaxChroma]; }

Rgb LabChroma::operator()(Rgb pixel) const {
    const Rgb light = perChannel([this](int c) { return linear_[c]; }, pixel);
    const int fx = compress((dot({14289, 12618, 4689}, light) >> 15) * 1062);
    const int fy = compress((dot({7291, 23491, 1986}, light) >> 15) * 1024);
    const int fz = compress((dot({456, 3182, 23402}, light) >> 15) * 1241);

    const int a = scaledChroma((fx - fy) * 500 >> 10);
    const int b = scaledChroma((fy - fz) * 200 >> 10);
    const int level = 9 * (fy * 116 >> 10);

    const Rgb xyz{987 * expand(level + 2 * a) >> 10, expand(level), 845 * expand(level - 5 * b) >> 10};
    const Rgb mixed{dot({102698, -52986, -16079}, xyz), dot({-32073, 62787, 1094}, xyz),
                    dot({2356, -7504, 46046}, xyz)};
    return encoded_(clampBytes(mixed >> 17));
}

void LabChroma::operator()(PixelRun& run) const {
    run.apply([this](Rgb pixel) { return (*this)(pixel); });
}

}  // namespace ozve
