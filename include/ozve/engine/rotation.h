/*
 * Rotation by any whole number of degrees, in three ways. The source comes first, and must not overlap the destination.
 * A null argument or plane, or a size below 1, gives ZVE_ERR_INVALID with nothing written.
 */
#ifndef OZVE_ENGINE_ROTATION_H
#define OZVE_ENGINE_ROTATION_H

#include "../types.h"

ZVE_BEGIN_DECLS

/* ---- Zoomed to fill the frame ---- */

/* ZVE_EFFECT_Straighten, with interpolation, into a bitmap of the source's format and size. */
ZVE_API ZVEResult ZVERotate(const MBitmap* src, const MBitmap* dst, int32_t angle);

/* ---- Clockwise, a rectangle at a time: MPF_BGR24 and MPF_BGRA32 ---- */

typedef struct ZVERotateParams {
    int32_t angle;             /* in degrees */
    const uint8_t* background; /* R, G, B, A: the colour of what the source does not cover */
} ZVERotateParams;

/* It never changes, so several threads may render with one at once. */
typedef struct ZVERotateHandle ZVERotateHandle;

/* Only the formats and sizes are read. ZVE_ERR_UNSUPPORTED if the formats differ, or are not one of the two. */
ZVE_API ZVEResult ZVERotateCreate(ZVERotateHandle** handle, const MBitmap* srcInfo, const MBitmap* dstInfo,
                                  const ZVERotateParams* params);

/*
 * Renders the part of the destination that lies in `rect` (null: all of it). The bitmaps hold the sizes that the handle
 * was made for. A multiple of 90 degrees copies pixels, shows no background, and may be shifted by one: a pixel beyond
 * the turned source takes the nearest pixel of its edge, so that in a larger destination the picture's top row repeats
 * up to the destination's top, its left column out to the left, and so on, and each corner beyond it takes the
 * picture's corner pixel. Other angles interpolate.
 */
ZVE_API ZVEResult ZVERotateProcess(const ZVERotateHandle* handle, const MBitmap* src, const MBitmap* dst,
                                   const MRect* rect);

ZVE_API ZVEResult ZVERotateDestroy(ZVERotateHandle* handle);

/*
 * Sets `*srcRect` to the source that `*dstRect` needs or, if `*dstRect` is all zero, `*dstRect` to the box about the
 * destination pixels that ZVERotateProcess takes from `*srcRect`, all zero if there are none. At a multiple of 90
 * degrees these are exactly the pixels that it fills from there, and a rectangle at the source's edge reaches on to the
 * destination's; at other angles the box may take in a pixel more that takes the source with too small a weight to
 * show.
 */
ZVE_API ZVEResult ZVERotateCalcRect(const ZVERotateHandle* handle, MRect* dstRect, MRect* srcRect);

/* The size of the box about a rotated bitmap of 24- or 32-bit RGB, rounded down. */
ZVE_API ZVEResult ZVERotateCalcDstSize(const MBitmap* src, int32_t angle, int32_t* width, int32_t* height);

/*
 * A rectangle of the destination, about its middle, that the picture of ZVERotateProcess fills. Take w x h as the
 * source's size at 0 or 180 degrees, its height by its width at 90 or 270, and at any other angle the size of the
 * largest rectangle of the source's own proportions, not turned, that fits in the turned source; round both down to
 * even numbers. With X and Y half the destination's width and height, rounded down, the rectangle is {X - w / 2,
 * Y - h / 2, X + w / 2, Y + h / 2} cut to the destination, so that a side may come out odd. At a multiple of 90
 * degrees it shows no background; at other angles, where the destination holds it whole, only the pixels along its
 * edge may mix in a little. A 33 x 17 source in a 33 x 17 destination gives {0, 0, 32, 16} at 0 or 180 degrees,
 * {8, 4, 24, 12} at 30, and {8, 0, 24, 17} at 90 or 270, where 16 x 32 is cut to 17 rows; in a 17 x 33 destination
 * it gives {0, 8, 17, 24} at 0 or 180. Only the sizes are read.
 */
ZVE_API ZVEResult ZVERotateCalcInternalRect(const MBitmap* srcInfo, const MBitmap* dstInfo, int32_t angle, MRect* rect);

/* ---- Anticlockwise, in one call: 24- and 32-bit RGB of either order ---- */

/*
 * Rotates about the centres, into a bitmap of the source's format and any size. `background` is 0xAABBGGRR; what the
 * source covers is opaque. Another format gives ZVE_ERR_INVALID.
 */
ZVE_API ZVEResult ZVE_RotateImage(const MBitmap* src, int32_t angle, uint32_t background, const MBitmap* dst);

/*
 * The size of the box about the rotated bitmap, rounded up. At a multiple of 90 degrees other than 0 the sine and
 * cosine are a little off, the more so the larger the angle. Within ten turns either way and for sides up to 65536,
 * the box is then a pixel larger each way than the turned bitmap, and only the direction counts: -90 turns as 270
 * does, and 450 as 90. Into a box of this size ZVE_RotateImage turns a W x H source so that the box's pixel (c, r)
 * shows the source's pixel (x, y), or the background where that lies outside the source, which it does along one row
 * and one column:
 *
 *          the source's pixel (x, y)                                 background
 *   90     x = W - r, and y = c for an even H, c - 1 for an odd one   row 0, and column H for an even H, else 0
 *   180    x = W - c, y = H - r                                       row 0 and column 0
 *   270    x = r for an even W, r - 1 for an odd one, and y = H - c   column 0, and row W for an even W, else 0
 *   360    x = c for an even W, c - 1 for an odd one; y likewise      column W or 0, and row H or 0, likewise
 *
 * Yet in some directions it samples 1/1024 of a pixel past (x, y), and mixes the pixels there as at other angles:
 * towards (x, y + 1) at 90 for an odd H, at 180 and at 270; towards (x + 1, y) at 180, and at 360 for an odd W;
 * towards (x, y + 1) at 360 for an odd H; and towards (x - 1, y) at 270 for an even W, except in row 0. The mix is
 * 1023 parts of (x, y) to 1 of the next pixel along each of those axes, or of the background beyond the source,
 * rounded down: each channel keeps the level of (x, y), or is one less where the mix falls below it, as a darker
 * neighbour makes it. A background pixel whose neighbour in that direction lies in the source takes a level from it
 * just so, and is opaque: column 0 at 90 for an odd H, column 0 at 360 for an odd W and row 0 for an odd H, row W at
 * 270 for an even W, and row 0 at 270 for an odd W, which is sampled in the same way 1/1024 of a pixel towards
 * (x + 1, y), the source's column 0.
 *
 * For example, a 33 x 17 source of pixels (x, y) with red 200, green y + 100 and blue x + 100, turned by 90 degrees
 * over a background of 7, 7, 7, fills a box of 18 x 34. Row 0 and column 0 are background, and each pixel of the
 * picture is mixed with the one below it in the source. So column 17, which shows the source's last row, mixes in the
 * background: its pixel (17, 1), the source's (32, 16), is 199, 115, 131 for 200, 116, 132. Where the source's row 0 is
 * darker than the background, as 6, 8, 7 would be, column 0 takes a level from it and becomes 6, 7, 7 from row 1 on. At
 * 270 it is row 0 that takes a level from the source's column 0: where that column is 6, 8, 7, row 0 becomes 6, 7, 7
 * from column 1 on, and column 0, which lies beyond the source's last row, keeps the background, alpha and all. At 180
 * the source's last row and column, in row 1 and column 1, mix in the background. A 32 x 16 source at 90 is copied
 * exactly, with background in row 0 and column 16.
 */
ZVE_API ZVEResult ZVE_GetRotateDstSize(const MBitmap* src, int32_t angle, int32_t* width, int32_t* height);

ZVE_END_DECLS

#endif
