/* The types that every part of the interface shares: results, rectangles, pixel formats and bitmaps. */
#ifndef OZVE_TYPES_H
#define OZVE_TYPES_H

#include <stddef.h>
#include <stdint.h>

/* Marks what the library exports. Everything else is hidden. */
#define ZVE_API __attribute__((visibility("default")))

#ifdef __cplusplus
#define ZVE_BEGIN_DECLS extern "C" {
#define ZVE_END_DECLS }
#else
#define ZVE_BEGIN_DECLS
#define ZVE_END_DECLS
#endif

/* What a call that can fail returns: a 32-bit integer, 0 for success. C++ is warned when it drops one. */
#if defined(__cplusplus) && __cplusplus >= 201703L
enum [[nodiscard]] ZVEResult : int32_t {
#else
typedef int32_t ZVEResult;
enum {
#endif
    ZVE_OK = 0, ZVE_ERR_DECODE = 1, /* the data is not a sound PNG */
        ZVE_ERR_INVALID = 2,        /* an argument or parameter is null, of the wrong size or out of range */
        ZVE_ERR_UNSUPPORTED = 3,    /* the format, mode, effect or property is not handled */
        ZVE_ERR_NO_MEMORY = 4,      /* an allocation failed, or its size cannot be represented */
        ZVE_ERR_NO_SEQUENCE = 5,    /* a colour-reveal brush step came without a first step */
        ZVE_ERR_FILE_OPEN = 0x1001, /* a texture file did not open */
        ZVE_ERR_REFUSED = 0x8592,   /* the PNG wrapper refused the call */
        ZVE_ERR_ALLOCATION = -1,    /* no memory, as the PNG wrapper, the code generators and some set-ups report it */
        ZVE_ERR_SYSTEM = -2         /* code memory could not be locked or protected; a texture file did not load */
};

/* A rectangle in pixels. `right` and `bottom` are exclusive. A null pointer to one means the whole image. */
typedef struct MRect {
    int32_t left, top, right, bottom;
} MRect;

/*
 * A pixel-format code. From the top:
 *
 *   bits 28-31  family: 1 RGB, 3 RGB with alpha, 4 indexed, 5 YUV, 6 one plane, 7 semi-planar YUV or compressed
 *   bits 24-27  storage: 4, 5, 6, 7 for 8, 16, 24, 32 bits a pixel
 *   bits 12-13  RGB: bit 12 puts red in the low bits. YUV: the colour space, one of MPF_BT...
 *   bits  0-11  RGB: the widths of red, green and blue, each less 1.
 *               YUV: the arrangement, then the horizontal and the vertical chroma subsampling, each less 1.
 *
 * Formats of 8 bits a channel are named for their order in memory. The others are little-endian words, named from
 * the high bits down. The chroma planes of an image with an odd size hold (n + 1) / 2 samples along that side.
 *
 * In these headers "24-bit RGB" is MPF_RGB24 and MPF_BGR24, and "32-bit RGB" MPF_RGBA32 and MPF_BGRA32: both orders,
 * wherever a header does not name one.
 */
typedef uint32_t MPixelFormat;
enum {
    MPF_RGB565 = 0x15000454,
    MPF_BGR565 = 0x15001454,
    MPF_RGB555 = 0x15000444,
    MPF_BGR555 = 0x15001444,
    MPF_RGB444 = 0x15000333,
    MPF_BGR444 = 0x15001333,
    MPF_RGB666 = 0x16000555,
    MPF_BGR666 = 0x16001555,

    MPF_BGR24 = 0x16000777,
    MPF_RGB24 = 0x16001777,
    MPF_BGRX32 = 0x17000777,
    MPF_RGBX32 = 0x17001777,
    MPF_BGRA32 = 0x37000777,
    MPF_RGBA32 = 0x37001777,
    MPF_RGBA32_VARIANT = 0x37005777, /* to effects, other RGB laid out as MPF_RGBA32: not 32-bit RGB */

    MPF_INDEXED1 = 0x41000000,
    MPF_INDEXED4 = 0x43000000,
    MPF_INDEXED8 = 0x44000000,

    MPF_YUYV = 0x50000010, /* packed 4:2:2 */
    MPF_UYVY = 0x50000410,
    MPF_I444 = 0x50000800, /* planes Y, U, V */
    MPF_I440 = 0x50000801,
    MPF_I422 = 0x50000810,
    MPF_I420 = 0x50000811,
    MPF_I420_FULL = 0x50001811,
    MPF_I420_VARIANT = 0x50000a11, /* laid out as MPF_I420 */
    MPF_NV21 = 0x70000002,         /* a Y plane, then a plane of V, U pairs */
    MPF_NV12 = 0x70000003,         /* a Y plane, then a plane of U, V pairs */
    /* NV21 and NV12 as an effect instance keeps them. An instance treats them as those two, but for which effects ARM
     * compiles (see <ozve/effect_compiler.h>). */
    MPF_NV21_RECODED = 0x70020011,
    MPF_NV12_RECODED = 0x70030011,

    MPF_GREY8 = 0x64000000,
    MPF_GREY16 = 0x65000000,
    MPF_ETC1 = 0x70010000,

    /* Colour spaces, to be or-ed into a YUV or one-plane code. */
    MPF_BT601_STUDIO = 0x0000,
    MPF_BT601_FULL = 0x1000,
    MPF_BT709_STUDIO = 0x2000,
    MPF_BT709_FULL = 0x3000
};

/* An image in memory. The descriptor owns its planes only if MBitmapAlloc or UTIL_MBitmapCreate made them. */
typedef struct MBitmap {
    MPixelFormat format;
    int32_t width;     /* pixels in a row */
    int32_t height;    /* rows */
    int32_t pitch[3];  /* bytes from one row of each plane to the next */
    uint8_t* plane[3]; /* the packed image, or Y, U and V */
} MBitmap;

#endif
