/*
 * Draws text into an RGB byte image from a table of dot patterns. drawLabel() takes the text a
 * word at a time, measures the word with widthOf() to decide whether it starts a new line, then
 * looks up each letter again and paints its dots. Both derive a letter's width from the length of
 * its pattern by the same formula, so a change to one has to be made in the other.
 */
#include "resources/painter/lettering.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

namespace ozve::painter {
namespace {

constexpr int kDot = 2;  // pixels to a dot of the lettering
constexpr int kLineHeight = 7 * kDot;
// The header writes the line height as a plain 14; this stops the build if kDot changes without
// it.
static_assert(kLabelHeight == kLabelLines * kLineHeight + 4);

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
        // toupper() is undefined for most negative values, which a plain char may hold, hence the
        // cast.
        const auto letter = kLetters.find(char(std::toupper(static_cast<unsigned char>(character))));
        // A pattern is five rows with four spaces between them, so its length plus 1, divided by
        // 5, is the width of a row plus one blank column. An A has 19 characters: 20 / 5 makes 4
        // dots, or 8 pixels.
        if (letter != kLetters.end()) width += int(letter->second.size() + 1) / 5 * kDot;
    }
    return width;
}

}  // namespace

// The caller must provide 24 rows from top down, and columns left to right that lie within the
// image.
void drawLabel(RgbRows image, int left, int top, int right, std::string_view text) {
    int x = left, line = 0;
    for (size_t start = 0; start < text.size();) {
        // After the last space find() gives npos, which min() turns into the end of the text. Two
        // spaces in a row make an empty word.
        const size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        start = end + 1;
        // A word at the start of a line is not moved down, however long it is, as it would fit no
        // better there. Once the lines run out, the rest of the text is dropped.
        if (x > left && x + widthOf(word) > right) {
            if (++line == kLabelLines) return;
            x = left;
        }
        for (const char character : word) {
            const auto letter = kLetters.find(char(std::toupper(static_cast<unsigned char>(character))));
            if (letter == kLetters.end()) continue;
            const int advance = int(letter->second.size() + 1) / 5;
            if (x + advance * kDot > right) break;
            for (int y = 0; y < 5 * kDot; ++y) {
                for (int dx = 0; dx < (advance - 1) * kDot; ++dx) {
                    // advance also counts the space after a row, so it is the step from one row to
                    // the next. For an A, y = 4 and dx = 2 give 2 * 4 + 1, the middle of its bar.
                    if (letter->second[y / kDot * advance + dx / kDot] == '#')
                        std::fill_n(image.at(x + dx, top + line * kLineHeight + y), 3, 230);
                }
            }
            x += advance * kDot;
        }
        x += widthOf(" ");
    }
}

}  // namespace ozve::painter
