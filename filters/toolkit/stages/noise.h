#pragma once

#include <cstdint>

namespace ozve {

// Where the grain of the looks begins.
inline constexpr uint32_t kFirstSeed = 300;

inline constexpr uint32_t kNoiseMultiplier = 1664525;

// Advances a generator's state, and gives -128 to 127.
constexpr int nextNoise(uint32_t& state) {
    state = state * kNoiseMultiplier + 1;
    return int(state >> 24) - 128;
}

// Film grain: one value for a pixel's three channels, of up to twice `strength` either way.
constexpr int nextGrain(uint32_t& state, int strength) { return nextNoise(state) * strength >> 6; }

}  // namespace ozve
