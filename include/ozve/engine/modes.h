/*
 * The image engine: runs one of its modes over a whole image, in four bands on four threads.
 *
 * The engine starts those threads itself, with the C library's usual stack (MThreadCreate), and runs a band on the
 * calling thread wherever a thread cannot start. No call takes more of the caller's stack than <ozve/effect.h> says:
 * 32 KB on 32-bit ARM, 64 KB on a 64-bit host.
 *
 * These calls take the source before the destination. A null argument gives ZVE_ERR_INVALID.
 *
 * A bitmap of NV21 or NV12 points into its interleaved chroma as a PlaneSet of <ozve/effect.h> does: plane[1] at the U
 * byte and plane[2] at the V byte of the first pair, both with the chroma plane's pitch. On NV21, whose pairs run V
 * then U, plane[2] is thus the start of the chroma plane and plane[1] one byte further, as ImageToBitmap and
 * MBitmapAlloc set them; on NV12 plane[1] is the start and plane[2] one byte further.
 */
#ifndef OZVE_ENGINE_MODES_H
#define OZVE_ENGINE_MODES_H

#include "../types.h"

ZVE_BEGIN_DECLS

/* An engine can be created for all of these. It runs on all but RGB565, I420 and NV12. */
typedef uint32_t ZVEImageFormat;
enum {
    ZVE_IMAGE_RGB565 = 0x105,
    ZVE_IMAGE_RGB24 = 0x201,
    ZVE_IMAGE_BGR24 = 0x204,
    ZVE_IMAGE_RGBA32 = 0x302,
    ZVE_IMAGE_BGRA32 = 0x304,
    ZVE_IMAGE_YUYV = 0x501, /* of an even width */
    ZVE_IMAGE_I420 = 0x601,
    ZVE_IMAGE_NV12 = 0x801,
    ZVE_IMAGE_NV21 = 0x802 /* of an even width and height */
};

/* The host's image. Its planes stay the host's. */
typedef struct ZVEImage {
    ZVEImageFormat format;
    int32_t width, height;
    uint8_t* plane[4]; /* the pixels, or Y; then U, or the interleaved chroma; then V. The fourth is not read. */
    int32_t pitch[4];  /* in bytes, each at least a row's */
} ZVEImage;

typedef struct ZVEImageInfo {
    ZVEImageFormat format;
    int32_t width, height;
} ZVEImageInfo;

/*
 * The modes. Those with a texture read four PNG files from the resource directory, NAME_1960_1.data to
 * NAME_1960_4.data: the quarters of one picture from top to bottom. It is stretched to the image's size, but a portrait
 * image shows only its middle, as of a square (4:3 for the reflection). They run only on images of the engine's size.
 * The others run on an image of any size as an engine of that size would, but for the crayon on YUV, which draws in two
 * RGB images of the engine's size: an image of another size is scaled to them and back.
 *
 * A texture covers the image but for the fourth byte of 32-bit pixels and the last column of a landscape or square
 * image of odd width, or the last row of a portrait image of odd height: there the mode's effect alone shows, and in
 * the modes that are only a texture the source.
 *
 * The UNDO modes take 24-bit RGB in either order and NV21; FINE_FOOD and BLACK_WHITE take those and YUYV.
 */
enum {
    ZVE_MODE_FLEETING_TIME = 0,
    ZVE_MODE_CRAYON = 1,     /* takes a CrayonParams */
    ZVE_MODE_SNOW = 2,       /* texture "snow", by its alpha */
    ZVE_MODE_LIGHT = 3,      /* texture "light", screened */
    ZVE_MODE_REFLECTION = 4, /* texture "reflection", by its alpha */
    ZVE_MODE_SUNSET = 5,     /* texture "sunset", screened */
    ZVE_MODE_REVERSAL = 6,
    ZVE_MODE_WARM_LOMO = 7,
    ZVE_MODE_COLD_LOMO = 8,
    ZVE_MODE_SOFT_PINK = 9,
    ZVE_MODE_BACKLIGHT = 10,      /* texture "backlight", screened */
    ZVE_MODE_COMPLEXION = 11,     /* takes a ComplexionOptimizingParams */
    ZVE_MODE_UNDO_BACKLIGHT = 12, /* texture "backlight", taken out again */
    ZVE_MODE_UNDO_REVERSAL = 13,
    ZVE_MODE_UNDO_FLEETING_TIME = 14,
    ZVE_MODE_UNDO_WARM_LOMO = 16,
    ZVE_MODE_UNDO_SOFT_PINK = 17,
    ZVE_MODE_FINE_FOOD = 18,
    ZVE_MODE_BLACK_WHITE = 19
};

enum { ZVE_TEXTURE_MIRRORED = 256 };

typedef struct ZVEEngineParams {
    uint32_t mode;
    uint32_t textureFlags; /* exactly ZVE_TEXTURE_MIRRORED mirrors the texture left to right */
    const void* params;    /* the block of a mode that takes one (see effects/multiformat.h), which creation copies */
} ZVEEngineParams;

/* Several threads may run one engine at once, except in ZVE_MODE_CRAYON on YUV, where it owns two working images. */
typedef struct ImageEngineCtx ImageEngineCtx;

/*
 * `resourceDir` ends in its separator and is needed only by the modes with a texture; with a file's name it must fit in
 * 255 bytes. ZVE_ERR_UNSUPPORTED for an unknown format or mode. `*engine` is written only on success.
 */
ZVE_API ZVEResult ZVECreateImageEngine(const char* resourceDir, const ZVEEngineParams* params, const ZVEImageInfo* info,
                                       ImageEngineCtx** engine);

/* An engine that knows only its directory, for ZVEDoEffectEX_OLD and ZVEDoEffectEX_OLD2. */
ZVE_API ZVEResult ZVECreateImageEngineEX(const char* resourceDir, ImageEngineCtx** engine);

/* Either releases an engine from either. */
ZVE_API ZVEResult ZVEDestroyImageEngine(ImageEngineCtx* engine);
ZVE_API ZVEResult ZVEDestroyImageEngineEX(ImageEngineCtx* engine);

/*
 * Replaces the image by the result of the engine's mode. After any failure the image is as it was. The engine keeps the
 * memory of one image of the last size it ran on, until it is destroyed (the crayon on YUV keeps its two instead).
 *
 * ZVE_ERR_INVALID: a null plane, a short pitch, an odd size where the format forbids it, or the wrong size for a
 * texture. ZVE_ERR_UNSUPPORTED: a format that the mode does not take, or a size below 1. ZVE_ERR_FILE_OPEN,
 * ZVE_ERR_DECODE: a texture file is missing, or is not a sound PNG. ZVE_ERR_NO_MEMORY, ZVE_ERR_SYSTEM: no memory.
 */
ZVE_API ZVEResult ZVEDoEffect(ImageEngineCtx* engine, ZVEImage* image);

/* The same from one bitmap into another of its format and size. The source is only read; after a failure `dst` holds
 * nothing of use. */
ZVE_API ZVEResult ZVEDoEffectEX(ImageEngineCtx* engine, const MBitmap* src, const MBitmap* dst);

/* ---- One effect, on the calling thread ---- */

typedef struct ZVEEffectDesc {
    uint32_t type; /* a ZVE_MODE_..., up to ZVE_MODE_SOFT_PINK */
    uint32_t reserved;
    const void* params; /* the block of that mode's effect */
    uint32_t paramSize;
} ZVEEffectDesc;

/*
 * Runs the effect of a mode, without its texture, into a bitmap of the source's format and size: ZVE_MODE_SNOW runs
 * ZVE_EFFECT_SnowFlakes alone. The types that are only a texture, ZVE_MODE_LIGHT, ZVE_MODE_REFLECTION and
 * ZVE_MODE_SUNSET, and every type above ZVE_MODE_SOFT_PINK give ZVE_ERR_UNSUPPORTED before the planes are looked at.
 * With the others, all from 0 to 9, the chroma of NV21 is read and written through both plane[1] and plane[2], placed
 * as this header's start says: with plane[1] at the start of the chroma plane and plane[2] null, the call gives
 * ZVE_ERR_INVALID. The two functions are one.
 */
ZVE_API ZVEResult ZVEAddEffect(const MBitmap* src, const MBitmap* dst, const ZVEEffectDesc* desc);
ZVE_API ZVEResult Filter(const MBitmap* src, const MBitmap* dst, const ZVEEffectDesc* desc);

/*
 * The older way to the modes up to ZVE_MODE_COLD_LOMO, with results as ZVEDoEffect and ZVEDoEffectEX. A texture is one
 * file, named by GetStringByID. The light is laid on by its alpha, and the sunset at full strength. From
 * ZVE_MODE_REVERSAL on the parameters are fixed, and the warm lomo is gentler than the mode's. `engine` may be null
 * without a texture.
 */
ZVE_API ZVEResult ZVEDoEffectEX_OLD(ImageEngineCtx* engine, ZVEImage* image, const ZVEEffectDesc* desc);
ZVE_API ZVEResult ZVEDoEffectEX_OLD2(ImageEngineCtx* engine, const MBitmap* src, const MBitmap* dst,
                                     const ZVEEffectDesc* desc);

/* ---- Images and bitmaps ---- */

/* Describes the image's own planes as a bitmap. ZVE_ERR_UNSUPPORTED for RGB565 and unknown formats. */
ZVE_API ZVEResult ImageToBitmap(ZVEImage image, MBitmap* bitmap);

/*
 * Copies a bitmap's pixels into the planes of `image`, at the image's pitches, and gives the image the bitmap's format
 * and size. A chroma plane gets height / 2 rows. ZVE_ERR_UNSUPPORTED for NV12 and formats that an image cannot have;
 * ZVE_ERR_INVALID for a null plane or a short pitch. After a failure the image is as it was.
 */
ZVE_API ZVEResult BitmapToImage(const MBitmap* bitmap, ZVEImage* image);

/* As MBitmapAlloc and MBitmapFree, but the pixels are not zeroed, MPF_YUYV is taken, and freeing always clears the
 * descriptor. */
ZVE_API ZVEResult EngineBitmapAlloc(MBitmap* bitmap);
ZVE_API ZVEResult EngineBitmapFree(MBitmap* bitmap);

/* ---- Queries ---- */

/* Whether ZVEDoEffectEX may write over its source in this mode: never. */
ZVE_API uint32_t ISSupportSameArea(uint32_t mode);

/*
 * For an image of up to 2^24 pixels a side, the size to which ZVEDoEffectEX_OLD and ZVEDoEffectEX_OLD2 scale a mode's
 * texture file, and the rectangle of it that lies under the image. ZVEDoEffect and ZVEDoEffectEX take only the width
 * and the rectangle's columns: they stretch the texture to that width and to the image's height.
 */
ZVE_API ZVEResult GetMergeRectAndWH(MRect* rect, int32_t width, int32_t height, int32_t* textureWidth,
                                    int32_t* textureHeight, uint32_t mode);

/* What the names of a mode's band files start with, and its whole-image file for a texture this wide. Null if it has
 * none. */
ZVE_API const char* GetResourceNameByID(uint32_t mode);
ZVE_API const char* GetStringByID(uint32_t mode, int32_t width, int32_t height);

/*
 * Reads a texture file, such as one of a mode's band files, into a new bitmap in the file's own channel order: grey,
 * R,G,B or R,G,B,A. Release it with UTIL_MBitmapFree. ZVE_ERR_INVALID for a name longer than 255 bytes,
 * ZVE_ERR_FILE_OPEN when it does not open, ZVE_ERR_DECODE when it is not a sound PNG, ZVE_ERR_SYSTEM without memory.
 * `*texture` is written only on success.
 */
ZVE_API ZVEResult LoadTextureBand(const char* fileName, MBitmap** texture);

/* The texture that an engine has kept for a mode. It keeps none, so this is null. */
ZVE_API MBitmap* GetMaskBitmapFromID(ImageEngineCtx* engine, uint32_t mode);

/* 1, 0 and 8. A `text` of at least 9 bytes gets the revision, then zeros as far as its sixteenth byte. Any pointer may
 * be null. */
ZVE_API ZVEResult ImageProcessGetVersionInfo(uint32_t* major, uint32_t* minor, uint32_t* build, char* text,
                                             uint32_t length);

ZVE_END_DECLS

#endif
