// The three ways to decode a PNG: in one call, row by row, and through a handle.

#include "image/png.h"

#include "image/png_reader.h"
#include "platform/stream.h"

struct PngDecoder : ozve::PngReader {};

namespace ozve {
namespace {

// Goes by depth alone, so 8-bit palette indices pass as grey. Grey with alpha has 2 * 8 = 16 bits
// and gets 0, as do pixels of less than a byte.
MPixelFormat formatForDepth(uint32_t pixelDepth) {
    switch (pixelDepth) {
    case 8: return MPF_GREY8;
    case 24: return MPF_RGB24;
    case 32: return MPF_RGBA32;
    default: return 0;
    }
}

// How every PNG begins.
struct FileStart {
    // All members are bytes, so there is no padding and the 26 bytes can be read straight into the
    // struct.
    uint8_t signature[8];
    uint8_t chunkLengthAndName[8];
    uint8_t width[4];
    uint8_t height[4];
    uint8_t bitDepth;
    uint8_t colourType;
};

int channelsOf(int colourType) {
    switch (colourType) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE: return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    default: return 3;
    }
}

}  // namespace

ZVEResult decodePng(MStream* stream, OwnedBitmap& bitmap) {
    PngReader reader;
    if (const ZVEResult result = reader.open(stream); result != ZVE_OK)
        return result == ZVE_ERR_UNSUPPORTED ? ZVE_ERR_DECODE : result;
    // Has to precede the first row, when the channel order is fixed; otherwise the rows would come
    // out blue first and not match the RGB formats.
    reader.putRedFirst();

    const PngInfo info = reader.describe();
    const MPixelFormat format = formatForDepth(info.pixelDepth);
    if (format == 0) return ZVE_ERR_REFUSED;
    // Checked before the allocation, whose size comes from the width and height that the file
    // claims.
    if (!reader.fitsItsStream()) return ZVE_ERR_DECODE;

    // Decoded aside and moved over last, so that a failure halfway does not touch the caller's
    // bitmap.
    OwnedBitmap decoded;
    ZVE_TRY(decoded.allocatePacked(format, int(info.width), int(info.height)));
    ZVE_TRY(reader.readInto(decoded));
    bitmap = std::move(decoded);
    return ZVE_OK;
}

ZVEResult decodePng(std::span<const uint8_t> data, OwnedBitmap& bitmap) {
    if (data.empty() || data.size() > INT32_MAX) return ZVE_ERR_DECODE;
    // The cast only satisfies the stream's signature, since decoding does nothing but read. The
    // stream takes an int32_t size, hence the limit above.
    const OwnedStream stream(MStreamOpenFromMemoryBlock(const_cast<uint8_t*>(data.data()), int32_t(data.size())));
    return stream ? decodePng(stream.get(), bitmap) : ZVE_ERR_NO_MEMORY;
}

}  // namespace ozve

using namespace ozve;

// Every failure past the null check of `bitmap` is reported as one code, whatever decodePng
// returned, and `*bitmap` is written only on success.
ZVEResult ZVE_DecodePNG(const void* data, int32_t size, MBitmap** bitmap) {
    constexpr ZVEResult kNowhereToStore = ZVE_ERR_ALLOCATION;
    constexpr ZVEResult kNoBitmap = ZVE_ERR_SYSTEM;
    if (!bitmap) return kNowhereToStore;
    if (!data || size < 0) return kNoBitmap;

    OwnedBitmap decoded;
    if (decodePng({static_cast<const uint8_t*>(data), size_t(size)}, decoded) != ZVE_OK) return kNoBitmap;
    MBitmap* descriptor = decoded.releaseToHeap();
    if (!descriptor) return kNoBitmap;
    *bitmap = descriptor;
    return ZVE_OK;
}

// The decoder keeps the stream's pointer without owning it, so the stream must stay open until
// PNG_DecodeUninit has returned. Rows come blue first unless PNG_DecodeSetRGBInvert is called.
ZVEResult PNG_DecodeInit(MStream* stream, PngDecoder** decoder) {
    if (!stream || !decoder) return ZVE_ERR_INVALID;
    auto created = makeOwned<PngDecoder>();
    if (!created) return ZVE_ERR_NO_MEMORY;
    ZVE_TRY(created->open(stream));
    *decoder = created.release();
    return ZVE_OK;
}

ZVEResult PNG_DecodeUninit(PngDecoder* decoder) {
    if (!decoder) return ZVE_ERR_INVALID;
    const Owned<PngDecoder> owned(decoder);
    // Reads on to the end of the image before the decoder is destroyed, so the stream is still
    // needed here.
    owned->skipToEnd();
    return ZVE_OK;
}

// Call it before the first row: later it changes only the order in which PNG_DecodeGetColorTab
// writes its entries.
ZVEResult PNG_DecodeSetRGBInvert(PngDecoder* decoder) {
    if (!decoder) return ZVE_ERR_INVALID;
    decoder->putRedFirst();
    return ZVE_OK;
}

ZVEResult PNG_DecodeGetPngInfo(PngDecoder* decoder, PngInfo* info) {
    if (!decoder || !info) return ZVE_ERR_INVALID;
    *info = decoder->describe();
    return ZVE_OK;
}

ZVEResult PNG_DecodeGetInfoHeader(PngDecoder* decoder, PngInfoHeader* header) {
    static_assert(sizeof(PngInfoHeader) == 40);
    if (!decoder || !header) return ZVE_ERR_INVALID;
    const PngInfo info = decoder->describe();
    // Rows are rounded up to 4 bytes: 5 pixels of 24 bits are 120 bits, which gives 16 bytes. The
    // 64-bit product lets a total beyond 32 bits be noticed and stored as 0.
    const uint64_t imageBytes = (uint64_t{info.width} * info.pixelDepth + 31) / 32 * 4 * info.height;
    *header = {
        .size = sizeof(PngInfoHeader),
        .width = int32_t(info.width),
        .height = int32_t(info.height),
        .planes = 1,
        .pixelDepth = uint16_t(info.pixelDepth),
        .imageBytes = imageBytes > UINT32_MAX ? 0 : uint32_t(imageBytes),
        .xPixelsPerUnit = int32_t(info.xPixelsPerUnit),
        .yPixelsPerUnit = int32_t(info.yPixelsPerUnit),
    };
    return ZVE_OK;
}

// The incoming `*size` is not read, so `table` must have room for the whole palette. A null table
// gets just the size in bytes, 1024 for 256 entries.
ZVEResult PNG_DecodeGetColorTab(PngDecoder* decoder, uint8_t* table, uint32_t* size) {
    if (!decoder || !size) return ZVE_ERR_INVALID;
    *size = 4 * decoder->copyPalette(table);
    return ZVE_OK;
}

ZVEResult PNG_DecodeSetDimension(PngDecoder* decoder, int32_t* width, int32_t* height) {
    if (!decoder || !width || !height || *width < 0 || *height < 0) return ZVE_ERR_INVALID;
    // A zero in either asks for the file's own size and leaves the scale alone.
    if (*width == 0 || *height == 0) {
        *width = decoder->fileWidth();
        *height = decoder->fileHeight();
        return ZVE_OK;
    }
    // Keeps the proportions and never enlarges: a 400 by 200 image in a 100 by 100 box is scaled
    // by min(1, 0.25, 0.5) = 0.25. The size really reached is written back.
    ZVE_TRY(decoder->scaleToFit(*width, *height));
    const PngInfo info = decoder->describe();
    *width = int32_t(info.width);
    *height = int32_t(info.height);
    return ZVE_OK;
}

// An interlaced image gives all its rows once per pass, and a pass writes only its own pixels, so
// the caller must hand in the same memory for the same index each time. Scaled rows are merged
// into what is there and need zeroed memory at first.
ZVEResult PNG_DecodeScanLines(PngDecoder* decoder, uint8_t* row, int32_t count, int32_t* index, int32_t* done) {
    if (!decoder || !row || count != 1 || !index || !done) return ZVE_ERR_INVALID;
    ZVE_TRY(decoder->readRow(row, *index));
    *done = 1;
    return ZVE_OK;
}

// Reads the header without a decoder and leaves the stream at its beginning. Channels of 16 bits
// count as 8, as they do after decoding: 16-bit RGBA gives 8 * 4 = 32.
int32_t PNG_GetInfoFromFile(MStream* stream, int32_t* width, int32_t* height, int32_t* bitsPerPixel) {
    if (!stream || !width || !height || !bitsPerPixel) return ZVE_ERR_INVALID;
    FileStart start;
    constexpr int32_t kBytes = sizeof start;
    if (MStreamGetSize(stream) < kBytes) return ZVE_ERR_UNSUPPORTED;
    if (MStreamSeek(stream, MSTREAM_BEGIN, 0) != 0) return PNG_ERR_STREAM_SEEK;
    if (MStreamRead(stream, &start, kBytes) != kBytes) return PNG_ERR_STREAM_READ;
    if (MStreamSeek(stream, MSTREAM_BEGIN, 0) != 0) return PNG_ERR_STREAM_SEEK;

    const auto fileWidth = int32_t(png_get_uint_32(start.width));
    const auto fileHeight = int32_t(png_get_uint_32(start.height));
    // A width or height above INT32_MAX has turned negative in the conversion and is refused here.
    if (!hasPngSignature(start.signature) || fileWidth < 0 || fileHeight < 0) return ZVE_ERR_UNSUPPORTED;
    *width = fileWidth;
    *height = fileHeight;
    *bitsPerPixel = (start.bitDepth == 16 ? 8 : start.bitDepth) * channelsOf(start.colourType);
    return ZVE_OK;
}

ZVEResult png_create(MStream* stream, PngHandle** handle) {
    if (!stream || !handle) return ZVE_ERR_REFUSED;
    auto created = makeOwned<PngHandle>();
    if (!created) return ZVE_ERR_ALLOCATION;
    created->stream = stream;
    ZVE_TRY(PNG_DecodeInit(stream, &created->decoder));
    // png_get_property names red-first formats, so the rows have to match.
    created->decoder->putRedFirst();
    *handle = created.release();
    return ZVE_OK;
}

ZVEResult png_get_property(PngHandle* handle, int32_t id, PngProperty* property) {
    if (!handle || id != PNG_PROPERTY_IMAGE || !property) return ZVE_ERR_REFUSED;
    PngInfo info;
    ZVE_TRY(PNG_DecodeGetPngInfo(handle->decoder, &info));
    *property = {info.height, info.width, info.pixelDepth, info.rowBytes, formatForDepth(info.pixelDepth)};
    // The property is filled in even when the depth has no format and the call is refused.
    return property->format == 0 ? ZVE_ERR_REFUSED : ZVE_OK;
}

// Each call takes the next `height` rows, so an image can be fetched in bands; a height below 1
// reads nothing and succeeds.
ZVEResult png_decode(PngHandle* handle, const MBitmap* bitmap) {
    if (!handle || !handle->decoder || !bitmap || !bitmap->plane[0]) return ZVE_ERR_REFUSED;
    return bitmap->height < 1 ? ZVE_OK : handle->decoder->readInto(*bitmap);
}

ZVEResult png_destroy(PngHandle* handle) {
    if (!handle) return ZVE_ERR_REFUSED;
    // Frees the handle alone; the decoder is destroyed by PNG_DecodeUninit, which still reads from
    // the stream.
    const Owned<PngHandle> owned(handle);
    return owned->decoder ? PNG_DecodeUninit(owned->decoder) : ZVE_OK;
}

ZVEResult ZVE_png_create(MStream* stream, PngHandle** handle) { return png_create(stream, handle); }
ZVEResult ZVE_png_get_property(PngHandle* handle, int32_t id, PngProperty* property) {
    return png_get_property(handle, id, property);
}
ZVEResult ZVE_png_decode(PngHandle* handle, const MBitmap* bitmap) { return png_decode(handle, bitmap); }
ZVEResult ZVE_png_destroy(PngHandle* handle) { return png_destroy(handle); }
