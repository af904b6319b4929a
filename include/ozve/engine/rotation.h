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
 * was made for. A multiple of 90 degrees copies pixels, shows no background, and may be shifted by one; other angles
 * interpolate.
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
 * A rectangle of about the source's shape that shows no background: the largest that fits the turned picture, with its
 * width and height rounded down to even numbers and its middle at pixel (width / 2, height / 2) of the destination,
 * rounded down. So an odd side is a pixel short, and the rectangle lies half a pixel before the picture's middle: a 33
 * x 17 source at 0 or 180 degrees in a 33 x 17 destination gives {0, 0, 32, 16}. Only the sizes are read.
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
 * cosine are a little off, so the box is a pixel larger each way than the turned bitmap: ZVE_RotateImage fills one row
 * and one column of it with background, and the rest with the picture.
 */
ZVE_API ZVEResult ZVE_GetRotateDstSize(const MBitmap* src, int32_t angle, int32_t* width, int32_t* height);

ZVE_END_DECLS

#endif
