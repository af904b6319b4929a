// The two layers of the faded toy-camera looks. One look computes them; the other's textures are painted from them.
#pragma once

#include <array>
#include <cmath>

#include "platform/arithmetic.h"

namespace ozve::faded_layers {

using Rgba = std::array<uint8_t, 4>;

struct Quartic {
    double a4, a3, a2, a1, a0;

    constexpr uint8_t operator()(int position) const {
        const double p = position, square = p * p;
        return uint8_t(toByte(a3 * (square * p) + a4 * (square * square) + a2 * square + a1 * p + a0));
    }
};

// The wash lies left of a slanted edge, and runs from position 0 at the picture's side to 255 on that edge.
constexpr int washEdge(int width, int height, int y) {
    return std::min(int(int64_t{3} * width * y / (4 * height)) + 1, width);
}

inline constexpr int kBeyondWash = 256;

constexpr Rgba washAt(int position) {
    if (position == kBeyondWash) return {209, 173, 143, 33};
    return {Quartic{-8.03261e-8, 4.3560900000000005e-5, -0.00545, 0.26957, 145}(position),
            Quartic{-3.73564e-8, 2.00669e-5, -0.00339, 0.25407, 149}(position),
            Quartic{7.69908e-9, -2.95645e-6, -0.0001, 0.11289, 130}(position),
            Quartic{1.4157200000000002e-8, -3.50092e-7, -0.00193, -0.19154, 145}(position)};
}

// The shade runs from position 0 at the centre to 255 in the top left corner, by this distance.
inline int distanceFromCentre(int width, int height, int x, int y) {
    const int across = width / 2 - x, down = height / 2 - y;
    return int(std::sqrt(double(across * across + down * down)));
}

constexpr Rgba shadeAt(int position) {
    return {Quartic{-9.18831e-8, 5.11797e-5, -0.01, 0.22004, 189}(position),
            Quartic{-1.11664e-7, 6.51315e-5, -0.01297, 0.35792, 181}(position),
            Quartic{-9.70919e-8, 4.93631e-5, -0.00877, 0.19698, 200}(position),
            Quartic{2.85642e-8, -2.1141200000000004e-5, 0.00556, -0.10482, 150}(position)};
}

}  // namespace ozve::faded_layers
