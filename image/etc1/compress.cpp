// The encoder as a host sees it: whole images, and each of its steps.

#include <ozve/codecs/etc1.h>

#include <algorithm>

#include "image/etc1/encoder.h"

using namespace ozve::etc1;

namespace {

void storeBlock(const Block& block, uint32_t* word0, uint32_t* word1) {
    const Words words = pack(block);
    *word0 = words[0];
    *word1 = words[1];
}

// The high bit of a pixel's index goes to msb and the low bit to lsb, at the same position in
// both. Positions count from the corner of the half, so those of a block's second half still need
// a shift by 8, or by 2 if flipped, before they join a whole block.
int32_t storeFit(const HalfFit& fit, uint32_t* msb, uint32_t* lsb) {
    *msb = fit.indices >> 16;
    *lsb = fit.indices & 0xFFFF;
    return fit.error;
}

// Two neighbouring table numbers name one codeword: 6 and 7 both give 3. The base is a colour in
// bytes, not in levels.
int32_t tryTable(Pixels half, bool flipped, const uint8_t base[3], int table, uint32_t* msb, uint32_t* lsb) {
    return storeFit(fitHalf(half, flipped, {base[0], base[1], base[2]}, table / 2 & (kCodewords - 1)), msb, lsb);
}

// The codeword handed back is 0 to 7, so it has to be doubled before it can serve as the table of
// tryTable.
int32_t tryAllTables(Pixels half, bool flipped, const uint8_t base[3], uint32_t* codeword, uint32_t* msb,
                     uint32_t* lsb) {
    const HalfFit fit = bestFit(half, flipped, {base[0], base[1], base[2]});
    *codeword = fit.codeword;
    return storeFit(fit, msb, lsb);
}

// Gives the result twice: as levels to store, and as the bytes a decoder makes of them. At 5 bits,
// level 16 becomes 128 | 4 = 132.
void quantiseKeepingHue(const float average[3], int bits, int32_t levels[3], uint8_t colour[3]) {
    const Colour chosen = levelsKeepingHue({average[0], average[1], average[2]}, bits);
    std::ranges::copy(chosen, levels);
    std::ranges::copy(widen(chosen, bits), colour);
}

}  // namespace

ZVEResult KvoGL_Compress_ETC(const MBitmap* src, MBitmap* dst, int32_t mode) {
    if (!isWholeBlocks(src) || !hasThreeBytePixels(*src) || !dst || !dst->plane[0]) return ZVE_ERR_INVALID;
    // Both checks come before the first write, so dst is unchanged when an error is returned.
    if (mode != KVOGL_ETC_FAST && mode != KVOGL_ETC_SLOW) return ZVE_ERR_UNSUPPORTED;
    // These are set ahead of the loop because blockAt finds the place of a block from dst->width.
    dst->format = MPF_ETC1;
    dst->width = src->width;
    dst->height = src->height;
    // Eight bytes for 16 pixels make half a byte per pixel. This is the size of the whole texture,
    // not of a row: 64 by 64 pixels give 2048.
    dst->pitch[0] = src->width * src->height / 2;

    // The fast mode makes one attempt at a block; the slow one makes four, from two arrangements
    // of the halves and two ways to quantise.
    const auto encode = mode == KVOGL_ETC_FAST ? encodeSideBySide : encodeBest;
    for (int y = 0; y < src->height; y += kSide) {
        for (int x = 0; x < src->width; x += kSide)
            storeWords(blockAt(*dst, x, y), pack(encode({src->plane[0], src->width, x, y})));
    }
    return ZVE_OK;
}

// Does for one block what the fast mode does, so the result is never flipped.
void KvoGLcompressBlockDiffAveragePerceptual(const uint8_t* image, int32_t width, int32_t, int32_t x, int32_t y,
                                             uint32_t* word0, uint32_t* word1) {
    storeBlock(encodeSideBySide({image, width, x, y}), word0, word1);
}

void KvoGLcompressBlockDiffFlipAveragePerceptual(const uint8_t* image, int32_t width, int32_t, int32_t x, int32_t y,
                                                 uint32_t* word0, uint32_t* word1) {
    storeBlock(encodeWithAverages({image, width, x, y}), word0, word1);
}

void KvoGLcompressBlockDiffFlipCombinedPerceptual(const uint8_t* image, int32_t width, int32_t, int32_t x, int32_t y,
                                                  uint32_t* word0, uint32_t* word1) {
    storeBlock(encodeKeepingHue({image, width, x, y}), word0, word1);
}

// The second pointer is not used, since encodeBest decodes its candidates into tiles of its own.
void KvoGLcompressBlockDiffFlipSlowPerceptual(const uint8_t* image, uint8_t*, int32_t width, int32_t, int32_t x,
                                              int32_t y, uint32_t* word0, uint32_t* word1) {
    storeBlock(encodeBest({image, width, x, y}), word0, word1);
}

// Here x and y are the corner of the half, not of the block: the right half of a block at x = 8
// starts at 10. The averages are whole numbers despite their type, because averageOf divides
// integers: a sum of 1020 gives 127.
void KvoGLcomputeAverageColor2x4noQuantFloat(const uint8_t* image, int32_t width, int32_t, int32_t x, int32_t y,
                                             float average[3]) {
    std::ranges::copy(averageOf({image, width, x, y}, false), average);
}

void KvoGLcomputeAverageColor4x2noQuantFloat(const uint8_t* image, int32_t width, int32_t, int32_t x, int32_t y,
                                             float average[3]) {
    std::ranges::copy(averageOf({image, width, x, y}, true), average);
}

// Returns the error of the half with its pixels fitted to the one table; x and y are again the
// half's own corner.
int32_t KvoGLcompressBlockWithTable2x4percep(const uint8_t* image, int32_t width, int32_t, int32_t x, int32_t y,
                                             const uint8_t base[3], int32_t table, uint32_t* msb, uint32_t* lsb) {
    return tryTable({image, width, x, y}, false, base, table, msb, lsb);
}

int32_t KvoGLcompressBlockWithTable4x2percep(const uint8_t* image, int32_t width, int32_t, int32_t x, int32_t y,
                                             const uint8_t base[3], int32_t table, uint32_t* msb, uint32_t* lsb) {
    return tryTable({image, width, x, y}, true, base, table, msb, lsb);
}

int32_t KvoGLtryalltables_3bittable2x4percep(const uint8_t* image, int32_t width, int32_t, int32_t x, int32_t y,
                                             const uint8_t base[3], uint32_t* codeword, uint32_t* msb, uint32_t* lsb) {
    return tryAllTables({image, width, x, y}, false, base, codeword, msb, lsb);
}

int32_t KvoGLtryalltables_3bittable4x2percep(const uint8_t* image, int32_t width, int32_t, int32_t x, int32_t y,
                                             const uint8_t base[3], uint32_t* codeword, uint32_t* msb, uint32_t* lsb) {
    return tryAllTables({image, width, x, y}, true, base, codeword, msb, lsb);
}

// Levels come out as 0 to 31, and as 0 to 15 in the 4-bit variant below.
void KvoGLquantize555ColorCombinedPerceptual(const float average[3], int32_t levels[3], uint8_t colour[3]) {
    quantiseKeepingHue(average, 5, levels, colour);
}

void KvoGLquantize444ColorCombinedPerceptual(const float average[3], int32_t levels[3], uint8_t colour[3]) {
    quantiseKeepingHue(average, 4, levels, colour);
}

// This sum keeps the full channel weights, while the errors of the table functions are divided by
// 64 at each pixel, so the two kinds cannot be compared directly.
int32_t KvoGLcalcBlockPerceptualErrorRGB(const uint8_t* image, const uint8_t* decoded, int32_t width, int32_t,
                                         int32_t x, int32_t y) {
    return blockError({image, width, x, y}, {decoded, width, x, y});
}
