/*
 * Reading PNG images: in one call, through a handle, or row by row.
 *
 * Pixels come as the file has them, except that 16-bit samples are cut to 8 bits: a palette image gives its indices,
 * and pixels of 1, 2 or 4 bits stay packed from the top of each byte. A handle or decoder is for one thread at a time;
 * its stream stays the caller's and must outlive it.
 */
#ifndef OZVE_CODECS_PNG_H
#define OZVE_CODECS_PNG_H

#include "../platform/streams.h"

ZVE_BEGIN_DECLS

/* ---- In one call ---- */

/*
 * Decodes `size` bytes into a new bitmap, which the caller releases with UTIL_MBitmapFree: MPF_RGB24, MPF_RGBA32, or
 * MPF_GREY8 for grey and for indices, with each row padded to a multiple of 4 bytes. Nothing after the last of the
 * image data is read, so the end chunk may be cut short or missing. Returns 0; -1 if `bitmap` is null; -2, with nothing
 * stored, if the data is not a sound PNG of 8, 24 or 32 bits a pixel or there is no memory.
 */
ZVE_API ZVEResult ZVE_DecodePNG(const void* data, int32_t size, MBitmap** bitmap);

/* ---- Row by row. A null argument gives ZVE_ERR_INVALID. ---- */

typedef struct PngDecoder PngDecoder;

typedef struct PngInfo {
    uint32_t interlaced;     /* 1 or 0 */
    uint32_t passes;         /* how often every row must be asked for: 7 if interlaced, else 1 */
    uint32_t height;         /* after any scaling */
    uint32_t width;          /* after any scaling */
    uint32_t pixelDepth;     /* bits in a decoded pixel */
    uint32_t bitDepth;       /* bits in a decoded sample */
    uint32_t paletteEntries; /* 0 without a palette */
    uint32_t rowBytes;       /* of a decoded row, before any scaling */
    uint32_t xPixelsPerUnit; /* the resolution, or 0 if the file gives none */
    uint32_t yPixelsPerUnit;
    uint32_t transparency; /* 1 if the file has a tRNS chunk */
} PngInfo;

/* The 40-byte information header of a BMP file for the decoded image. */
typedef struct PngInfoHeader {
    uint32_t size;         /* 40 */
    int32_t width, height; /* after any scaling */
    uint16_t planes;       /* 1 */
    uint16_t pixelDepth;
    uint32_t compression; /* 0 */
    uint32_t imageBytes;  /* with rows padded to 4 bytes; 0 from 4 GiB on */
    int32_t xPixelsPerUnit, yPixelsPerUnit;
    uint32_t coloursUsed, coloursImportant; /* 0 */
} PngInfoHeader;

/*
 * Reads everything before the pixels, from the stream's position, and stores a new decoder. Returns
 * ZVE_ERR_UNSUPPORTED if the stream does not begin like a PNG, ZVE_ERR_DECODE if it is damaged, or ZVE_ERR_NO_MEMORY.
 */
ZVE_API ZVEResult PNG_DecodeInit(MStream* stream, PngDecoder** decoder);
/* Reads on to the end of the image, if it is sound, and releases the decoder either way. */
ZVE_API ZVEResult PNG_DecodeUninit(PngDecoder* decoder);

/* Asks for colours as R, G, B in place of B, G, R. The first row that is decoded settles the order of all rows. */
ZVE_API ZVEResult PNG_DecodeSetRGBInvert(PngDecoder* decoder);

/* These describe the image as it will be decoded. */
ZVE_API ZVEResult PNG_DecodeGetPngInfo(PngDecoder* decoder, PngInfo* info);
ZVE_API ZVEResult PNG_DecodeGetInfoHeader(PngDecoder* decoder, PngInfoHeader* header);

/*
 * Stores the palette's size in bytes and, unless `table` is null, its entries: three colour bytes in the decoder's
 * order, then alpha. A palette takes at most 1024 bytes.
 */
ZVE_API ZVEResult PNG_DecodeGetColorTab(PngDecoder* decoder, uint8_t* table, uint32_t* size);

/*
 * Before the first row: scales the image down, by dropping pixels and keeping its proportions, to fit `*width` by
 * `*height`, and stores the size that results. It never enlarges. If either is 0, it only stores the file's own size,
 * at any time. Every row keeps the size of the first: once PNG_DecodeScanLines or png_decode has begun on the rows,
 * interlaced or not, a call without a 0 gives ZVE_ERR_INVALID. A negative size gives it too, even beside a 0. A call
 * that gives an error changes nothing: `*width` and `*height` keep the values given.
 */
ZVE_API ZVEResult PNG_DecodeSetDimension(PngDecoder* decoder, int32_t* width, int32_t* height);

/*
 * Decodes the next row into `row`, and stores its number in `*index` and 1 in `*done`. `count` must be 1: any other
 * gives ZVE_ERR_INVALID, as a null argument does, and neither reads a row nor stores anything. An interlaced image
 * goes through its rows seven times, each time adding pixels to what the row holds. When scaling, a row must be zero
 * before its first pass. Returns ZVE_ERR_DECODE for damaged data or when no row is left, or
 * ZVE_ERR_NO_MEMORY; the decoder then gives no more rows.
 */
ZVE_API ZVEResult PNG_DecodeScanLines(PngDecoder* decoder, uint8_t* row, int32_t count, int32_t* index, int32_t* done);

/* What PNG_GetInfoFromFile returns when the stream fails it. */
enum { PNG_ERR_STREAM_SEEK = 4101, PNG_ERR_STREAM_READ = 4102 };

/*
 * Takes the size and the bits in a decoded pixel from the start of the stream, without a decoder, and leaves the stream
 * at its start. Returns 0, ZVE_ERR_UNSUPPORTED if it is not a PNG, or one of the two codes above.
 */
ZVE_API int32_t PNG_GetInfoFromFile(MStream* stream, int32_t* width, int32_t* height, int32_t* bitsPerPixel);

/* ---- Through a handle. A null argument gives ZVE_ERR_REFUSED. ---- */

typedef struct PngHandle {
    PngDecoder* decoder; /* owned, and set to R, G, B order */
    MStream* stream;
} PngHandle;

/* The only property that there is. */
enum { PNG_PROPERTY_IMAGE = 1 };

typedef struct PngProperty {
    uint32_t height, width;
    uint32_t bitsPerPixel;
    uint32_t rowBytes;
    MPixelFormat format; /* MPF_GREY8, MPF_RGB24 or MPF_RGBA32 for 8, 24 or 32 bits; else 0 */
} PngProperty;

/* Stores a new handle. Returns the result of PNG_DecodeInit, or ZVE_ERR_ALLOCATION. */
ZVE_API ZVEResult png_create(MStream* stream, PngHandle** handle);
/* Fills `property`. Returns ZVE_ERR_REFUSED for another `id`, and after filling it for a depth that has no format. */
ZVE_API ZVEResult png_get_property(PngHandle* handle, int32_t id, PngProperty* property);
/*
 * Decodes the next `bitmap->height` rows, in all their passes, into plane 0, so that an image may be taken in bands.
 * Each row of an interlaced image gets pixels in its last pass, so its first band, if it is not the whole image,
 * decodes all of it into memory of the decoder's own, of as many bytes as the image's rows (as scaled); the bands are
 * copied from there, and the memory is released with the last band or the handle. Returns ZVE_ERR_REFUSED if the
 * bitmap's width or pitch is too small for a row, and otherwise the results of PNG_DecodeScanLines: when fewer rows are
 * left than the bitmap has, they are decoded and followed by ZVE_ERR_DECODE, and the bitmap's rows beyond them are
 * left as they were.
 */
ZVE_API ZVEResult png_decode(PngHandle* handle, const MBitmap* bitmap);
/* Releases the handle and its decoder. */
ZVE_API ZVEResult png_destroy(PngHandle* handle);

/* The same four under other names. */
ZVE_API ZVEResult ZVE_png_create(MStream* stream, PngHandle** handle);
ZVE_API ZVEResult ZVE_png_get_property(PngHandle* handle, int32_t id, PngProperty* property);
ZVE_API ZVEResult ZVE_png_decode(PngHandle* handle, const MBitmap* bitmap);
ZVE_API ZVEResult ZVE_png_destroy(PngHandle* handle);

ZVE_END_DECLS

#endif
