#pragma once

#include "convert/colour.h"
#include "convert/formats.h"
#include "platform/arithmetic.h"

namespace ozve::convert {

// Dither along a chain of pixels: the bits that a channel is too narrow for are added to the next pixel.
class CarriedError {
public:
    explicit CarriedError(const RgbLayout& layout) {
        for (int i = 0; i < 3; ++i) {
            dropped_[i] = 0xFF >> layout.field[i].size;
            error_[i] = dropped_[i] / 2;
        }
    }

    // The levels of the next pixel, from 0 to 255. The error is taken before they are clamped.
    RgbLevels operator()(const RgbLevels& levels) {
        return {carry(RgbLayout::kRed, levels.red), carry(RgbLayout::kGreen, levels.green),
                carry(RgbLayout::kBlue, levels.blue)};
    }

private:
    int carry(int channel, int level) {
        const int sum = level + error_[channel];
        error_[channel] = sum & dropped_[channel];
        return clampByte(sum);
    }

    int dropped_[3];
    int error_[3];
};

}  // namespace ozve::convert
