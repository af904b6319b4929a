// What the two rotations share: the angle, and a source with a background all around it.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "image/bitmap.h"
#include "image/pixel_format.h"
#include "platform/arithmetic.h"

namespace ozve {

// With this pi a quarter turn falls just short, which shows in the sizes.
constexpr double radiansOf(double degrees) { return degrees * 3.1415926535 / 180; }

inline bool isRotatable(const MBitmap* bitmap) {
    return bitmap && bitmap->plane[0] && isTrueColour(bitmap->format) && bitmap->width >= 1 && bitmap->height >= 1;
}

// The four pixels about a position.
struct Corners {
    const uint8_t *topLeft, *topRight, *bottomLeft, *bottomRight;
};

template <int kBytes>
struct FramedSource {
    const uint8_t* pixels;
    ptrdiff_t pitch;
    int width, height;
    std::array<uint8_t, 4> background;  // in the pixels' order

    const uint8_t* at(int x, int y) const { return pixels + y * pitch + ptrdiff_t{x} * kBytes; }

    // For the corners of which (x, y) is the top-left one: whether all lie in the source, and whether any does.
    bool holdsAll(int64_t x, int64_t y) const {
        return uint64_t(x) < uint64_t(width - 1) && uint64_t(y) < uint64_t(height - 1);
    }
    bool holdsAny(int64_t x, int64_t y) const { return x >= -1 && x < width && y >= -1 && y < height; }

    Corners cornersInside(int x, int y) const {
        const uint8_t* first = at(x, y);
        return {first, first + kBytes, first + pitch, first + pitch + kBytes};
    }

    Corners cornersAtEdge(int x, int y) const {
        const auto pixel = [this](int column, int row) {
            return column >= 0 && column < width && row >= 0 && row < height ? at(column, row) : background.data();
        };
        return {pixel(x, y), pixel(x + 1, y), pixel(x, y + 1), pixel(x + 1, y + 1)};
    }
};

// The colour channels of a pixel in the first three of four lanes, so that the corners of a place are mixed in one
// go. The fourth lane holds anything. The bytes are moved by shuffles, which every vector unit has.
using ChannelLanes [[gnu::vector_size(16)]] = int32_t;
using LaneBytes [[gnu::vector_size(16)]] = uint8_t;
static_assert(std::endian::native == std::endian::little, "a lane's first byte is its lowest");

inline ChannelLanes lanesOf(const uint8_t* pixel) {
    LaneBytes bytes{};
    std::memcpy(&bytes, pixel, 4);
    const LaneBytes zero{};
    return std::bit_cast<ChannelLanes>(
        __builtin_shufflevector(bytes, zero, 0, 16, 16, 16, 1, 16, 16, 16, 2, 16, 16, 16, 3, 16, 16, 16));
}

// A pixel and its right-hand neighbour, reading no byte beyond the two: for 3-byte pixels the second word starts
// inside the first pixel.
template <int kBytes>
std::array<ChannelLanes, 2> lanesOfPair(const uint8_t* pixel) {
    if constexpr (kBytes == 4) return {lanesOf(pixel), lanesOf(pixel + 4)};
    const ChannelLanes right = lanesOf(pixel + 2);
    return {lanesOf(pixel), __builtin_shufflevector(right, right, 1, 2, 3, 0)};
}

// The first three lanes, which are bytes.
inline void storeChannels(uint8_t* pixel, ChannelLanes channels) {
    const auto bytes = std::bit_cast<LaneBytes>(channels);
    const LaneBytes packed = __builtin_shufflevector(bytes, bytes, 0, 4, 8, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    std::memcpy(pixel, &packed, 3);
}

}  // namespace ozve
