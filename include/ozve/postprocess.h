/*
 * Post-processing: converts an image to another pixel format, size and orientation.
 *
 * Create a handle once for a pair of formats, run it over the whole destination or over any rectangles of it, and
 * destroy it. Whether rectangles give the bytes of one call depends on the strategy and on where they are cut: see
 * MPPParams.strategy. Running only reads the handle, so several threads may run one at once. Their rectangles must not
 * share a chroma sample: cut a 4:2:0 destination at even rows. Nothing here runs in place. A call runs on the calling
 * thread and takes at most 32 KB of its stack on 32-bit ARM and 64 KB on a 64-bit host, as <ozve/effect.h> says.
 *
 * Formats, on either side:
 *   RGB            16, 24 or 32 bits a pixel. MPF_RGBA32 and MPF_BGRA32 count as MPF_RGBX32 and MPF_BGRX32; every other
 *                  code of family 3 has its spare bits below the channels.
 *   packed YUV     4:2:2 as 0x50000010 Y U Y V, 0x50000210 Y V Y U, 0x50000410 U Y V Y and 0x50000610 V Y U Y, each
 *                  with its two lumas exchanged by bit 0x100, and as 0x70000008 Y Y U V. A row of odd width ends with
 *                  a whole group. 4:4:4 as 0x50000000 Y U V, 0x50000200 Y V U, 0x50000400 U V Y, 0x50000600 V U Y and
 *                  0x70000009 Y U V x.
 *   planar YUV     0x500008hv, with chroma subsampled by h + 1 and v + 1. In 0x50000ahv plane 1 is V and plane 2 is U.
 *   semi-planar    MPF_NV21 and MPF_NV12, and 0x70000004 and 0x70000005 for 4:2:2. Pass all three planes: plane 1
 *                  points at the first U byte and plane 2 at the first V byte, each with the chroma pitch.
 *   grey           MPF_GREY8, which is luma.
 * A source may also be MPF_INDEXED1, MPF_INDEXED4 or MPF_INDEXED8, with the first pixel of a byte in its high bits.
 *
 * YUV and grey codes carry their colour space. Between two of them only the range is converted: no matrix is applied
 * between BT.601 and BT.709. Chroma is never averaged or interpolated, and RGB channels of fewer than 8 bits are
 * widened with zeros. Colours of 8 bits a channel are within 2 levels of the exact conversion, and within 5 in
 * MPP_MODE_NEON.
 */
#ifndef OZVE_POSTPROCESS_H
#define OZVE_POSTPROCESS_H

#include <ozve/types.h>

ZVE_BEGIN_DECLS

/* The greatest width, height or origin, and the furthest that a source may reach in its planes. */
enum { MPP_MAX_SIZE = 32767 };

typedef struct MPPImageFormat {
    MPixelFormat format;
    int32_t width;           /* 1 to MPP_MAX_SIZE */
    int32_t height;          /* 1 to MPP_MAX_SIZE */
    const uint32_t* palette; /* an indexed source: 2, 16 or 256 words 0x00RRGGBB, which MPPCreate copies */
} MPPImageFormat;

/* MPPParams.interpolation. Any other value is nearest too, but passes over the routines written for it. */
enum { MPP_NEAREST = 1, MPP_BILINEAR = 2 };

/* MPPParams.geometry. The axes are exchanged first; the mirror and the flip are as seen in the destination. */
enum {
    MPP_SWAP_AXES = 1,
    MPP_MIRROR_X = 2, /* left-right */
    MPP_FLIP_Y = 4,   /* up-down */
    MPP_TURN_90 = 3,  /* clockwise */
    MPP_TURN_180 = 6,
    MPP_TURN_270 = 5
};

/* MPPParams.mode: which instructions the loops are tuned for. Every mode runs on every processor. */
enum {
    MPP_MODE_PLAIN = 0,
    MPP_MODE_DSP = 2,           /* 16-bit multiplies */
    MPP_MODE_DUAL_MULTIPLY = 3, /* and dual multiplies, with finer weights from RGB to planar YUV */
    MPP_MODE_PRELOAD = 4,       /* cache preloads, and turns in strips of 64 rows instead of 32 */
    MPP_MODE_NEON = 5           /* the NEON routines, where one fits */
};

/*
 * MPPParams.strategy. Larger blocks are faster. The routines round differently and take subsampled chroma from
 * different pixels of a group, so the strategy has a say in the bytes. Any other value is MPP_STRATEGY_PIXELS.
 *
 * How the destination is cut into rectangles has a say too, but for MPP_STRATEGY_PIXELS, which gives the same bytes
 * wherever the buffers lie and however the destination is cut, so long as no cut goes through a chroma sample's group
 * of pixels. The others convert whole blocks on a grid that starts at pixel (0, 0) of the destination planes, and the
 * pixels of a rectangle that no whole block covers one at a time, as MPP_STRATEGY_PIXELS does. So MPP_STRATEGY_BLOCKS,
 * with blocks of 2 by 2, gives the same bytes as one call for any rectangles whose edges are even in plane coordinates.
 * MPP_STRATEGY_ALIGNED and MPP_STRATEGY_I420_BILINEAR do for edges that are multiples of 4: their blocks are 2 by 2 in
 * most conversions, but as large as 4 by 4 in some, such as from RGB or planar YUV into planar YUV of another size by
 * the nearest pixel, and 4 by 2 from RGB into upright planar YUV of the same size in MPP_MODE_DUAL_MULTIPLY, whose
 * finer weights also move luma by a level. Where MC_I420_Bilinear or one of its turns runs, any cut gives the same
 * bytes. MPP_STRATEGY_SPLIT may change bytes at any cut: each rectangle's edges, and the alignment of the first planes
 * and pitches, decide which pixels go through which of its three converters.
 *
 * A chroma sample whose group a rectangle's edge cuts through is still written: its pixels inside the rectangle are
 * converted one at a time, and the last of them gives it its chroma. So a group cut by an odd right edge takes that of
 * its left column (the lower pixel, where chroma is halved vertically), and one cut by an odd bottom edge that of the
 * right pixel of its upper row. MC_I420_Bilinear and its turns take every chroma sample from where its group lies,
 * whatever the cut.
 */
enum {
    MPP_STRATEGY_PIXELS = 1,        /* one pixel at a time */
    MPP_STRATEGY_BLOCKS = 2,        /* 2 by 2 blocks */
    MPP_STRATEGY_ALIGNED = 3,       /* the fastest routine for the request */
    MPP_STRATEGY_I420_BILINEAR = 4, /* MC_I420_Bilinear and its turns where they fit, else as MPP_STRATEGY_ALIGNED */
    /* The usual choice: single pixels along the edges, and between them MPP_STRATEGY_ALIGNED if the first planes and
     * their pitches are multiples of 4, or MPP_STRATEGY_BLOCKS if not. */
    MPP_STRATEGY_SPLIT = 256
};

/*
 * MPPParams.aspectFit: how to keep the aspect ratio. With neither the image is stretched; with both the first holds.
 *
 * MPP_FIT_INSIDE gives both axes the step of the one that shrinks the source most, so that the picture spans the
 * destination image that way. An axis whose D destination pixels show S source pixels has the step S x 65536 / D,
 * rounded down. Where the two steps are equal, the picture fills the image both ways and has no margins, even where the
 * sizes are not quite in proportion: RGB 255 x 256 fills RGB 256 x 257, both steps being 65280. The other way, the
 * picture has D x s / S pixels, rounded down, where D and S are the destination's and the source's extents along the
 * first axis and s the source's along this one; where the destination's chroma is subsampled this way (across on 4:2:2
 * and 4:2:0, down on 4:2:0 and I440), that is rounded down to whole chroma blocks. So the picture has one size under
 * every strategy. The rest of the image, before and after the picture, are its margins, which are never written. Of the
 * multiples of a block that are no more than what is left, the margin before is the nearest to half of it, the larger
 * where two are as near. The block is a chroma block, or the grid where that is larger: 4 where MPP_STRATEGY_ALIGNED
 * serves the request, 2 where MPP_STRATEGY_BLOCKS does, and 1 otherwise. Margins are counted from the image's first
 * column or row, not from the planes' (0, 0): on a grid of 4, the picture of an image at row 2 of its planes starts at
 * row 2, 6, 10 or so on of the planes. If the image starts inside a chroma block, the margin before is instead the one
 * nearest to half of what is left of those that start the picture on a chroma block of the planes, with no grid and
 * again the larger of two as near; where none fits, the picture is a block shorter.
 *
 * Whatever the strategy asked for, a request from an indexed source, or with a planar side subsampled otherwise than
 * 4:2:0, 4:2:2, 4:4:0 or 4:4:4, is served by MPP_STRATEGY_PIXELS. MPP_STRATEGY_ALIGNED serves a fitted request by the
 * nearest pixel unless a side is packed YUV; the source is NV21 or NV12 and the destination is not I420; or the
 * destination is NV12 from I420 with a geometry other than 0, MPP_TURN_90 and MPP_TURN_270, or from RGB whose pixels
 * start with a byte of blue and one of green (MPF_BGR24, MPF_BGRX32, MPF_BGRA32). By MPP_BILINEAR it serves one only
 * from MPF_I420 or MPF_I422 into MPF_RGBX32 or MPF_RGBA32, upright, with no adjustment, in MPP_MODE_NEON. Here I420,
 * NV21 and NV12 stand for MPF_I420, MPF_NV21 and MPF_NV12 in any colour space, while MPF_I420 and MPF_I422 are the
 * codes themselves, in MPF_BT601_STUDIO. MPP_STRATEGY_ALIGNED passes the rest to MPP_STRATEGY_BLOCKS.
 * MPP_STRATEGY_SPLIT and MPP_STRATEGY_I420_BILINEAR place the picture as MPP_STRATEGY_ALIGNED does. A fit that leaves
 * the picture at the source's size keeps that place, though the picture is then converted as at the same size:
 * MPP_STRATEGY_ALIGNED runs where MC_I420_Bilinear would have, and MPP_STRATEGY_BLOCKS where MPP_STRATEGY_ALIGNED would
 * have between YUV or grey formats with a change of range or an adjustment.
 *
 * For example, RGB 1920 x 1080 into 400 x 400 is a picture of 225 rows at row 88 on an RGB destination, and of 224 rows
 * at row 88 on I420 or NV21, under every strategy. RGB 100 x 80 into I420 50 x 50 is 40 rows at row 6 under
 * MPP_STRATEGY_PIXELS or MPP_STRATEGY_BLOCKS, and at row 4 under MPP_STRATEGY_ALIGNED by the nearest pixel, which is
 * row 6 of the planes where the image starts at dstY = 2. By the nearest pixel under MPP_STRATEGY_ALIGNED, NV21
 * 100 x 80 is at row 4 of I420 50 x 50 and at row 6 of NV12 50 x 50; by MPP_BILINEAR, I420 100 x 80 is at row 4 of
 * MPF_RGBX32 50 x 50 in MPP_MODE_NEON and at row 6 in the other modes. RGB 33 x 17 into RGB 40 x 40 by the nearest
 * pixel is 20 rows, at row 10 under MPP_STRATEGY_PIXELS, and under MPP_STRATEGY_ALIGNED at row 12, with 12 rows above
 * and 8 below. I420 100 x 50 into I420 100 x 76 by the nearest pixel is 50 rows at row 12 under MPP_STRATEGY_ALIGNED,
 * with or without an adjustment, and at row 14 under MPP_STRATEGY_BLOCKS or, bilinear, under
 * MPP_STRATEGY_I420_BILINEAR.
 */
enum {
    MPP_FIT_INSIDE = 1, /* narrow the destination, to margins as near equal as whole blocks allow */
    MPP_FIT_CROP = 2    /* crop the source about its centre */
};

/* What to do besides converting the format. All zero is a plain conversion. */
typedef struct MPPParams {
    uint32_t interpolation;
    uint32_t geometry;
    uint32_t mode;
    uint32_t strategy;
    uint32_t aspectFit;
    uint32_t dither; /* 1 dithers a 16-bit RGB destination, in the MPP_STRATEGY_ALIGNED routines that can */

    /* For YUV and grey sources, each clamped to -128..128. */
    int32_t brightness; /* added to luma */
    int32_t contrast;   /* about level 128: -128 is flat, 64 doubles it, 128 triples it */
    int32_t saturation; /* on the same scale */

    int32_t srcX, srcY; /* where the source image starts in its planes; not negative */
    int32_t dstX, dstY; /* where the destination image starts in its planes; not negative */

    /* The source pixels that exist, in plane coordinates; all zero for the source image itself. Interpolation stops at
     * its edges. If it is less than the image, run only rectangles that map into it: see MPPAlign. */
    int32_t srcLeft, srcTop, srcRight, srcBottom;

    /* The fourth byte of a 32-bit destination; a value above 255 gives 255. A 32-bit source brings its own, and the
     * NEON routines write 255. */
    uint32_t alpha;
} MPPParams;

typedef struct MPPPoint {
    int32_t x, y;
} MPPPoint;

typedef struct MPPInstance* MPPHandle;

/*
 * Makes a handle. The three records are only read, and only during the call. After a failure *handle is null.
 *
 * ZVE_ERR_INVALID: a null pointer; a size, an origin or the source rectangle out of range; an indexed source without
 * a palette; an aspect fit that leaves nothing. ZVE_ERR_UNSUPPORTED: a format not listed above. ZVE_ERR_NO_MEMORY.
 * On ARM, where loops are generated: ZVE_ERR_ALLOCATION for no code memory, ZVE_ERR_SYSTEM if it cannot be locked or
 * made executable.
 */
ZVE_API ZVEResult MPPCreate(const MPPImageFormat* dstFormat, const MPPImageFormat* srcFormat, const MPPParams* params,
                            MPPHandle* handle);

/*
 * Converts the part of the destination image that lies in `rect`, which is in plane coordinates; null for all of it.
 * Each plane pointer is the address of its pixel (0, 0). Pitches are in bytes, and may be negative. Only the planes
 * that a format has are looked at. The source is only read.
 *
 * ZVE_ERR_INVALID, with nothing written: a null handle, array or plane.
 * ZVE_ERR_NO_MEMORY, with nothing written: except on 32-bit ARM, where every loop is generated or fixed, a call takes
 * working rows from the heap in proportion to the rectangle's width, and they could not be allocated.
 */
ZVE_API ZVEResult MPProcess(MPPHandle handle, uint8_t* const dstPlanes[], const MRect* rect, const int32_t dstPitches[],
                            uint8_t* const srcPlanes[], const int32_t srcPitches[]);

/* As MPProcess, with destination planes that point at pixel `origin`, so that only a band of them need exist. */
ZVE_API ZVEResult MPProcessEx(MPPHandle handle, uint8_t* const dstPlanes[], const MPPPoint* origin, const MRect* rect,
                              const int32_t dstPitches[], uint8_t* const srcPlanes[], const int32_t srcPitches[]);

/*
 * Fills in the rectangle that is all zero from the other: the source pixels that a destination rectangle needs, or the
 * destination pixels that a source rectangle gives. Both are in plane coordinates.
 *
 * By MPP_BILINEAR, the whole source gives the destination image less its first (32768 - t / 2) / t columns, and
 * likewise rows, along an axis that enlarges: t = S x 65536 / D is the 16.16 step of that axis, whose D destination
 * pixels show S source pixels, and each division is rounded down. That is about (D - S) / 2S, so RGB 4 x 31 into
 * 62 x 102 gives {7, 1, 62, 102}. Under MPP_FIT_INSIDE it gives the picture less its first columns and rows by the
 * same formula, t being the step that both axes take. Here any interpolation with the bit of MPP_BILINEAR counts as
 * MPP_BILINEAR, though only MPP_BILINEAR itself converts so.
 *
 * ZVE_ERR_INVALID, with both left as they are: a null pointer, or not exactly one rectangle all zero.
 */
ZVE_API ZVEResult MPPAlign(MPPHandle handle, MRect* dstRect, MRect* srcRect);

/* Null is allowed. */
ZVE_API void MPPDestroy(MPPHandle handle);

/*
 * The version of post-processing, which is its own. A buffer of at least 9 bytes receives the nine characters of the
 * revision, then zeros as far as its sixteenth byte, but never more than `length` bytes in all. Any pointer may be
 * null. Always ZVE_OK.
 */
ZVE_API ZVEResult PostProcessGetVersionInfo(int32_t* major, int32_t* minor, int32_t* build, char* buffer,
                                            int32_t length);

ZVE_END_DECLS

#endif
