/*
 * ETC1 textures. Nothing here allocates or keeps state.
 *
 * An ETC1 bitmap has the format MPF_ETC1 and a width and height that are multiples of 4. Plane 0 holds its blocks of
 * 4 by 4 pixels, row by row without gaps, each as two big-endian 32-bit words. Uncompressed images are MPF_RGB24 or
 * MPF_BGR24 with rows of exactly 3 * width bytes. No pitch is read, and a pixel's three bytes go to a block's red,
 * green and blue fields in the order in which they lie in memory. The images of one call must not overlap.
 *
 * The calls on whole images return ZVE_ERR_INVALID, having written nothing, for a null pointer or plane, a wrong
 * format, or a size that is not positive, is not whole blocks, or would take 2 GiB uncompressed.
 */
#ifndef OZVE_CODECS_ETC1_H
#define OZVE_CODECS_ETC1_H

#include "../types.h"

ZVE_BEGIN_DECLS

/* ---- Whole images ---- */

/* Decodes `src` into plane 0 of `dst`, which holds 3 * width * height bytes, and sets the size and pitch of `dst`. */
ZVE_API ZVEResult KvoGL_Uncompress_ETC(const MBitmap* src, MBitmap* dst);

enum {
    KVOGL_ETC_FAST = 0, /* halves side by side, in their average colours */
    KVOGL_ETC_SLOW = 1  /* the best of four candidates, for four times the work */
};

/*
 * Encodes `src` into plane 0 of `dst`, which holds width * height / 2 bytes. Sets the format and size of `dst`, and
 * its pitch to that number of bytes. Any other mode gives ZVE_ERR_UNSUPPORTED.
 */
ZVE_API ZVEResult KvoGL_Compress_ETC(const MBitmap* src, MBitmap* dst, int32_t mode);

/* A position in pixels. */
typedef struct MPoint {
    int32_t x, y;
} MPoint;

/*
 * Copies `rect`, which lies within `src`, to `position` in `dst`; what falls outside `dst` is left out. Here and in the
 * merge, rows below an image's last whole block are ignored, and every coordinate of `rect` and `position` must be a
 * multiple of 4: a rectangle off them, or one that is inverted or leaves the source's whole blocks, gives
 * ZVE_ERR_INVALID with nothing written. With all else sound, an empty rectangle, such as {4, 4, 4, 8}, gives ZVE_OK
 * and writes nothing.
 */
ZVE_API ZVEResult KvoGL_Crop_ETC(const MBitmap* src, const MBitmap* dst, const MRect* rect, const MPoint* position);

/*
 * Copies `base` to `dst`, which has the same size, then fades `rect` of `overlay` in at `position`, as KvoGL_Crop_ETC
 * would place it. `alpha` is the overlay's opacity, from 0 to 1. A rectangle that lies wholly outside the base, not
 * even touching its edge, leaves `dst` as it was. The blocks are mixed as KvoGLABlock mixes them.
 */
ZVE_API ZVEResult KvoGL_Merge_ETC(const MBitmap* dst, const MBitmap* overlay, const MBitmap* base, const MRect* rect,
                                  const MPoint* position, float alpha);

/*
 * ---- Single blocks. Arguments are not checked. ----
 *
 * `image` has rows of 3 * `width` bytes, (`x`, `y`) is the top-left pixel of a block or half block within it, and
 * `height` is not used. A 2x4 half is two columns wide, a 4x2 half two rows high.
 */

/* Reads one word of a block. */
ZVE_API void read_big_endian_4byte_word(uint32_t* word, const uint8_t* bytes);

/* Decodes a block into the image. */
ZVE_API void KvoGLdecompressBlockDiffFlip(uint32_t word0, uint32_t word1, uint8_t* image, int32_t width, int32_t height,
                                          int32_t x, int32_t y);

/* Encodes a block with its halves side by side, in their average colours. */
ZVE_API void KvoGLcompressBlockDiffAveragePerceptual(const uint8_t* image, int32_t width, int32_t height, int32_t x,
                                                     int32_t y, uint32_t* word0, uint32_t* word1);
/* The same, or with the halves stacked if that comes closer. */
ZVE_API void KvoGLcompressBlockDiffFlipAveragePerceptual(const uint8_t* image, int32_t width, int32_t height, int32_t x,
                                                         int32_t y, uint32_t* word0, uint32_t* word1);
/* The same, with colours that keep the hue of the averages rather than their brightness. */
ZVE_API void KvoGLcompressBlockDiffFlipCombinedPerceptual(const uint8_t* image, int32_t width, int32_t height,
                                                          int32_t x, int32_t y, uint32_t* word0, uint32_t* word1);
/* The closer of the last two. `scratch` is not used. */
ZVE_API void KvoGLcompressBlockDiffFlipSlowPerceptual(const uint8_t* image, uint8_t* scratch, int32_t width,
                                                      int32_t height, int32_t x, int32_t y, uint32_t* word0,
                                                      uint32_t* word1);

/* The average colour of a half, rounded down to whole numbers. */
ZVE_API void KvoGLcomputeAverageColor2x4noQuantFloat(const uint8_t* image, int32_t width, int32_t height, int32_t x,
                                                     int32_t y, float average[3]);
ZVE_API void KvoGLcomputeAverageColor4x2noQuantFloat(const uint8_t* image, int32_t width, int32_t height, int32_t x,
                                                     int32_t y, float average[3]);

/*
 * Fit a half to `base` and the modifiers of one codeword; `table` is twice the codeword. They store the high and the
 * low bits of the pixels' indices, at bit 4 * column + row, and return the sum of the pixels' errors, each
 * (19 dR^2 + 38 dG^2 + 7 dB^2) >> 6.
 */
ZVE_API int32_t KvoGLcompressBlockWithTable2x4percep(const uint8_t* image, int32_t width, int32_t height, int32_t x,
                                                     int32_t y, const uint8_t base[3], int32_t table, uint32_t* msb,
                                                     uint32_t* lsb);
ZVE_API int32_t KvoGLcompressBlockWithTable4x2percep(const uint8_t* image, int32_t width, int32_t height, int32_t x,
                                                     int32_t y, const uint8_t base[3], int32_t table, uint32_t* msb,
                                                     uint32_t* lsb);

/* The same with the best of the eight codewords, the lowest among equals, which they store too. */
ZVE_API int32_t KvoGLtryalltables_3bittable2x4percep(const uint8_t* image, int32_t width, int32_t height, int32_t x,
                                                     int32_t y, const uint8_t base[3], uint32_t* codeword,
                                                     uint32_t* msb, uint32_t* lsb);
ZVE_API int32_t KvoGLtryalltables_3bittable4x2percep(const uint8_t* image, int32_t width, int32_t height, int32_t x,
                                                     int32_t y, const uint8_t base[3], uint32_t* codeword,
                                                     uint32_t* msb, uint32_t* lsb);

/*
 * Round each channel of a colour up or down to 5 or 4 bits, so that the three errors are as alike as they can be. They
 * store the levels, and the levels widened to 8 bits.
 */
ZVE_API void KvoGLquantize555ColorCombinedPerceptual(const float average[3], int32_t levels[3], uint8_t colour[3]);
ZVE_API void KvoGLquantize444ColorCombinedPerceptual(const float average[3], int32_t levels[3], uint8_t colour[3]);

/* The sum of 19 dR^2 + 38 dG^2 + 7 dB^2 over one block of two images. */
ZVE_API int32_t KvoGLcalcBlockPerceptualErrorRGB(const uint8_t* image, const uint8_t* decoded, int32_t width,
                                                 int32_t height, int32_t x, int32_t y);

/*
 * Mixes blocks A and B with weights from 0 to 1024 that add up to 1024, give or take one, and returns 0. The result is
 * never flipped. Blocks whose halves lie side by side are mixed field by field: base colours, codewords, and each
 * pixel's modifier. If a block that has any weight is flipped, its halves are stacked and have no fields in common
 * with the result's: then the two blocks are decoded, their pixels mixed, each byte as (weightA * a + weightB * b) >>
 * 10, and the mix encoded as KVOGL_ETC_FAST encodes it.
 */
ZVE_API int32_t KvoGLABlock(uint32_t a0, uint32_t a1, uint32_t b0, uint32_t b1, uint32_t* out0, uint32_t* out1,
                            int32_t weightA, int32_t weightB);

/* Close to value / 255, rounded; and by that, a byte rounded to 5 and to 4 bits. */
ZVE_API int32_t divideBy255(int32_t value);
ZVE_API int32_t convert8To5(int32_t value);
ZVE_API int32_t convert8To4(int32_t value);

ZVE_END_DECLS

#endif
