#pragma once

#include "effects/core/vocabulary/texture.h"
#include "filters/toolkit/pixel_run.h"

namespace ozve::point {

// A colour and a weight as one number, 0xAARRGGBB, so that one lookup fetches all four.
constexpr int packColour(Rgb colour, int alpha = 0) { return alpha << 24 | colour.r << 16 | colour.g << 8 | colour.b; }

// One number for each pixel of a run, by the column of the image. It lets a lookup have a pass of its own, between two
// of arithmetic that are then vectorised.
class LevelsOfRun {
public:
    // By int(Rgb) or int(Rgb, int x).
    template <class Function>
    LevelsOfRun(const PixelRun& run, Function levelOf) : left_(run.x), count_(run.count) {
        for (int i = 0, count = count_, left = left_; i < count; ++i) {
            if constexpr (std::is_invocable_v<Function, Rgb>) {
                levels_[i] = levelOf(run.at(i));
            } else {
                levels_[i] = levelOf(run.at(i), left + i);
            }
        }
    }

    // Each level replaced by its entry in a table.
    template <class Table>
    LevelsOfRun through(const Table& table) const {
        LevelsOfRun entries(left_, count_);
        for (int i = 0, count = count_; i < count; ++i) {
            entries.levels_[i] = table[levels_[i]];
        }
        return entries;
    }

    int operator[](int x) const { return levels_[x - left_]; }

    // An entry of a table of packed colours.
    Texel colourAt(int x) const {
        const uint32_t word = uint32_t((*this)[x]);
        return {colourOf(word), int(word >> 24)};
    }

private:
    LevelsOfRun(int left, int count) : left_(left), count_(count) {}

    int left_, count_;
    int levels_[PixelRun::kCapacity];
};

}  // namespace ozve::point
