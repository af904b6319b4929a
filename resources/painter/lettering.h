// Labels in small capitals of dots, for the pictures in docs/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace ozve::painter {

// Tight rows of R, G, B bytes.
struct RgbRows {
    int width;
    std::span<uint8_t> bytes;

    uint8_t* at(int x, int y) const { return &bytes[3 * (size_t(y) * width + x)]; }
};

inline constexpr int kLabelLines = 2;
inline constexpr int kLabelHeight = kLabelLines * 14 + 4;  // with a gap above

// Draws the text in light grey between the columns left and right, from row top down, word by word on as many lines as
// a label has; a word that fits on none is cut short. Letters of either case are drawn as capitals, and characters
// that it has no shape for are left out.
void drawLabel(RgbRows image, int left, int top, int right, std::string_view text);

}  // namespace ozve::painter
