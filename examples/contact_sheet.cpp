/*
 * Lays out a grid of equal cells, the source first and then one per effect, and draws each picture
 * reduced with its label beneath. The cell size comes from the source photo, and each effect is
 * applied to the full photo before its result is reduced.
 */
#include "examples/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "resources/painter/lettering.h"

namespace ozve::demo {
namespace {

constexpr int kCellSide = 300;
constexpr int kGap = 6;

// Each pixel of the cell is the mean of those that it covers.
void drawReduced(Photo& sheet, const MRect& cell, const Photo& photo) {
    const int width = cell.right - cell.left, height = cell.bottom - cell.top;
    for (int y = 0; y < height; ++y) {
        // Each box ends where the next begins, so no pixel is skipped or counted twice: 1000
        // columns into 300 give 0 to 3, 3 to 6, 6 to 10. The photo must be at least as large as
        // the cell on both sides, or a box is empty and the mean divides by zero.
        const int top = y * photo.height / height, bottom = (y + 1) * photo.height / height;
        for (int x = 0; x < width; ++x) {
            const int left = x * photo.width / width, right = (x + 1) * photo.width / width;
            for (int channel = 0; channel < 3; ++channel) {
                int sum = 0;
                // One index walks the box row by row: in a box 3 wide, i = 4 is column 1 of row 1.
                for (int i = 0; i < (bottom - top) * (right - left); ++i) {
                    sum += photo.at(left + i % (right - left), top + i / (right - left))[channel];
                }
                sheet.at(cell.left + x, cell.top + y)[channel] = uint8_t(sum / ((bottom - top) * (right - left)));
            }
        }
    }
}

// A tile that copies its source is meant to: the label says so, lest it look like a fault.
std::string labelOf(const presets::Preset* effect) {
    if (!effect) return "source";
    const std::string name(effect->name);
    if (!effect->sameEffectAs.empty()) return name + ": the same effect as " + std::string(effect->sameEffectAs);
    return effect->has(presets::kOnlyCopies) ? name + ": copies by design" : name;
}

}  // namespace

Photo contactSheet(const Photo& photo, std::span<const presets::Preset* const> effects) {
    // Counting kCellSide in keeps small photos from being enlarged: 200 x 100 stays so, while 1200
    // x 900 becomes 300 x 225. A very thin photo would round to 0, hence the minimum of 1.
    const int longer = std::max({photo.width, photo.height, kCellSide});
    const int width = std::max(photo.width * kCellSide / longer, 1);
    const int height = std::max(photo.height * kCellSide / longer, 1);
    const int cells = int(effects.size()) + 1;
    // Roughly square, but at least 4 columns unless there are fewer cells: 20 cells make 5 columns
    // and 4 rows, 3 cells make one row.
    const int columns = std::min(cells, std::max(int(std::ceil(std::sqrt(cells))), 4));
    const int stepX = width + kGap, stepY = height + painter::kLabelHeight + kGap;

    // Each step includes the gap after its cell; the extra kGap is the margin before the first.
    Photo sheet{columns * stepX + kGap, (cells + columns - 1) / columns * stepY + kGap};
    sheet.rgb.assign(size_t{3} * sheet.width * sheet.height, 24);
    for (int cell = 0; cell < cells; ++cell) {
        const int left = kGap + cell % columns * stepX, top = kGap + cell / columns * stepY;
        const presets::Preset* effect = cell == 0 ? nullptr : effects[cell - 1];
        drawReduced(sheet, {left, top, left + width, top + height}, effect ? applyEffect(*effect, photo) : photo);
        painter::drawLabel({sheet.width, sheet.rgb}, left, top + height + 4, left + width, labelOf(effect));
    }
    return sheet;
}

}  // namespace ozve::demo
