#include "examples/contact_sheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace ozve::demo {
namespace {

constexpr int kCellSide = 300;
constexpr int kGap = 6;
constexpr int kDot = 2;  // pixels to a dot of the lettering
constexpr int kLineHeight = 7 * kDot;
constexpr int kLabelLines = 2;
constexpr int kLabelHeight = kLabelLines * kLineHeight + 4;

// Five rows of dots each.
const std::map<char, std::string_view> kLetters = {{'A', ".#. #.# ### #.# #.#"},
                                                   {'B', "##. #.# ##. #.# ##."},
                                                   {'C', ".## #.. #.. #.. .##"},
                                                   {'D', "##. #.# #.# #.# ##."},
                                                   {'E', "### #.. ##. #.. ###"},
                                                   {'F', "### #.. ##. #.. #.."},
                                                   {'G', ".## #.. #.# #.# .##"},
                                                   {'H', "#.# #.# ### #.# #.#"},
                                                   {'I', "### .#. .#. .#. ###"},
                                                   {'J', "..# ..# ..# #.# .#."},
                                                   {'K', "#.# #.# ##. #.# #.#"},
                                                   {'L', "#.. #.. #.. #.. ###"},
                                                   {'M', "#...# ##.## #.#.# #...# #...#"},
                                                   {'N', "#..# ##.# #.## #..# #..#"},
                                                   {'O', ".##. #..# #..# #..# .##."},
                                                   {'P', "##. #.# ##. #.. #.."},
                                                   {'Q', ".##. #..# #..# #.#. .#.#"},
                                                   {'R', "##. #.# ##. #.# #.#"},
                                                   {'S', ".## #.. .#. ..# ##."},
                                                   {'T', "### .#. .#. .#. .#."},
                                                   {'U', "#.# #.# #.# #.# ###"},
                                                   {'V', "#.# #.# #.# #.# .#."},
                                                   {'W', "#...# #...# #.#.# ##.## #...#"},
                                                   {'X', "#.# #.# .#. #.# #.#"},
                                                   {'Y', "#.# #.# .#. .#. .#."},
                                                   {'Z', "### ..# .#. #.. ###"},
                                                   {'0', "### #.# #.# #.# ###"},
                                                   {'1', ".#. ##. .#. .#. ###"},
                                                   {'2', "##. ..# .#. #.. ###"},
                                                   {'3', "##. ..# .#. ..# ##."},
                                                   {'4', "#.# #.# ### ..# ..#"},
                                                   {'5', "### #.. ##. ..# ##."},
                                                   {'6', ".## #.. ### #.# ###"},
                                                   {'7', "### ..# .#. .#. .#."},
                                                   {'8', "### #.# ### #.# ###"},
                                                   {'9', "### #.# ### ..# ##."},
                                                   {'_', "... ... ... ... ###"},
                                                   {':', ". # . # ."},
                                                   {' ', ".. .. .. .. .."}};

// The width of a run of letters, in pixels; letters that it has no shape for take none.
int widthOf(std::string_view text) {
    int width = 0;
    for (const char character : text) {
        const auto letter = kLetters.find(char(std::toupper(character)));
        if (letter != kLetters.end()) width += int(letter->second.size() + 1) / 5 * kDot;
    }
    return width;
}

// Word by word, on as many lines as a label has; a word that fits on none is cut short.
void drawLabel(Photo& sheet, int left, int top, int right, std::string_view text) {
    int x = left, line = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        start = end + 1;
        if (x > left && x + widthOf(word) > right) {
            if (++line == kLabelLines) return;
            x = left;
        }
        for (const char character : word) {
            const auto letter = kLetters.find(char(std::toupper(character)));
            if (letter == kLetters.end()) continue;
            const int advance = int(letter->second.size() + 1) / 5;
            if (x + advance * kDot > right) break;
            for (int y = 0; y < 5 * kDot; ++y) {
                for (int dx = 0; dx < (advance - 1) * kDot; ++dx) {
                    if (letter->second[y / kDot * advance + dx / kDot] == '#')
                        std::fill_n(sheet.at(x + dx, top + line * kLineHeight + y), 3, 230);
                }
            }
            x += advance * kDot;
        }
        x += widthOf(" ");
    }
}

// Each pixel of the cell is the mean of those that it covers.
void drawReduced(Photo& sheet, const MRect& cell, const Photo& photo) {
    const int width = cell.right - cell.left, height = cell.bottom - cell.top;
    for (int y = 0; y < height; ++y) {
        const int top = y * photo.height / height, bottom = (y + 1) * photo.height / height;
        for (int x = 0; x < width; ++x) {
            const int left = x * photo.width / width, right = (x + 1) * photo.width / width;
            for (int channel = 0; channel < 3; ++channel) {
                int sum = 0;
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
    const int longer = std::max({photo.width, photo.height, kCellSide});
    const int width = std::max(photo.width * kCellSide / longer, 1);
    const int height = std::max(photo.height * kCellSide / longer, 1);
    const int cells = int(effects.size()) + 1;
    const int columns = std::min(cells, std::max(int(std::ceil(std::sqrt(cells))), 4));
    const int stepX = width + kGap, stepY = height + kLabelHeight + kGap;

    Photo sheet{columns * stepX + kGap, (cells + columns - 1) / columns * stepY + kGap};
    sheet.rgb.assign(size_t{3} * sheet.width * sheet.height, 24);
    for (int cell = 0; cell < cells; ++cell) {
        const int left = kGap + cell % columns * stepX, top = kGap + cell / columns * stepY;
        const presets::Preset* effect = cell == 0 ? nullptr : effects[cell - 1];
        drawReduced(sheet, {left, top, left + width, top + height}, effect ? applyEffect(*effect, photo) : photo);
        drawLabel(sheet, left, top + height + 4, left + width, labelOf(effect));
    }
    return sheet;
}

}  // namespace ozve::demo
