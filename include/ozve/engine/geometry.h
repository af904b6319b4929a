/*
 * Whole bitmaps converted, resized, flipped, turned and cropped: each is one use of <ozve/postprocess.h>, with its
 * formats and its results. The source comes first. The host sets up all of the destination, whose format and size say
 * what is wanted; it must not overlap the source, and after a failure it is as it was.
 */
#ifndef OZVE_ENGINE_GEOMETRY_H
#define OZVE_ENGINE_GEOMETRY_H

#include "../postprocess.h"

ZVE_BEGIN_DECLS

/* `geometry`, `aspectFit` and `interpolation` are those of MPPParams. */
ZVE_API ZVEResult postprocess(const MBitmap* src, const MBitmap* dst, uint32_t geometry, uint32_t aspectFit,
                              uint32_t interpolation);

/* The same in `threads` bands, at least 1, each on a thread of its own that MThreadCreate starts; a band for which no
 * thread starts runs on the calling thread. */
ZVE_API ZVEResult Postprocess_MulityThread(const MBitmap* src, const MBitmap* dst, uint32_t geometry,
                                           uint32_t aspectFit, uint32_t interpolation, int32_t threads);

/* With the nearest pixel. */
ZVE_API ZVEResult ZVEResample(const MBitmap* src, const MBitmap* dst);
ZVE_API ZVEResult ZVEResampleAndRotate(const MBitmap* src, const MBitmap* dst, uint32_t geometry);

/* `direction` is 0 for left to right, and 1 for top to bottom. */
ZVE_API ZVEResult ZVEFlip(const MBitmap* src, const MBitmap* dst, int32_t direction);

/* By 1, 2 or 3 quarter turns clockwise. */
ZVE_API ZVEResult ZVERotateFix(const MBitmap* src, const MBitmap* dst, int32_t turns);

/*
 * Copies `rect`, clipped to the source, to the top-left of `dst`, which must hold it: its own size is not read.
 * ZVE_ERR_INVALID if nothing is left of the rectangle, or if OffsetPtr refuses the source's format.
 */
ZVE_API ZVEResult ZVECrop(const MBitmap* src, const MBitmap* dst, const MRect* rect);

/*
 * The address of the pixel `point` (x, y) in each plane that the bitmap has. It knows 565, 24-bit RGB, MPF_RGBX32,
 * MPF_BGRX32 and MPF_RGBA32_VARIANT, and planar and semi-planar BT.601; any other format, 32-bit RGB among them, gives
 * ZVE_ERR_INVALID.
 */
ZVE_API ZVEResult OffsetPtr(const MBitmap* bitmap, const int32_t point[2], uint8_t* planes[3]);

ZVE_END_DECLS

#endif
