// The files that the library carries inside itself. An effect includes its family's generated header,
// "resources/embedded/FAMILY.h", and names them there: `constexpr Embedded kMask = embedded::LomoDarkCornerData;`.
#pragma once

#include <cstdint>
#include <span>

namespace ozve {

// A whole file, in read-only memory.
struct Embedded {
    const uint8_t* begin;
    const uint8_t* end;

    // To the compiler the two ends are different objects, so they are subtracted as integers.
    std::span<const uint8_t> bytes() const {
        return {begin, reinterpret_cast<uintptr_t>(end) - reinterpret_cast<uintptr_t>(begin)};
    }
};

}  // namespace ozve

// Defines embedded::name from the two symbols that the assembler gives a file. For the generated headers.
#define OZVE_EMBEDDED(name)                                                      \
    extern "C" __attribute__((visibility("hidden"))) const uint8_t name##_end[]; \
    namespace ozve::embedded {                                                   \
    constexpr Embedded name{::name, ::name##_end};                               \
    }
