/* Pixel formats decoded, colour matrices, bitmaps and white balance. Nothing here keeps any state. */
#ifndef OZVE_IMAGE_H
#define OZVE_IMAGE_H

#include "types.h"

ZVE_BEGIN_DECLS

/* ---- Pixel info ---- */

/* The broad kind of a pixel format. */
typedef uint32_t MbfPixKind;
enum {
    MBF_KIND_RGB = 1,                 /* packed RGB, with or without alpha */
    MBF_KIND_PLANAR_BT601_STUDIO = 2, /* planes Y, U, V, by colour space */
    MBF_KIND_PLANAR_BT601_FULL = 4,
    MBF_KIND_PLANAR_BT709_STUDIO = 8,
    MBF_KIND_PLANAR_BT709_FULL = 16,
    MBF_KIND_GREY = 32, /* one 8-bit plane */
    MBF_KIND_NV21 = 48,
    MBF_KIND_NV12 = 49,
    MBF_KIND_PACKED_YUV = 66 /* 4:2:2 in one plane */
};

/* A pixel format decoded. The decoders write only the fields that apply to the format: zero the record first. */
typedef struct MbfPixInfo {
    MPixelFormat pixelFormat;
    MbfPixKind pixKind;
    uint32_t bytesPerSample[3]; /* by plane */
    uint32_t subX[3];           /* pixels across for each sample, by plane; 1 for interleaved chroma */
    uint32_t subY[3];           /* rows for each row of samples, by plane */
    uint32_t planeCount;        /* 1 or 3; interleaved chroma counts as planes 1 and 2 */
    uint32_t bitsPerPixel;      /* 8 for planar YUV; not set for packed and semi-planar YUV */
    uint32_t maskBits[3];       /* RGB: the widths of red, green and blue */
    uint32_t maskShift[3];      /* RGB: the lowest bit of each in the little-endian pixel */
    uint32_t channelMask[3];    /* RGB: the bits of each */
} MbfPixInfo;

/*
 * Decodes RGB of 16, 24 or 32 bits, planar YUV, MPF_YUYV, MPF_UYVY, one 8-bit plane, and the recoded forms of NV21
 * and NV12. Any other format, or a null record, gives ZVE_ERR_INVALID.
 */
ZVE_API ZVEResult mbf_GetPixInfo(MPixelFormat format, MbfPixInfo* info);

/* The first step of mbf_GetPixInfo: sets `pixKind` and `bitsPerPixel` from `pixelFormat`. */
ZVE_API ZVEResult mbf_GetPixFormat(MbfPixInfo* info);
/* The second step, for MBF_KIND_RGB (else ZVE_ERR_INVALID): sets the masks and describes plane 0. */
ZVE_API ZVEResult mbf_GetRGBPixelInfo(MbfPixInfo* info);
/* The second step, for the YUV kinds: describes the planes. */
ZVE_API ZVEResult mbf_GetYUVPixelInfo(MbfPixInfo* info);

/* The number of bits set in `mask`. */
ZVE_API uint32_t mbf_GetMaskSize(uint32_t mask);
/* The position of the lowest bit set in `mask`; 0 if there is none. */
ZVE_API uint32_t mbf_GetMaskPos(uint32_t mask);

/* The bytes in a pixel of a named RGB format, MPF_GREY8 or MPF_GREY16; 0 for YUV, indexed and unknown formats. */
ZVE_API int32_t UTIL_GetPixelBytesEX(MPixelFormat format);

/* ---- Colour matrices ---- */

/* One output of a colour matrix: c0 * a + c1 * b + c2 * c + offset, for the input (a, b, c). */
typedef struct MColorMatrixRow {
    float c0, c1, c2, offset;
} MColorMatrixRow;

/* Takes (R, G, B) to (Y, U, V), or back. Values run from 0 to 255, with U and V centred on 128. */
typedef struct MColorMatrix {
    MColorMatrixRow row[3];
} MColorMatrix;

/*
 * Points `*rgbToYuv` and `*yuvToRgb` at the constant matrices for `info->pixelFormat`, the only field that is read:
 * the identity for RGB and indexed formats, the format's colour space for planar YUV and single planes. Other formats
 * get the BT.601 full-range pair, with ZVE_ERR_INVALID for packed YUV and MPF_I420_VARIANT and ZVE_ERR_UNSUPPORTED for
 * the rest. A null argument gives ZVE_ERR_INVALID.
 */
ZVE_API ZVEResult mbf_GetMatrix(const MColorMatrix** rgbToYuv, const MColorMatrix** yuvToRgb, const MbfPixInfo* info);

/* ---- Bitmaps ---- */

/*
 * Gives zeroed planes, in one block, to a bitmap whose format, width and height are set. `plane[0]` is null or a block
 * from an earlier call, which is released once the new one exists.
 *
 * Formats: RGB 5-6-5, 6-6-6 and 8-8-8 (not MPF_RGBA32_VARIANT), MPF_INDEXED8, MPF_UYVY and its V-first twin, MPF_NV21,
 * MPF_I420_VARIANT, and MPF_GREY8 and planar YUV in either BT.601 range. The caller's pitches stand if every one that
 * the format uses is set. Otherwise packed rows are padded to 4 bytes, and rows of grey and Y to 16. For NV21 the
 * chroma begins at `plane[2]`, and `plane[1]` is one byte further.
 *
 * Returns ZVE_ERR_UNSUPPORTED for another format or a size below 1, ZVE_ERR_INVALID for a null bitmap or a pitch too
 * short for a row, and ZVE_ERR_NO_MEMORY, which covers a block of 2 GiB or more. The old planes then stay.
 */
ZVE_API ZVEResult MBitmapAlloc(MBitmap* bitmap);
/* Releases the planes that MBitmapAlloc made, if any, and zeroes the descriptor. ZVE_ERR_INVALID for null. */
ZVE_API ZVEResult MBitmapFree(MBitmap* bitmap);

/*
 * Returns a new descriptor with one zeroed plane, whose rows hold UTIL_GetPixelBytesEX(format) bytes a pixel and are
 * padded to 4 bytes. A width or height of 0 gives such a bitmap too, of that size, whose plane holds no pixel but is
 * not null; at width 0 its pitch is 0. Returns null for a negative size or when there is no memory.
 */
ZVE_API MBitmap* UTIL_MBitmapCreate(int32_t width, int32_t height, MPixelFormat format);
/* Releases a bitmap from UTIL_MBitmapCreate or ZVE_DecodePNG. Null is ignored. */
ZVE_API void UTIL_MBitmapFree(MBitmap* bitmap);

/* ---- White balance ---- */

/* Corrects linear RGB taken under some light to the D50 white. All of it is in the order blue, green, red. */
typedef struct ZVEWhiteBalanceTransform {
    int32_t matrix[9]; /* row by row; 1024 stands for 1 */
    int32_t white[3];  /* the light's own white, 0 to 255 */
} ZVEWhiteBalanceTransform;

/*
 * Computes the correction for a light of `*temperature` kelvin (meant for 2000 to 12000) and `*tint` (-150 to 150).
 * 5000 K with a tint of 10 is D50 itself and gives the identity. Only a null argument fails, with ZVE_ERR_INVALID.
 */
ZVE_API ZVEResult SetWBTemperatureTint(const int32_t* temperature, const int32_t* tint, ZVEWhiteBalanceTransform* out);

/* Matrices are nine values, row by row. An output may be one of the inputs. */

/* Returns 1 and the inverse, or 0 with `out` untouched if the determinant is within 1e-8 of zero. */
ZVE_API int32_t Mat3x3Inverse(double out[9], const double matrix[9]);
/* out = a * b */
ZVE_API void Mat3x3Mul(double out[9], const double a[9], const double b[9]);
/* out = matrix * vector */
ZVE_API void Mat3x3MulVec(double out[3], const double matrix[9], const double vector[3]);
/* The CIE XYZ colour with Y = 1 of the chromaticity {x, y}, which is first kept to x, y >= 0.01 and x + y <= 0.99. */
ZVE_API void ChromaXYToXYZ(double out[3], const double xy[2]);

ZVE_END_DECLS

#endif
