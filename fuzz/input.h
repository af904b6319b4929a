// Turns the fuzzer's bytes into arguments. When they run out, everything is 0.
#pragma once

#include <cstdlib>
#include <span>
#include <vector>

#include "presets/picture.h"

namespace ozve::fuzz {

using presets::Picture;

class Input {
public:
    explicit Input(std::span<const uint8_t> bytes) : rest_(bytes) {}

    bool empty() const { return rest_.empty(); }
    uint8_t byte();
    bool flag() { return byte() & 1; }

    // From `low` to `high`, which are at most 65535 apart.
    int between(int low, int high);

    // Mostly small, often at an edge, and sometimes anything.
    int32_t word();

    template <class Range>
    auto oneOf(const Range& choices) {
        return std::begin(choices)[between(0, int(std::size(choices)) - 1)];
    }

    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[between(0, int(choices.size()) - 1)];
    }

    // Inside the bounds, or else anywhere at all.
    MRect rect(int width, int height);

    // Small, or long and thin. Its planes are heap blocks of exactly its size, so any overrun is seen.
    Picture picture(MPixelFormat format);
    Picture picture(MPixelFormat format, int width, int height);

    // Up to `count` bytes, in a block of their own.
    std::vector<uint8_t> bytes(size_t count = SIZE_MAX);

private:
    std::span<const uint8_t> rest_;
};

// Every format that Picture can hold.
extern const std::vector<MPixelFormat> kFormats;

bool sameBytes(const Picture& first, const Picture& second);

// For what must hold besides not crashing.
inline void require(bool condition) {
    if (!condition) std::abort();
}

// Each target defines this.
void run(Input& input);

}  // namespace ozve::fuzz
