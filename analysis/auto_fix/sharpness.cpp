// Sharpness: the busiest block of a picture tells how sharp it can be.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "analysis/auto_fix/stages.h"
#include "analysis/pixels.h"

namespace ozve::analysis {
namespace {

constexpr int kBlockSide = 64;

// The lumas of a block and of one pixel all round it.
using Tile = std::array<std::array<uint8_t, kBlockSide + 2>, kBlockSide + 2>;

// The sum, over `columns` columns of a tile, of each luma's distance from the mean of its 3 by 3 neighbourhood.
int detailOf(const Tile& tile, int columns) {
    int detail = 0;
    for (int y = 1; y <= kBlockSide; ++y) {
        const auto columnSum = [&](int x) { return tile[y - 1][x] + tile[y][x] + tile[y + 1][x]; };
        for (int x = 1; x <= columns; ++x) {
            const uint16_t sum = uint16_t(columnSum(x - 1) + columnSum(x) + columnSum(x + 1));
            detail += std::abs(tile[y][x] - sum / 9);
        }
    }
    return detail;
}

// The mean detail of the block at (left, top). The picture is mirrored above and below; its first and last columns add
// nothing.
template <class LumaAt>
double getSharpness(const MBitmap& work, int left, int top, LumaAt lumaAt) {
    const int first = std::max(left - 1, 0);
    const int columnsRead = std::min(left + kBlockSide + 1, work.width) - first;
    Tile tile;
    for (int i = 0; i < kBlockSide + 2; ++i) {
        const int y = top - 1 + i;
        const uint8_t* row = rowOf(work, y < 0 ? 1 : y < work.height ? y : work.height - 2);
        for (int x = 0; x < columnsRead; ++x)
            tile[i][x] = uint8_t(lumaAt(row, first + x));
    }
    return double(detailOf(tile, columnsRead - 2)) / (kBlockSide * kBlockSide);
}

// A picture without detail has nothing to sharpen; from there on, the more it has, the less it needs.
template <class LumaAt>
int sharpnessFor(const MBitmap& work, LumaAt lumaAt) {
    double busiest = 0;
    for (int top = 0; top + kBlockSide <= work.height; top += kBlockSide) {
        for (int left = 0; left + kBlockSide <= work.width; left += kBlockSide)
            busiest = std::max(busiest, getSharpness(work, left, top, lumaAt));
    }
    if (busiest < 0.8) return 0;
    const double gain = 2.4 + busiest * -0.242;
    return std::max(toInt((gain - 1.0) * 20.0), 0);
}

}  // namespace

void GetAutoSharpPara(const MBitmap& work, ZVEAutoFixParam& param) {
    param.sharpness = withLayout(work.format, [&](auto layout) {
        return sharpnessFor(work, [layout](const uint8_t* row, int x) { return lumaQ15(layout.read(row, x)); });
    });
}

void AutoSharpPara(const MBitmap& work, ZVEAutoFixParam& param) {
    param.sharpness = sharpnessFor(work, [](const uint8_t* row, int x) { return row[x]; });
}

}  // namespace ozve::analysis
