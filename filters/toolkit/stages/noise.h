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

// The state after `draws` more draws, in a number of steps that grows with the bits of `draws`. The state runs through
// all 2^32 values before it repeats, so `0u - n` draws go back by n.
constexpr uint32_t noiseAfter(uint32_t state, uint32_t draws) {
    uint32_t times = kNoiseMultiplier, plus = 1;  // 2^k draws in one: state * times + plus
    for (; draws != 0; draws >>= 1) {
        if (draws & 1) state = state * times + plus;
        plus = plus * times + plus;
        times *= times;
    }
    return state;
}

// Film grain: one value for a pixel's three channels, of up to twice `strength` either way.
constexpr int nextGrain(uint32_t& state, int strength) { return nextNoise(state) * strength >> 6; }

}  // namespace ozve
