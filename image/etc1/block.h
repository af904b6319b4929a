// An ETC1 block: 4 by 4 pixels in two halves, side by side or (flipped) stacked. Each half has a base colour and a
// codeword that names four modifiers; each pixel adds one of those to all three channels of its half's colour.
#pragma once

#include <ozve/types.h>

#include <array>
#include <cstddef>

#include "platform/owned.h"

namespace ozve::etc1 {

inline constexpr int kSide = 4;
inline constexpr int kBlockBytes = 8;
inline constexpr int kCodewords = 8;
inline constexpr int kColumns = 4;

// By codeword and column, in ascending order.
inline constexpr int kModifiers[kCodewords][kColumns] = {
    {-8, -2, 2, 8},     {-17, -5, 5, 17},   {-29, -9, 9, 29},     {-42, -13, 13, 42},
    {-60, -18, 18, 60}, {-80, -24, 24, 80}, {-106, -33, 33, 106}, {-183, -47, 47, 183},
};

using Colour = std::array<int, 3>;

// From a level of 5 or 4 bits to a byte. A difference that leaves 5 bits is not masked first.
constexpr int widen(int level, int bits) { return (level << (8 - bits) | level >> (2 * bits - 8)) & 0xFF; }

constexpr Colour widen(const Colour& levels, int bits) {
    return {widen(levels[0], bits), widen(levels[1], bits), widen(levels[2], bits)};
}

// The two base colours of a block: 5-bit levels that lie close together, or any 4-bit levels.
struct BaseColours {
    int bits;
    Colour levels[2];

    bool isDifferential() const { return bits == 5; }
    Colour colour(int half) const { return widen(levels[half], bits); }
};

// Takes two colours to 5 bits with quantise(colour, bits), or to 4 if they are then too far apart.
template <class Quantise>
BaseColours quantisePair(const Colour& first, const Colour& second, Quantise quantise) {
    const BaseColours fine = {5, {quantise(first, 5), quantise(second, 5)}};
    for (int channel = 0; channel < 3; ++channel) {
        const int difference = fine.levels[1][channel] - fine.levels[0][channel];
        if (difference < -4 || difference > 3) return {4, {quantise(first, 4), quantise(second, 4)}};
    }
    return fine;
}

// A block's second word holds a 2-bit index for each pixel: the low bits in its low half, column by column.
constexpr int indexBitOf(int x, int y) { return x * kSide + y; }

// The bits of that word that make pixel (x, y) take this column of modifiers.
constexpr uint32_t indexBitsFor(int column, int x, int y) {
    constexpr uint32_t kColumnToIndex[kColumns] = {3, 2, 0, 1};
    return (kColumnToIndex[column] >> 1 << 16 | (kColumnToIndex[column] & 1)) << indexBitOf(x, y);
}

using Words = std::array<uint32_t, 2>;

struct Block {
    BaseColours base;
    int codeword[2];
    bool flipped;
    uint32_t indices;

    int halfOf(int x, int y) const { return (flipped ? y : x) / 2; }

    int modifierOf(int x, int y) const {
        constexpr int kIndexToColumn[kColumns] = {2, 3, 1, 0};
        const uint32_t bits = indices >> indexBitOf(x, y);
        return kModifiers[codeword[halfOf(x, y)]][kIndexToColumn[(bits >> 15 & 2) | (bits & 1)]];
    }
};

Block unpack(Words words);
Words pack(const Block& block);

Words loadWords(const uint8_t* bytes);
void storeWords(uint8_t* bytes, Words words);

// Pixels of three bytes, seen from the top-left corner of a block or a half.
template <class Byte>
class PixelsAt {
public:
    PixelsAt(Byte* image, int width, int x = 0, int y = 0) : corner_(image), width_(width) { corner_ = pixel(x, y); }

    Byte* pixel(int x, int y) const { return corner_ + 3 * (ptrdiff_t{y} * width_ + x); }
    PixelsAt from(int x, int y) const { return {corner_, width_, x, y}; }

private:
    Byte* corner_;
    int width_;
};

using Pixels = PixelsAt<const uint8_t>;

// The pixels of one block on their own.
struct Tile {
    uint8_t bytes[3 * kSide * kSide];

    Pixels pixels() const { return {bytes, kSide}; }
};

void decode(const Block& block, PixelsAt<uint8_t> pixels);
Tile decode(const Block& block);

// Whether a bitmap has a plane, rows of whole blocks, and a size whose pixels could be held in memory.
constexpr bool hasBlockRows(const MBitmap* bitmap) {
    return bitmap && bitmap->plane[0] && bitmap->width > 0 && bitmap->height > 0 && bitmap->width % kSide == 0 &&
           int64_t{bitmap->width} * bitmap->height <= kMaxBlockBytes / 3;
}

constexpr bool isWholeBlocks(const MBitmap* bitmap) { return hasBlockRows(bitmap) && bitmap->height % kSide == 0; }

constexpr bool hasThreeBytePixels(const MBitmap& bitmap) {
    return bitmap.format == MPF_RGB24 || bitmap.format == MPF_BGR24;
}

// The block of a texture whose top-left pixel is (x, y).
inline uint8_t* blockAt(const MBitmap& texture, int x, int y) {
    return texture.plane[0] + kBlockBytes * (y / kSide * (texture.width / kSide) + x / kSide);
}

}  // namespace ozve::etc1
