/*
 * Computes tone curves by evaluating a formula at each input level through tabulate.
 * BuildBrightnessContrastTable chains two of them: a double power curve, whose exponents
 * exponentAt interpolates, and then a midtone bend. gaussianRow stands apart and fills a caller's
 * row of integer weights.
 */
#include "effects/setup/tables/curves.h"

#include <cmath>

namespace ozve {
namespace {

// An exponent that rises in three straight pieces, 50 steps of brightness each.
struct Piece {
    double start, rise;
};
using Exponent = std::array<Piece, 3>;

// The rises are differences of neighbouring starts, with the rounding that they got.
constexpr Exponent kInner{{{1, 0.76}, {1.76, 0.9400000000000002}, {2.7, 1.7999999999999998}}};
constexpr Exponent kOuterBrighter{{{1, 0.1200000000000001}, {1.12, 0.06999999999999984}, {1.19, 0.18000000000000016}}};
constexpr Exponent kOuterDarker{
    {{1, 0.1200000000000001}, {1.12, 0.009999999999999787}, {1.135, 0.0050000000000001155}}};

double exponentAt(const Exponent& exponent, int amount) {
    // A boundary belongs to the piece below it, where both pieces agree. The inner exponent at 75
    // is 1.76 + 25 * 0.94 / 50 = 2.23.
    const int index = amount <= 50 ? 0 : amount <= 100 ? 1 : 2;
    return exponent[index].start + (amount - 50 * index) * exponent[index].rise / 50;
}

}  // namespace

Lut BuildLevelsLUT(int black, int white, int low, int high, double exponent) {
    return tabulate([=](int x) -> double {
        // Together the two tests also keep equal black and white points from reaching the
        // division. Between 50 and 150 with exponent 2, an x of 100 lands a quarter of the way
        // from low to high.
        if (x < black) return low;
        if (x >= white) return high;
        return low + std::pow(double(x - black) / (white - black), exponent) * (high - low);
    });
}

Lut sCurve(double exponent) {
    const auto half = [=](int x) { return 128 * std::pow(x / 128.0, exponent); };
    // The upper half mirrors the lower: exponent 2 takes 64 to 32, and 191 to 223.
    return tabulate([&](int x) { return x < 128 ? half(x) : 255 - half(255 - x); });
}

Lut doublePowerCurve(double inner, double outer) {
    return tabulate(
        [=](int x) { return 255 * std::pow((255 - 255 * std::pow((255 - x) / 255.0, inner)) / 255, outer); });
}

Lut BuildBrightnessContrastTable(int brightness, int contrast) {
    brightness = clampTo(brightness, -150, 150);
    const int amount = std::abs(brightness);
    const Lut lifted = brightness >= 0
                           ? doublePowerCurve(exponentAt(kInner, amount), exponentAt(kOuterBrighter, amount))
                           : doublePowerCurve(1 / exponentAt(kInner, amount), 1 / exponentAt(kOuterDarker, amount));
    // Contrast bends the levels that brightness has already moved. At 100 the strength is about
    // 6291, which takes 64 to 39.
    return lifted.then(midtoneBend(toInt(clampTo(contrast, -100, 100) / 100.0 * 0.006 * 1048576.0)));
}

Lut BuildGammaCurve(int64_t strength) {
    // The limit holds the exponent at about 100. One step lower it would be 150, and 255^150 is
    // beyond a double.
    const double exponent = 1.0 / float(double(std::max<int64_t>(strength, -297) + 300) / 300);
    const double scale = std::pow(255.0, exponent) / 255;
    return tabulate([=](int x) { return std::pow(double(x), exponent) / scale; });
}

void gaussianRow(std::span<int> weights, double spread, double scale) {
    int x = -int(weights.size() / 2);
    for (int& weight : weights) {
        // The weights add up to about 2^20 only if the caller's scale is the sum of the
        // exponentials.
        weight = toInt(std::exp(-double(x * x) / spread) * 1048576 / scale);
        ++x;
    }
}

}  // namespace ozve
