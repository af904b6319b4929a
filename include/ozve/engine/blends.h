/*
 * A texture laid over an image.
 *
 * `rect` is the part of the texture to use; null means as much of it as `dst` is large. Its top-left texel meets the
 * first pixel of `src` and of `dst`. The host sees to it that all three bitmaps hold that much. `dst` may be `src`, and
 * is taken to have its format: 24- or 32-bit RGB, MPF_NV21 or MPF_YUYV. Its fourth byte is not written. An opacity is a
 * percentage, limited to 0..100. These may be called from any thread.
 *
 * ZVE_ERR_INVALID: a null bitmap or plane, or a rectangle of an odd size that would cut through shared chroma.
 * ZVE_ERR_UNSUPPORTED: another format of image or texture. Nothing is written after either.
 */
#ifndef OZVE_ENGINE_BLENDS_H
#define OZVE_ENGINE_BLENDS_H

#include "../types.h"

ZVE_BEGIN_DECLS

/* An MPF_BGRA32 texture, by its alpha. At its most a level moves 98.5 % of the way. */
ZVE_API ZVEResult ZVEMergeBitmap(const MBitmap* dst, const MBitmap* src, const MBitmap* texture, uint32_t reserved,
                                 const MRect* rect, int32_t opacity);

/* An MPF_BGR24 texture, screened. */
ZVE_API ZVEResult ZVEMergeBitmap_Screen(const MBitmap* dst, const MBitmap* src, const MBitmap* texture,
                                        const MRect* rect, int32_t opacity);

/* Takes out an MPF_BGR24 texture that was screened at 50 %, whatever `opacity` is. Not for MPF_YUYV. */
ZVE_API ZVEResult ZVERemoveBitmap_Screen(const MBitmap* dst, const MBitmap* src, const MBitmap* texture,
                                         const MRect* rect, int32_t opacity);

/* An MPF_BGRA32 texture in soft light, by its alpha. */
ZVE_API ZVEResult ZVEMergeBitmap_SoftLight(const MBitmap* dst, const MBitmap* src, const MBitmap* texture,
                                           uint32_t reserved, const MRect* rect);

ZVE_END_DECLS

#endif
