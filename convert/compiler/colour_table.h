#pragma once

#include <cstdint>

#include "convert/colour.h"

namespace ozve::convert {

// YuvToRgb as generated code has it: a channel is clip[(its words added up) >> kFractionBits].
// No adjustment takes a sum outside the clip section.
struct ColourTable {
    static constexpr int kFractionBits = 20;

    uint8_t clip[1 << (32 - kFractionBits)];
    uint32_t y[256];  // 12.20
    uint32_t u[256];  // blue in the high half and green in the low, both 12.4
    uint32_t v[256];  // red and green

    void fill(const YuvToRgb& colour);
};

}  // namespace ozve::convert
