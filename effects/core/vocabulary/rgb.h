// Pixels as the effects compute with them: channels by role, in ints, so that a step may leave 0..255 for a moment.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/arithmetic.h"

namespace ozve {

struct Rgb {
    int r, g, b;
    constexpr bool operator==(const Rgb&) const = default;
};

struct Yuv {
    int y, u, v;
    constexpr bool operator==(const Yuv&) const = default;
};

constexpr Rgb grey(int level) { return {level, level, level}; }

// From 0xRRGGBB.
constexpr Rgb colourOf(uint32_t hex) { return {int(hex >> 16 & 255), int(hex >> 8 & 255), int(hex & 255)}; }

constexpr Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
constexpr Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
constexpr Rgb operator*(Rgb a, int factor) { return {a.r * factor, a.g * factor, a.b * factor}; }
constexpr Rgb operator/(Rgb a, int divisor) { return {a.r / divisor, a.g / divisor, a.b / divisor}; }
constexpr Rgb operator>>(Rgb a, int shift) { return {a.r >> shift, a.g >> shift, a.b >> shift}; }

constexpr Rgb clampBytes(Rgb p) { return {clampByte(p.r), clampByte(p.g), clampByte(p.b)}; }

constexpr int largest(Rgb p) { return std::max(std::max(p.r, p.g), p.b); }
constexpr int smallest(Rgb p) { return std::min(std::min(p.r, p.g), p.b); }
constexpr int middle(Rgb p) { return p.r + p.g + p.b - largest(p) - smallest(p); }

namespace detail {

template <int Rgb::*kChannel, class T>
constexpr decltype(auto) channelOf(const T& argument) {
    if constexpr (std::is_same_v<T, Rgb>) {
        return argument.*kChannel;
    } else {
        return argument;
    }
}

}  // namespace detail

// Calls a function of one channel for red, green and blue. An Rgb argument gives its channel, and any other is passed
// as it is: perChannel(alphaLayer, texel.rgb, pixel, texel.alpha).
template <class Function, class... Args>
[[gnu::always_inline]] constexpr Rgb perChannel(Function&& function, const Args&... args) {
    return {int(function(detail::channelOf<&Rgb::r>(args)...)), int(function(detail::channelOf<&Rgb::g>(args)...)),
            int(function(detail::channelOf<&Rgb::b>(args)...))};
}

}  // namespace ozve
