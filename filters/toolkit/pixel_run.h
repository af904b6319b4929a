// A stretch of one row, unpacked: what every effect computes on, whatever the image's layout.
#pragma once

#include <cstddef>
#include <type_traits>

#include "effects/core/vocabulary/lut.h"
#include "effects/core/vocabulary/rgb.h"

namespace ozve {

// Short enough to stay in the first-level cache through all of a look's passes. The channels lie apart, so that a pass
// of plain arithmetic is vectorised.
struct PixelRun {
    static constexpr int kCapacity = 256;

    int x, y;  // of the first pixel, in the image
    int count;

    // No more aligned than the stack is: on ARM, GCC does not realign the temporary that a run is returned in.
    alignas(std::max_align_t) int16_t channel[3][kCapacity];  // R, G, B; or Y, U, V where a frame says so

    PixelRun(int left, int row, int pixels) : x(left), y(row), count(pixels) {}

    // The pixel at a column of the image.
    Rgb operator[](int column) const { return at(column - x); }

    Rgb at(int index) const { return {channel[0][index], channel[1][index], channel[2][index]}; }

    void set(int index, Rgb pixel) {
        channel[0][index] = int16_t(pixel.r);
        channel[1][index] = int16_t(pixel.g);
        channel[2][index] = int16_t(pixel.b);
    }

    // Each channel through its table, a channel at a time: about twice as quick as all three in one loop. A table is
    // anything indexed by a level, such as a Lut or an array of wider entries.
    template <class Table>
    void lookUp(const Table& red, const Table& green, const Table& blue) {
        lookUp(channel[0], count, red);
        lookUp(channel[1], count, green);
        lookUp(channel[2], count, blue);
    }

    // One pass over the run. A stage is one of
    //   void(PixelRun&)
    //   Rgb(Rgb), Rgb(Rgb, int x) or Rgb(Rgb, int x, int y), with the position in the image
    //   the same three over Yuv
    template <class Stage>
    [[gnu::always_inline]] void apply(Stage&& stage) {
        if constexpr (std::is_invocable_v<Stage&, PixelRun&>) {
            stage(*this);
        } else if constexpr (std::is_same_v<std::remove_cvref_t<Stage>, ChannelTables>) {
            lookUp(stage.r, stage.g, stage.b);
        } else {
            for (int i = 0, n = count, left = x, row = y; i < n; ++i) {
                set(i, call(stage, at(i), left + i, row));
            }
        }
    }

private:
    // Four levels a turn, which overlaps their lookups: a fifth quicker for tables of 16-bit entries.
    template <class Table>
    static void lookUp(int16_t* levels, int count, const Table& table) {
#pragma GCC unroll 4
        for (int i = 0; i < count; ++i) {
            levels[i] = int16_t(table[levels[i]]);
        }
    }

    template <class Stage, class Pixel>
    [[gnu::always_inline]] static auto call(Stage& stage, Pixel pixel, int column, int row) {
        if constexpr (std::is_invocable_v<Stage&, Pixel, int, int>) {
            return stage(pixel, column, row);
        } else if constexpr (std::is_invocable_v<Stage&, Pixel, int>) {
            return stage(pixel, column);
        } else if constexpr (std::is_invocable_v<Stage&, Pixel>) {
            return stage(pixel);
        } else {
            static_assert(std::is_same_v<Pixel, Rgb>, "not a stage");
            const Yuv result = call(stage, Yuv{pixel.r, pixel.g, pixel.b}, column, row);
            return Rgb{result.y, result.u, result.v};
        }
    }
};

}  // namespace ozve
