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

// The inverse of the compression, exactly as a table of it would be: the toe, i / kToeSlope - 18.138 toward zero, is
// -((37147 - 263 i) >> 11) for every level that reaches it, from -1024 to 3.
constexpr int expanded(int i) {
    const int capped = std::min(i, 1024);
    return i <= 3 ? -((37147 - 263 * i) >> 11) : capped * capped * capped >> 20;
}

}  // namespace

void LabChroma::build(int slope, const ChannelTables& before, const ChannelTables& after) {
    const auto linear = tableOf<int16_t>(
        [](int c) { return c < 11 ? c * 80896 >> 18 : toInt(kOne * std::pow((4 * c + 56.32) / 1080.32, 2.4)); });
    const Lut* const inputs[] = {&before.r, &before.g, &before.b};
    for (int c = 0; c < 3; ++c) {
        linear_[c] = tableOf<int16_t>([&](int x) { return linear[(*inputs[c])[x]]; });
    }
    encoded_ = ChannelTables::all(tabulate([](int l) {
                   return l == 0 ? 0 : toInt(1080.32 * std::pow(l / 256.0, 0.4166666666666667) - 56.32) >> 2;
               })).then(after);
    for (int i = 0; i <= kOne + 1; ++i) {
        compressed_[i] = int16_t(
            toInt(i < kToeEntries ? kToeSlope * i + 141.24 : kOne * std::pow((i - 1) / 1024.0, 0.3333333333333333)));
    }
    slope_ = slope;
}

Rgb LabChroma::operator()(Rgb pixel) const { return asRunOfOne(pixel, *this); }

// Lookups and arithmetic take turns, so that the arithmetic is vectorised. From the compressed channels on it is
// arithmetic alone.
void LabChroma::beforeEncoding(PixelRun& run) const {
    run.lookUp(linear_[0], linear_[1], linear_[2]);
    run.apply([](Rgb light) {
        const Rgb xyz =
            Rgb{dot({14289, 12618, 4689}, light), dot({7291, 23491, 1986}, light), dot({456, 3182, 23402}, light)} >>
            15;
        return perChannel(compressedIndex, Rgb{xyz.r * 1062, xyz.g * 1024, xyz.b * 1241});
    });
    run.lookUp(compressed_, compressed_, compressed_);
    run.apply([slope = slope_](Rgb f) {
        const auto chroma = [slope](int k) { return k + slope * k / 100; };
        const int a = chroma((f.r - f.g) * 500 >> 10);
        const int b = chroma((f.g - f.b) * 200 >> 10);
        const int level = 9 * (f.g * 116 >> 10);
        const Rgb relative = perChannel(expanded, Rgb{level + 2 * a, level, level - 5 * b});
        const Rgb xyz{987 * relative.r >> 10, relative.g, 845 * relative.b >> 10};
        return clampBytes(
            Rgb{dot({102698, -52986, -16079}, xyz), dot({-32073, 62787, 1094}, xyz), dot({2356, -7504, 46046}, xyz)} >>
            17);
    });
}

void LabChroma::operator()(PixelRun& run) const {
    beforeEncoding(run);
    run.apply(encoded_);
}

}  // namespace ozve
