// The texture blends' arithmetic on eight pixels at a time, in 16-bit lanes, and the shuffles that move pixels
// between an image's bytes and lanes.
#pragma once

#include <array>
#include <bit>
#include <cstring>

#include "filters/toolkit/stages/lanes.h"

namespace ozve::blending {

// The blends have conversions of their own. They round differently from the effects', in both directions. Both are
// done in 16-bit lanes, each quotient taken in steps whose sums fit.
struct Colours {
    Lanes red, green, blue;
};

// What each pixel's chroma adds to its luma in each colour, as (1024 y + k) >> 10 is y + (k >> 10): (1436 v - 183763)
// >> 10 to red, (138711 - 352 u - 731 v) >> 10 to green and (1815 u - 232260) >> 10 to blue. The two rows of an NV21
// block share them.
inline Colours chromaOffsetsOf(Lanes cb, Lanes cr) {
    const Lanes blueRest = wrappingSum(wrappingProduct(cb, splat(233)), splat(1859));
    return {cr - 180 + ((103 * cr + 139) >> 8), 135 - ((11 * cb + 22 * cr + ((27 * cr + 552) >> 5)) >> 5),
            2 * cb - 226 - unsignedShift(blueRest, 10)};
}

inline Colours coloursOf(Lanes luma, const Colours& offsets) {
    return {clampLanes(luma + offsets.red), clampLanes(luma + offsets.green), clampLanes(luma + offsets.blue)};
}

// Y, U and V of colours. Each sum over 1024 is taken as a quarter of it, which fits 16 bits unsigned, over 256: the
// weights less their remainders by 4 give the quarter but for the remainders' sum, which is added over 4.
inline Lanes lumaOf(const Colours& c, int rounding) {
    const UnsignedLanes r = UnsignedLanes(c.red), g = UnsignedLanes(c.green), b = UnsignedLanes(c.blue);
    return Lanes((76 * r + 150 * g + 29 * b + uint16_t(rounding >> 2) + ((r + r + g + b) >> 2)) >> 8);
}

inline Lanes blueDifferenceOf(const Colours& c) {
    const UnsignedLanes r = UnsignedLanes(c.red), g = UnsignedLanes(c.green), b = UnsignedLanes(c.blue);
    return Lanes((128 * b - 44 * r - 85 * g + 32768 + ((3 * r + g) >> 2)) >> 8);
}

inline Lanes redDifferenceOf(const Colours& c) {
    const UnsignedLanes r = UnsignedLanes(c.red), g = UnsignedLanes(c.green), b = UnsignedLanes(c.blue);
    return Lanes((128 * r - 108 * g - 21 * b + 32768 + ((3 * g + b) >> 2)) >> 8);
}

// Groups of eight pixels, moved between bytes and lanes by shuffles, which every vector unit has.
using Bytes [[gnu::vector_size(16)]] = uint8_t;
static_assert(std::endian::native == std::endian::little, "a lane's first byte is its lowest");

template <int kCount>
inline Bytes bytesAt(const uint8_t* bytes) {
    Bytes loaded{};
    std::memcpy(&loaded, bytes, kCount);
    return loaded;
}

// Eight bytes in lanes.
inline Lanes lanesOfBytes(uint64_t bytes) {
    using EightBytes [[gnu::vector_size(8)]] = uint8_t;
    return __builtin_convertvector(std::bit_cast<EightBytes>(bytes), Lanes);
}

// The first eight bytes in lanes.
inline Lanes widened(Bytes bytes) {
    return std::bit_cast<Lanes>(
        __builtin_shufflevector(bytes, Bytes{}, 0, 16, 1, 16, 2, 16, 3, 16, 4, 16, 5, 16, 6, 16, 7, 16));
}

// The low bytes of a's lanes, then of b's.
inline Bytes narrowed(Lanes a, Lanes b) {
    return __builtin_shufflevector(std::bit_cast<Bytes>(a), std::bit_cast<Bytes>(b), 0, 2, 4, 6, 8, 10, 12, 14, 16, 18,
                                   20, 22, 24, 26, 28, 30);
}

// Eight pixels of three or four bytes, as their first, second and third bytes, and their fourth.
template <int kBytes>
std::array<Lanes, 4> bytesOfPixels(const uint8_t* pixels) {
    if constexpr (kBytes == 4) {
        const Lanes low = loadUnaligned<Lanes>(pixels), high = loadUnaligned<Lanes>(pixels + 16);
        const Lanes firstTwo = __builtin_shufflevector(low, high, 0, 2, 4, 6, 8, 10, 12, 14);
        const Lanes lastTwo = __builtin_shufflevector(low, high, 1, 3, 5, 7, 9, 11, 13, 15);
        return {firstTwo & 255, unsignedShift(firstTwo, 8), lastTwo & 255, unsignedShift(lastTwo, 8)};
    } else {
        // Bytes 8 to 23 are the second vector's, as 24 bytes hold no two whole ones.
        const Bytes low = bytesAt<16>(pixels), high = bytesAt<16>(pixels + 8);
        return {widened(__builtin_shufflevector(low, high, 0, 3, 6, 9, 12, 15, 26, 29, 0, 0, 0, 0, 0, 0, 0, 0)),
                widened(__builtin_shufflevector(low, high, 1, 4, 7, 10, 13, 24, 27, 30, 0, 0, 0, 0, 0, 0, 0, 0)),
                widened(__builtin_shufflevector(low, high, 2, 5, 8, 11, 14, 25, 28, 31, 0, 0, 0, 0, 0, 0, 0, 0)),
                splat(255)};
    }
}

// Writes eight pixels' first three bytes; four-byte pixels keep the fourth.
template <int kBytes>
void setPixelBytes(uint8_t* pixels, Lanes first, Lanes second, Lanes third) {
    const Bytes firstTwo = narrowed(first, second), last = narrowed(third, third);
    if constexpr (kBytes == 4) {
        constexpr Bytes kKept{0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
        const Bytes low = __builtin_shufflevector(firstTwo, last, 0, 8, 16, 0, 1, 9, 17, 0, 2, 10, 18, 0, 3, 11, 19, 0);
        const Bytes high =
            __builtin_shufflevector(firstTwo, last, 4, 12, 20, 0, 5, 13, 21, 0, 6, 14, 22, 0, 7, 15, 23, 0);
        storeUnaligned(pixels, (low & ~kKept) | (bytesAt<16>(pixels) & kKept));
        storeUnaligned(pixels + 16, (high & ~kKept) | (bytesAt<16>(pixels + 16) & kKept));
    } else {
        const Bytes low =
            __builtin_shufflevector(firstTwo, last, 0, 8, 16, 1, 9, 17, 2, 10, 18, 3, 11, 19, 4, 12, 20, 5);
        const Bytes high =
            __builtin_shufflevector(firstTwo, last, 13, 21, 6, 14, 22, 7, 15, 23, 0, 0, 0, 0, 0, 0, 0, 0);
        storeUnaligned(pixels, low);
        std::memcpy(pixels + 16, &high, 8);
    }
}

// Eight texels, B, G, R and perhaps A.
struct Texels {
    Colours colours;
    Lanes alpha;
};

template <int kBytes>
inline Texels texelsAt(const uint8_t* texels) {
    const auto [blue, green, red, alpha] = bytesOfPixels<kBytes>(texels);
    return {{red, green, blue}, alpha};
}

template <class Blend>
[[gnu::always_inline]] inline Colours blendEach(Blend& blend, const Texels& top, const Colours& base) {
    return {blend(top.colours.red, base.red, top.alpha), blend(top.colours.green, base.green, top.alpha),
            blend(top.colours.blue, base.blue, top.alpha)};
}

}  // namespace ozve::blending
