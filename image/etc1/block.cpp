/*
 * Converts ETC1 blocks between bytes, a pair of 32-bit words and the fields of a Block, and turns
 * those fields into pixels. Reading runs through loadWords, unpack and decode; writing runs
 * through pack and storeWords. The first word holds colours, codewords and flags, and the second
 * holds the pixel indices, which unpack and pack carry over unchanged. KvoGL_Uncompress_ETC takes
 * the reading path for each block of a texture.
 */
#include "image/etc1/block.h"

#include <ozve/codecs/etc1.h>

#include "platform/arithmetic.h"

namespace ozve::etc1 {
namespace {

// The first word is a byte for each channel, red on top, then these.
constexpr int kCodewordShift[2] = {5, 2};
constexpr uint32_t kDifferentialBit = 2;
constexpr uint32_t kFlipBit = 1;

constexpr int channelShift(int channel) { return 24 - 8 * channel; }

}  // namespace

Block unpack(Words words) {
    const bool differential = words[0] & kDifferentialBit;
    Block block = {.base = {differential ? 5 : 4}, .flipped = (words[0] & kFlipBit) != 0, .indices = words[1]};
    for (int channel = 0; channel < 3; ++channel) {
        const int byte = words[0] >> channelShift(channel) & 0xFF;
        // Reads the low three bits as two's complement: 7 gives 3 - 4 = -1, and 3 gives 3 - 0 = 3.
        const int signedDifference = (byte & 3) - (byte & 4);
        block.base.levels[0][channel] = differential ? byte >> 3 : byte >> 4;
        block.base.levels[1][channel] = differential ? (byte >> 3) + signedDifference : byte & 15;
    }
    for (int half = 0; half < 2; ++half)
        block.codeword[half] = words[0] >> kCodewordShift[half] & (kCodewords - 1);
    return block;
}

// Fields are joined without masks, so levels must fit their bits and codewords must be 0 to 7, or
// they would spill into their neighbours.
Words pack(const Block& block) {
    const bool differential = block.base.isDifferential();
    uint32_t word = (differential ? kDifferentialBit : 0) | (block.flipped ? kFlipBit : 0);
    for (int channel = 0; channel < 3; ++channel) {
        const uint32_t first = block.base.levels[0][channel];
        const uint32_t second = block.base.levels[1][channel];
        // Levels 10 and 8 differ by -2, which the mask turns into 6, so the byte is 80 | 6 = 86.
        word |= (differential ? first << 3 | ((second - first) & 7) : first << 4 | second) << channelShift(channel);
    }
    for (int half = 0; half < 2; ++half)
        word |= block.codeword[half] << kCodewordShift[half];
    return {word, block.indices};
}

Words loadWords(const uint8_t* bytes) {
    Words words;
    read_big_endian_4byte_word(&words[0], bytes);
    read_big_endian_4byte_word(&words[1], bytes + 4);
    return words;
}

void storeWords(uint8_t* bytes, Words words) {
    for (int i = 0; i < kBlockBytes; ++i)
        bytes[i] = uint8_t(words[i / 4] >> (24 - 8 * (i % 4)));
}

void decode(const Block& block, PixelsAt<uint8_t> pixels) {
    const Colour colours[2] = {block.base.colour(0), block.base.colour(1)};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Colour& colour = colours[block.halfOf(x, y)];
            const int modifier = block.modifierOf(x, y);
            // Without the clamp a bright channel would wrap: 250 + 47 must end at 255, not at 41.
            for (int channel = 0; channel < 3; ++channel)
                pixels.pixel(x, y)[channel] = uint8_t(clampByte(colour[channel] + modifier));
        }
    }
}

Tile decode(const Block& block) {
    Tile tile;
    decode(block, {tile.bytes, kSide});
    return tile;
}

}  // namespace ozve::etc1

using namespace ozve::etc1;

// The caller provides 3 * width * height bytes in dst, for rows without padding. The size dst had
// before is not read, just replaced.
ZVEResult KvoGL_Uncompress_ETC(const MBitmap* src, MBitmap* dst) {
    if (!isWholeBlocks(src) || src->format != MPF_ETC1) return ZVE_ERR_INVALID;
    if (!dst || !dst->plane[0] || !hasThreeBytePixels(*dst)) return ZVE_ERR_INVALID;
    for (int y = 0; y < src->height; y += kSide) {
        for (int x = 0; x < src->width; x += kSide)
            decode(unpack(loadWords(blockAt(*src, x, y))), {dst->plane[0], src->width, x, y});
    }
    dst->width = src->width;
    dst->height = src->height;
    dst->pitch[0] = 3 * src->width;
    return ZVE_OK;
}

void KvoGLdecompressBlockDiffFlip(uint32_t word0, uint32_t word1, uint8_t* image, int32_t width, int32_t, int32_t x,
                                  int32_t y) {
    decode(unpack({word0, word1}), {image, width, x, y});
}

// Built from shifts, so neither the host's byte order nor the alignment of the bytes matters.
void read_big_endian_4byte_word(uint32_t* word, const uint8_t* bytes) {
    *word = uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}
