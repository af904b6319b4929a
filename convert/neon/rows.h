// What the NEON kernels read, compute and write, a pixel at a time. This is the whole of them on other processors; with
// NEON it does the pixels that do not fill one of the blocks of blocks.h.
#pragma once

#include <algorithm>

#include "convert/build_context.h"
#include "convert/fixed/call.h"

namespace ozve::convert::neon {

struct Yuv {
    uint8_t y, u, v;
};

struct Rgb {
    uint8_t red, green, blue;
};

// In 64ths. No sum leaves an unsigned 16-bit lane.
struct ToRgbWeights {
    uint8_t y, vToRed, vToGreen, uToGreen, uToBlue;
    uint16_t redOffset, greenOffset, blueOffset;
};

inline constexpr ToRgbWeights kFromStudio = {75, 102, 52, 26, 130, 14328, 8715, 17797};
inline constexpr ToRgbWeights kFromFull = {64, 90, 46, 22, 113, 11485, 8669, 14516};

// (plus - minus) / 64, saturated at both ends.
inline uint8_t difference64ths(uint16_t plus, uint16_t minus) {
    return uint8_t(std::min<uint16_t>(uint16_t(std::max(plus, minus) - minus) >> 6, 255));
}

inline Rgb toRgb(Yuv pixel, const ToRgbWeights& k) {
    const int luma = k.y * pixel.y;
    return {difference64ths(uint16_t(luma + k.vToRed * pixel.v), k.redOffset),
            difference64ths(uint16_t(luma + k.greenOffset), uint16_t(k.uToGreen * pixel.u + k.vToGreen * pixel.v)),
            difference64ths(uint16_t(luma + k.uToBlue * pixel.u), k.blueOffset)};
}

// Luma is in 256ths and chroma in 64ths. Blue adds to U and red to V; the other channels take away.
struct ToYuvWeights {
    uint8_t redToY, greenToY, blueToY;
    uint16_t yOffset;
    uint8_t redToU, greenToU, blueToU;
    uint8_t redToV, greenToV, blueToV;
};

inline constexpr uint16_t kChromaOffset = kNeutralChroma * 64;
inline constexpr ToYuvWeights kToFull = {76, 152, 28, 0, 11, 21, 32, 32, 27, 5};
inline constexpr ToYuvWeights kToStudio = {64, 128, 24, 4096, 9, 19, 28, 28, 23, 5};
inline constexpr ToYuvWeights kToStudioWithFineLuma = {66, 129, 25, 4096, 9, 19, 28, 28, 23, 5};

// No result needs a clamp.
inline Yuv toYuv(Rgb pixel, const ToYuvWeights& k) {
    const auto [red, green, blue] = pixel;
    return {uint8_t(uint16_t(k.redToY * red + k.greenToY * green + k.blueToY * blue + k.yOffset) >> 8),
            uint8_t(uint16_t(kChromaOffset + k.blueToU * blue - k.redToU * red - k.greenToU * green) >> 6),
            uint8_t(uint16_t(kChromaOffset + k.redToV * red - k.greenToV * green - k.blueToV * blue) >> 6)};
}

// Rows of YUV to read. `pair` is the first of two pixels, halved, and `side` is 0 or 1.

template <int kSubX>
struct PlanarRow {
    const uint8_t *y, *u, *v;

    Yuv at(int pair, int side) const {
        const int chroma = kSubX == 2 ? pair : 2 * pair + side;
        return {y[2 * pair + side], u[chroma], v[chroma]};
    }
};

enum class ChromaOrder { Uv, Vu };

constexpr int indexOfU(ChromaOrder order) { return order == ChromaOrder::Uv ? 0 : 1; }
constexpr int indexOfV(ChromaOrder order) { return 1 - indexOfU(order); }

template <ChromaOrder kOrder>
struct SemiPlanarRow {
    const uint8_t *y, *chroma;

    Yuv at(int pair, int side) const {
        return {y[2 * pair + side], chroma[2 * pair + indexOfU(kOrder)], chroma[2 * pair + indexOfV(kOrder)]};
    }
};

struct YuyvRow {
    const uint8_t* groups;

    Yuv at(int pair, int side) const {
        return {groups[4 * pair + 2 * side], groups[4 * pair + 1], groups[4 * pair + 3]};
    }
};

// A column, read as if it were a row.
struct Nv21Column {
    const uint8_t *y, *chroma;
    int yPitch, chromaPitch;

    Yuv at(int pair, int side) const {
        const uint8_t* vu = rebase(chroma, int64_t{pair} * chromaPitch);
        return {*rebase(y, int64_t{2 * pair + side} * yPitch), vu[1], vu[0]};
    }
};

// The 16.16 source positions of a destination row's pixels, or of a rectangle's rows, kept inside the source.
struct Positions {
    int first, step;
    int lowest, highest;

    int operator[](int i) const { return clampTo(wrapAdd(first, wrapMul(i, step)), lowest, highest); }
};

template <int kSubX>
struct NearestRow {
    PlanarRow<kSubX> source;
    Positions columns;

    Yuv at(int pair, int side) const {
        const int column = columns[2 * pair + side] >> 16;
        return source.at(column >> 1, column & 1);
    }
};

// Interpolation has weights of 7 bits, so that it stays in 16-bit lanes.
inline constexpr int kWeightBits = 7;

constexpr uint8_t weightOf(int position) { return uint8_t((position & 0xFFFF) >> (16 - kWeightBits)); }

// The pixel after that of a position, unless it has no weight: it may then not exist.
constexpr int nextPixelOf(int position) { return (position >> 16) + (weightOf(position) != 0); }

constexpr uint8_t interpolate(uint8_t from, uint8_t to, uint8_t weight) {
    return uint8_t(from + (weight * (to - from) >> kWeightBits));
}

template <int kSubX>
struct BilinearRow {
    NearestRow<kSubX> upper;
    const uint8_t* lowerLuma;
    uint8_t weightDown;

    Yuv at(int pair, int side) const {
        const int position = upper.columns[2 * pair + side];
        const auto along = [&](const uint8_t* luma) {
            return interpolate(luma[position >> 16], luma[nextPixelOf(position)], weightOf(position));
        };
        Yuv pixel = upper.at(pair, side);
        pixel.y = interpolate(along(upper.source.y), along(lowerLuma), weightDown);
        return pixel;
    }
};

// Rows of RGB, to read or to write.

struct BgrRow {
    uint8_t* bytes;

    Rgb get(int i) const { return {bytes[3 * i + 2], bytes[3 * i + 1], bytes[3 * i]}; }
    void put(int i, Rgb pixel) const {
        bytes[3 * i] = pixel.blue;
        bytes[3 * i + 1] = pixel.green;
        bytes[3 * i + 2] = pixel.red;
    }
};

struct RgbxRow {
    uint8_t* bytes;

    Rgb get(int i) const { return {bytes[4 * i], bytes[4 * i + 1], bytes[4 * i + 2]}; }
    void put(int i, Rgb pixel) const {
        bytes[4 * i] = pixel.red;
        bytes[4 * i + 1] = pixel.green;
        bytes[4 * i + 2] = pixel.blue;
        bytes[4 * i + 3] = 255;
    }
};

struct Rgb565Row {
    uint8_t* bytes;

    void put(int i, Rgb pixel) const { storeUnaligned(bytes + 2 * i, rgb565(pixel.red, pixel.green, pixel.blue)); }
};

// From right to left.
struct MirroredRgb565Row {
    uint8_t* bytes;

    void put(int i, Rgb pixel) const { Rgb565Row{bytes}.put(-i, pixel); }
};

inline constexpr int kLanes = 8;

// Each lane carries the bits that RGB565 drops to the next pixel in the same lane.
struct LaneErrors {
    static constexpr uint8_t kDropped[3] = {7, 3, 7};

    uint8_t channel[3][kLanes] = {{2, 0, 3, 1, 2, 0, 2, 3}, {1, 0, 1, 0, 1, 0, 1, 0}, {2, 0, 3, 1, 2, 0, 2, 3}};

    uint8_t carry(int index, int lane, uint8_t level) {
        const uint8_t sum = uint8_t(std::min(level + channel[index][lane], 255));
        channel[index][lane] = sum & kDropped[index];
        return sum;
    }
};

// One pixel to a lane at most.
struct DitheredRgb565Group {
    Rgb565Row row;
    LaneErrors& errors;

    void put(int lane, Rgb pixel) const {
        row.put(lane, {errors.carry(0, lane, pixel.red), errors.carry(1, lane, pixel.green),
                       errors.carry(2, lane, pixel.blue)});
    }
};

// Rows of YUV to write. A pair has the chroma of its right pixel.

struct LumaOutput {
    uint8_t* y;

    void putPair(int pair, Yuv left, Yuv right) const {
        y[2 * pair] = left.y;
        y[2 * pair + 1] = right.y;
    }
    void putLast(int pair, Yuv left) const { y[2 * pair] = left.y; }
};

template <ChromaOrder kOrder>
struct SemiPlanarOutput {
    LumaOutput luma;
    uint8_t* chroma;

    void putPair(int pair, Yuv left, Yuv right) const {
        luma.putPair(pair, left, right);
        putChroma(pair, right);
    }
    void putLast(int pair, Yuv left) const {
        luma.putLast(pair, left);
        putChroma(pair, left);
    }
    void putChroma(int pair, Yuv pixel) const {
        chroma[2 * pair + indexOfU(kOrder)] = pixel.u;
        chroma[2 * pair + indexOfV(kOrder)] = pixel.v;
    }
};

struct YuyvOutput {
    uint8_t* groups;

    void putPair(int pair, Yuv left, Yuv right) const {
        putLast(pair, {left.y, right.u, right.v});
        groups[4 * pair + 2] = right.y;
    }
    void putLast(int pair, Yuv left) const {
        groups[4 * pair] = left.y;
        groups[4 * pair + 1] = left.u;
        groups[4 * pair + 3] = left.v;
    }
};

}  // namespace ozve::convert::neon
