/*
 * The fixed conversion routines that a post-processing handle chooses from. Most hosts want <ozve/postprocess.h>.
 *
 * A routine checks nothing, allocates nothing and keeps nothing between calls. It writes only its rectangle, which may
 * have any size, and gives the same bytes on every processor. It does not run in place.
 */
#ifndef OZVE_CONVERTERS_H
#define OZVE_CONVERTERS_H

#include <ozve/platform/code_area.h>
#include <ozve/postprocess.h>

ZVE_BEGIN_DECLS

/* How one side of a conversion lies in memory. The arrays are by component: Y (or the RGB pixel), U, V. */
typedef struct MPPPlaneInfo {
    uint32_t cls;             /* the class of the format: its layout, whatever the colour space */
    int32_t step[3];          /* bytes from a sample to the next along a row */
    int32_t pitch[3];         /* bytes from a row to the next; set during a run */
    uint8_t* base[3];         /* sample (0, 0); set during a run */
    int32_t packed;           /* 1 for YUV in one plane */
    int32_t planar;           /* 1 for planar and semi-planar YUV, and for grey */
    int32_t planes;           /* 1 or 3 */
    int32_t offY, offU, offV; /* packed YUV: where each component is in a group */
    int32_t bits;             /* a pixel, in the first plane */
} MPPPlaneInfo;

typedef struct MPPConverter MPPConverter;

/*
 * Converts one rectangle of the destination.
 *
 *   rect      the rectangle in source orientation: flipped and mirrored inside the destination image, then transposed,
 *             as the geometry says
 *   dstPitch  by component; negated when the image is flipped
 *   dstPtr    by component, the first sample to write: at the rectangle's top left, but in its last column when the
 *             image is mirrored and in its last row when it is flipped
 *   srcBase   by component, sample (0, 0)
 */
typedef void MPPRoutine(const MRect* rect, const int32_t dstPitch[], const int32_t srcPitch[], uint8_t* const dstPtr[],
                        uint8_t* const srcBase[], const MPPConverter* converter);

/*
 * One way to carry out a request. Of the converter, the routines declared in this header, the MC_ routines and the
 * _Shell adapters alike, read stepX, stepY, dstX0, dstY0, srcX0, srcY0 and srcRect, and no other field, but for the MC_
 * routines that turn, which also read dstWidth and dstHeight, and those that scale to RGB565, which also read
 * validRect. None writes to it.
 */
struct MPPConverter {
    int32_t isFixedRoutine;         /* 1 when `convert` is declared in this header */
    MPPRoutine* convert;            /* a fixed routine or generated code; null when the portable loop runs */
    int32_t srcOriginX, srcOriginY; /* origins and sizes are those left by the aspect fit */
    int32_t dstOriginX, dstOriginY;
    uint32_t mode;
    int32_t srcWidth, srcHeight;
    int32_t dstWidth, dstHeight;
    uint32_t geometry;
    uint32_t interpolation;
    MPPPlaneInfo src;
    MPPPlaneInfo dst;                 /* its steps are negated when the image is mirrored */
    int32_t dstStep[3];               /* the same steps, never negated */
    int32_t dstSubX[3], dstSubY[3];   /* pixels to a sample, across and down the destination */
    MCodeArea* code;                  /* what holds the generated code, if there is any */
    int32_t swapAxes, mirrorX, flipY; /* the three bits of `geometry`, each in its place */
    int32_t stepX, stepY;             /* 16.16 source pixels to a destination pixel, along the axes of the source */
    int32_t scaleX, scaleY;           /* their inverses */
    int32_t dstX0, dstY0;             /* the destination origin, exchanged when the axes are */
    int32_t srcX0, srcY0;             /* the source origin */
    MRect srcRect;                    /* the source pixels that exist */
    MRect validRect;                  /* the destination pixels that map into them, in source orientation */
    uint32_t dither;
    uint32_t alpha;
    int32_t isNeonShell; /* 1 when `convert` is one of the _Shell adapters */
};

/* I420 to I420: bilinear luma and nearest chroma; upright, or turned by MPP_TURN_90 or MPP_TURN_270. */
ZVE_API MPPRoutine MC_I420_Bilinear;
ZVE_API MPPRoutine MC_I420_Bilinear_90;
ZVE_API MPPRoutine MC_I420_Bilinear_270;

/* I420 to NV12, nearest. The chroma plane is reached through component 1. */
ZVE_API MPPRoutine MC_I420_NV12_Resample;
ZVE_API MPPRoutine MC_I420_NV12_Resample_90;
ZVE_API MPPRoutine MC_I420_NV12_Resample_270;
ZVE_API MPPRoutine MC_I420_NV12_NoResample;
ZVE_API MPPRoutine MC_I420_NV12_NoResample_90; /* another name for MC_I420_NV12_Resample_90 */

/* I420 to NV21 of the same size, not turned despite the name. The chroma plane is reached through component 2. */
ZVE_API MPPRoutine MC_I420_NV21_NoResampleRotate;

/* To RGB565, nearest, carrying the bits that one pixel drops into the next. I420 is BT.601 studio range; of 24-bit
 * pixels the first byte goes to the low bits. */
ZVE_API MPPRoutine MC_I420_RGB565;
ZVE_API MPPRoutine MC_I420_RGB565_NoResample;
ZVE_API MPPRoutine MC_RGB888_RGB565__Dither4X4;
ZVE_API MPPRoutine MC_RGB888_RGB565__Dither4X4_NoResample;

/* Packed Y Y U V, BT.601 full range, to RGB565 of the same size, without dither. */
ZVE_API MPPRoutine MC_YYUV_RGB565_NoResample;

/* All that is known about a converter while its routine is chosen. Only the library makes one. */
typedef struct MPPBuildCtx MPPBuildCtx;

/*
 * A NEON kernel. Each has an adapter, named ..._Shell, that is an MPPRoutine and makes the kernel's context: call that.
 * `rowPosition` is the 16.16 source row one step above the rectangle.
 *
 * Colours are BT.601, in studio range unless the name has YCBCR. RGB16 is MPF_RGB565, RGB24 is MPF_BGR24, and RGB32_BGR
 * and BGR32 are MPF_RGBX32, with 255 written as the fourth byte. A YUV destination's rectangle starts on a chroma
 * sample. Into NV12 the chroma plane is reached through component 1 alone, and into NV21 through component 2 alone:
 * `dstPtr` there addresses the first byte of a pair, U on NV12 and V on NV21, and the pair is written from it. The
 * other chroma pointer is not read.
 */
typedef void MPPKernel(const MRect* rect, uint8_t* const srcBase[], uint8_t* const dstPtr[], const int32_t srcPitch[],
                       const int32_t dstPitch[], int32_t rowPosition, int32_t stepX, int32_t stepY,
                       const MPPBuildCtx* ctx);

/* Planar YUV to MPF_RGBX32 of the same size. I422H has its chroma halved across, and I422V down. */
ZVE_API MPPKernel I420toRGB32_BGR_NoResize_NEON;
ZVE_API MPPKernel I422HtoRGB32_BGR_NoResize_NEON;
ZVE_API MPPKernel I422VtoRGB32_BGR_NoResize_NEON;
ZVE_API MPPKernel I444toRGB32_BGR_NoResize_NEON;
ZVE_API MPPRoutine I420toRGB32_BGR_Fast_NoResize_NEON_Shell;
ZVE_API MPPRoutine I422HtoRGB32_BGR_Fast_NoResize_NEON_Shell;
ZVE_API MPPRoutine I422VtoRGB32_BGR_Fast_NoResize_NEON_Shell;
ZVE_API MPPRoutine I444toRGB32_BGR_Fast_NoResize_NEON_Shell;

/* The same, scaled by nearest neighbour. */
ZVE_API MPPKernel I422HtoRGB32_BGR_Fast_Nearest_NEON;
ZVE_API MPPKernel I422VtoRGB32_BGR_Fast_Nearest_NEON;
ZVE_API MPPKernel I444toRGB32_BGR_Fast_Nearest_NEON;
ZVE_API MPPRoutine I422HtoRGB32_BGR_Fast_Nearest_NEON_Shell;
ZVE_API MPPRoutine I422VtoRGB32_BGR_Fast_Nearest_NEON_Shell;
ZVE_API MPPRoutine I444toRGB32_BGR_Fast_Nearest_NEON_Shell;

/* The same, scaled with bilinear luma and nearest chroma. */
ZVE_API MPPKernel I420toRGB32_BGR_Fast_BilNear_NEON;
ZVE_API MPPKernel I422HtoRGB32_BGR_Fast_BilNear_NEON;
ZVE_API MPPKernel I422VtoRGB32_BGR_Fast_BilNear_NEON;
ZVE_API MPPKernel I444toRGB32_BGR_Fast_BilNear_NEON;
ZVE_API MPPRoutine I420toRGB32_BGR_Fast_BilNear_NEON_Shell;
ZVE_API MPPRoutine I422HtoRGB32_BGR_Fast_BilNear_NEON_Shell;
ZVE_API MPPRoutine I422VtoRGB32_BGR_Fast_BilNear_NEON_Shell;
ZVE_API MPPRoutine I444toRGB32_BGR_Fast_BilNear_NEON_Shell;

/* NV21 to RGB565: plain, dithered, mirrored, and transposed then mirrored. */
ZVE_API MPPKernel NV21toRGB16_NoResize_NEON;
ZVE_API MPPKernel NV21toRGB16_NoResize_Dither_NEON;
ZVE_API MPPKernel NV21toRGB16_NoResize_HFlip_NEON;
ZVE_API MPPKernel NV21toRGB16_NoResize_R90_NEON;
ZVE_API MPPRoutine NV21toRGB16_NoResize_NEON_Shell;
ZVE_API MPPRoutine NV21toRGB16_NoResize_Dither_NEON_Shell;
ZVE_API MPPRoutine NV21toRGB16_NoResize_HFlip_NEON_Shell;
ZVE_API MPPRoutine NV21toRGB16_NoResize_R90_NEON_Shell;

/* Semi-planar YUV to MPF_BGR24. */
ZVE_API MPPKernel NV12toRGB24_NoResize_NEON;
ZVE_API MPPKernel NV12toRGB24_NoResize_NEON_YCBCR;
ZVE_API MPPKernel NV21toRGB24_NoResize_NEON_YCBCR;
ZVE_API MPPRoutine NV12toRGB24_NoResize_NEON_Shell;
ZVE_API MPPRoutine NV12toRGB24_NoResize_NEON_YCBCR_Shell;
ZVE_API MPPRoutine NV21toRGB24_NoResize_NEON_YCBCR_Shell;

/* MPF_BGR24 to semi-planar YUV. Chroma is that of the top right pixel of each group, or of its top left one where an
 * odd right edge of the rectangle leaves it only that column. */
ZVE_API MPPKernel RGB24_To_NV12_R0_NORESAMPLE_NEON_YUV;
ZVE_API MPPKernel RGB24_To_NV12_R0_NORESAMPLE_NEON_YCBCR;
ZVE_API MPPKernel RGB24_To_NV21_R0_NORESAMPLE_NEON_YCBCR;
ZVE_API MPPRoutine RGB24_To_NV12_R0_NORESAMPLE_NEON_YUV_Shell;
ZVE_API MPPRoutine RGB24_To_NV12_R0_NORESAMPLE_NEON_YCBCR_Shell;
ZVE_API MPPRoutine RGB24_To_NV21_R0_NORESAMPLE_NEON_YCBCR_Shell;

/* MPF_RGBX32 to YUYV, with the chroma of each pair's right pixel, or of its left one where an odd right edge of the
 * rectangle leaves it only that pixel, and back. */
ZVE_API MPPKernel BGR32_to_YUYV_R0_NoResize_NEON;
ZVE_API MPPKernel YUYVtoRGB32_BGR_NoResize_NEON;
ZVE_API MPPRoutine BGR32toYUYV_Fast_NoResize_NEON_Shell;
ZVE_API MPPRoutine YUYVtoRGB32_BGR_Fast_NoResize_NEON_Shell;

/* NV21, mirrored. */
ZVE_API MPPKernel NV21toNV21_NoResize_HFlip_NEON;
ZVE_API MPPRoutine NV21toNV21_NoResize_HFlip_NEON_Shell;

ZVE_END_DECLS

#endif
