// Files made of the fuzzer's chunks, with the checksums and the compression put right so that it gets past them.
#include <ozve/codecs/png.h>
#include <ozve/image.h>
#include <zlib.h>

#include <string_view>

#include "fuzz/input.h"

namespace ozve::fuzz {
namespace {

using Bytes = std::vector<uint8_t>;

void appendWord(Bytes& bytes, uint32_t word) {
    // Highest byte first, as PNG stores its numbers: 0x01020304 becomes 01 02 03 04.
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(uint8_t(word >> shift));
    }
}

void appendChunk(Bytes& file, std::string_view type, const Bytes& data) {
    appendWord(file, uint32_t(data.size()));
    // The length counts only the data, while the checksum covers the type and the data, so it
    // starts after the length.
    const size_t start = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), data.begin(), data.end());
    appendWord(file, uint32_t(crc32(0, &file[start], uInt(file.size() - start))));
}

Bytes makeFile(Input& input) {
    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, header;
    for (int side = 0; side < 2; ++side) {
        appendWord(header, input.byte() % 16 ? input.between(1, 20) : input.word());
    }
    // Bit depth, colour type, compression, filter and interlacing. Depth and type are drawn
    // separately, so pairs that PNG forbids occur too. Exhausted input gives the first of each:
    // 8-bit RGB.
    header.insert(header.end(),
                  {input.oneOf<uint8_t>({8, 1, 2, 4, 16}), input.oneOf<uint8_t>({2, 6, 0, 3, 4}), 0, 0, input.flag()});
    appendChunk(file, "IHDR", header);
    for (int chunks = input.byte() % 4; chunks > 0; --chunks) {
        const char* type = input.oneOf({"PLTE", "tRNS", "pHYs", "sRGB", "gAMA", "tEXt"});
        appendChunk(file, type, input.bytes(input.byte()));
    }

    Bytes rows = input.bytes(input.byte());
    // The length does not depend on the header, so the image data may be too short or too long for
    // it. Up to 255 bytes come from the input, and zeros make up the rest.
    rows.resize(size_t(input.between(0, 4000)));
    // `size` goes in as the room available and comes back as the length used, to which the buffer
    // is then cut.
    uLongf size = compressBound(uLong(rows.size()));
    Bytes compressed(size);
    compress(compressed.data(), &size, rows.data(), uLong(rows.size()));
    compressed.resize(size);
    appendChunk(file, "IDAT", compressed);
    appendChunk(file, "IEND", {});
    // One file in eight is cut off anywhere, even to nothing.
    if (input.byte() % 8 == 7) file.resize(size_t(input.between(0, int(file.size()))));
    return file;
}

void decodeByRows(Input& input, MStream* stream) {
    PngDecoder* decoder = nullptr;
    if (PNG_DecodeInit(stream, &decoder) != ZVE_OK) return;
    if (input.flag()) (void)PNG_DecodeSetRGBInvert(decoder);
    PngInfo info{};
    int32_t width = input.word(), height = input.word();
    // Bounds the row buffer, since the header may claim an enormous width.
    if (PNG_DecodeGetPngInfo(decoder, &info) == ZVE_OK && info.rowBytes < 100'000) {
        if (input.flag()) (void)PNG_DecodeSetDimension(decoder, &width, &height);
        Bytes row(info.rowBytes);
        int32_t index = 0, done = 0;
        // The condition does the work. Decoding stops at the first failure or after 200 rows, and
        // the decoder is released either way.
        for (int rows = 0; rows < 200 && PNG_DecodeScanLines(decoder, row.data(), 1, &index, &done) == ZVE_OK; ++rows) {
        }
    }
    (void)PNG_DecodeUninit(decoder);
}

// Into a bitmap that need not fit.
void decodeInto(const Picture& picture, MStream* stream) {
    PngHandle* handle = nullptr;
    if (png_create(stream, &handle) != ZVE_OK) return;
    PngProperty property;
    (void)png_get_property(handle, PNG_PROPERTY_IMAGE, &property);
    // The picture lends only its format, size and pitch. The pixels go to a block of exactly pitch
    // times height, so writing past it is seen.
    Bytes rows(size_t(picture.bitmap().pitch[0]) * picture.height());
    MBitmap bitmap = picture.bitmap();
    bitmap.plane[0] = rows.data();
    (void)png_decode(handle, &bitmap);
    (void)png_destroy(handle);
}

}  // namespace

void run(Input& input) {
    // One case in sixteen is the raw input, which need not even have the signature.
    Bytes file = input.byte() % 16 ? makeFile(input) : input.bytes();
    if (file.empty()) return;
    MStream* stream = MStreamOpenFromMemoryBlock(file.data(), int32_t(file.size()));
    int32_t width = 0, height = 0, bits = 0;
    PNG_GetInfoFromFile(stream, &width, &height, &bits);

    // A file may honestly ask for gigabytes.
    MBitmap* bitmap = nullptr;
    // Multiplied in 64 bits, because sides such as 65536 by 65536 would overflow an int. Only
    // images under 1048576 pixels are decoded whole.
    if (int64_t{width} * height < 1 << 20 && ZVE_DecodePNG(file.data(), int32_t(file.size()), &bitmap) == ZVE_OK)
        UTIL_MBitmapFree(bitmap);

    // The calls share one stream, so it is rewound before each decoder.
    MStreamSeek(stream, MSTREAM_BEGIN, 0);
    decodeByRows(input, stream);
    MStreamSeek(stream, MSTREAM_BEGIN, 0);
    decodeInto(input.picture(input.oneOf<MPixelFormat>({MPF_RGB24, MPF_RGBA32, MPF_GREY8})), stream);
    MStreamClose(stream);
}

}  // namespace ozve::fuzz
