/*
 * Checks the PNG decoder against pictures that libpng encodes on the spot. Picture computes each
 * sample from its position, so the encoded file and the expected rows draw on the same values and
 * no image has to be stored. The tests enter at three levels: a whole file into a new bitmap, a
 * handle that fills bitmaps band by band, and the decoder below it that gives one row a call. At
 * the lower two a stream is opened first, a size may be set before the first row, and the rows
 * then come in order. Other tests cut, damage or patch a file, or make allocations fail, and check
 * the error code and what is left behind.
 */
#include "image/png.h"

#include <gtest/gtest.h>
#include <ozve/codecs.h>
#include <png.h>
#include <zlib.h>

#include <array>
#include <bit>
#include <functional>
#include <vector>

#include "platform/stream.h"
#include "tests/support/allocations.h"
#include "tests/support/guarded_memory.h"

namespace ozve::test {
namespace {

using Bytes = std::vector<uint8_t>;

// A picture of noise, some of it zero, as a file and as the rows that a decoder should give.
struct Picture {
    int colourType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    bool interlaced = false;
    int width = 13;
    int height = 11;

    // Indexed by the PNG colour type, which is 0, 2, 3, 4 or 6; the zeros fill the two numbers
    // that name no type. A palette image has one channel, the index.
    int channels() const { return std::array{1, 0, 3, 1, 2, 0, 4}[colourType]; }
    // Samples of 16 bits count as 8, since the decoder gives only their upper byte: 16-bit RGBA
    // has a depth of 32, not 64.
    int pixelDepth() const { return std::min(bitDepth, 8) * channels(); }
    // Rounds up to whole bytes: 13 pixels of 1 bit take (13 + 7) / 8 = 2.
    int rowBytes(int pixels) const { return (pixels * pixelDepth() + 7) / 8; }

    // A position gives the same value on each call, which file() and decodedRow() rely on to
    // agree. The arithmetic is unsigned, so it wraps. For depths of 1 to 16 the shift runs from 31
    // down to 16 and keeps the upper bits.
    unsigned sample(int x, int y, int channel) const {
        const uint32_t noise = (x * 7919u + y * 104729u + channel * 611953u + 1) * 2654435761u;
        return noise % 7 == 0 ? 0 : noise >> (32 - bitDepth);
    }

    // Every `step`th pixel of row y, with the top `bits` bits of each sample.
    Bytes packRow(int y, int pixels, double step, int bits, bool redFirst) const {
        // The bytes must start at zero, because the loop only sets bits and never clears one.
        Bytes row((pixels * channels() * bits + 7) / 8);
        // Walks the bits of the output. With 8-bit RGB, bit 35 belongs to sample 35 / 8 = 4, which
        // is channel 1 of pixel 1, and lands in byte 4 at bit 7 - 3 = 4.
        for (int bit = 0; bit < pixels * channels() * bits; ++bit) {
            int channel = bit / bits % channels();
            // Swaps red and blue only. Green and alpha keep their places, and grey with alpha has
            // too few channels to be touched.
            if (!redFirst && channels() >= 3 && channel < 3) channel = 2 - channel;
            const unsigned value = sample(int(bit / bits / channels() * step), y, channel);
            // Counts down from the top bit of the sample. Taking 8 bits of 16 thus drops the lower
            // byte, and taking all 16 puts the upper byte first, as PNG stores it.
            row[bit / 8] |= (value >> (bitDepth - 1 - bit % bits) & 1) << (7 - bit % 8);
        }
        return row;
    }

    // Scaling picks pixels and does not blend them: at step 3, row 5 is row 15 of the picture,
    // with its columns 0, 3, 6 and so on. The width is rounded to the nearest whole pixel.
    Bytes decodedRow(int y, bool redFirst = true, int step = 1) const {
        return packRow(y * step, int(double(width) / step + 0.5), step, std::min(bitDepth, 8), redFirst);
    }

    Bytes file(const std::function<void(png_struct*, png_info*)>& addChunks = {}) const {
        Bytes bytes;
        png_struct* png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_info* info = png_create_info_struct(png);
        const auto append = [](png_struct* writer, png_byte* data, size_t count) {
            auto* out = static_cast<Bytes*>(png_get_io_ptr(writer));
            out->insert(out->end(), data, data + count);
        };
        // The empty flush function is needed: given none, libpng falls back on its own, which
        // treats the io pointer as a FILE.
        png_set_write_fn(png, &bytes, append, [](png_struct*) {});
        png_set_IHDR(png, info, width, height, bitDepth, colourType, interlaced, 0, 0);
        if (colourType == PNG_COLOR_TYPE_PALETTE) {
            std::vector<png_color> palette;
            // The sums wrap at 256, so entry 100 has a blue of 300 - 256 = 44. Up to entry 55
            // nothing wraps, and the three channels are easy to tell apart.
            for (int i = 0; i < 1 << bitDepth; ++i)
                palette.push_back({png_byte(i), png_byte(i + 100), png_byte(i + 200)});
            png_set_PLTE(png, info, palette.data(), int(palette.size()));
        }
        // Runs after the header and palette are set and before png_write_info, which writes the
        // chunks set by then ahead of the image data.
        if (addChunks) addChunks(png, info);
        png_write_info(png, info);
        // The pass count is 7 for an interlaced picture and 1 otherwise. Each pass is handed all
        // the rows in full, and libpng takes from them the pixels that belong to it.
        for (int pass = png_set_interlace_handling(png); pass > 0; --pass) {
            for (int y = 0; y < height; ++y)
                png_write_row(png, packRow(y, width, 1, bitDepth, true).data());
        }
        png_write_end(png, info);
        png_destroy_write_struct(&png, &info);
        return bytes;
    }

    friend std::ostream& operator<<(std::ostream& out, const Picture& p) {
        return out << "type " << p.colourType << ", " << p.bitDepth << " bits, interlaced " << p.interlaced << ", "
                   << p.width << " by " << p.height;
    }
};

// Only grey and palette images may have depths of 1, 2 and 4, and a palette image stops at 8. With
// and without interlacing that makes 10 grey, 8 palette and 4 each of the other three types, 30 in
// all.
std::vector<Picture> everyKindOfPicture(int width, int height) {
    std::vector<Picture> pictures;
    for (const int type :
         {PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_PALETTE, PNG_COLOR_TYPE_GA, PNG_COLOR_TYPE_RGBA}) {
        const bool mayPack = type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_PALETTE;
        for (int depth = mayPack ? 1 : 8; depth <= (type == PNG_COLOR_TYPE_PALETTE ? 8 : 16); depth *= 2) {
            pictures.push_back({type, depth, false, width, height});
            pictures.push_back({type, depth, true, width, height});
        }
    }
    return pictures;
}

// The stream is opened on the vector's own buffer, so the vector comes by reference and callers
// keep it in place while they use the stream.
OwnedStream streamOver(Bytes& file) { return OwnedStream(MStreamOpenFromMemoryBlock(file.data(), int(file.size()))); }

// A handle on a file, for as long as it lives.
struct Opened {
    // Members are initialised in the order of their declaration, so file has to stay declared
    // before stream, which is opened on the bytes just moved in.
    explicit Opened(Bytes bytes) : file(std::move(bytes)), stream(streamOver(file)) {
        EXPECT_EQ(ZVE_png_create(stream.get(), &handle), ZVE_OK);
    }
    // The handle is destroyed here, while the stream it was created on still exists; stream and
    // file go afterwards.
    ~Opened() { EXPECT_EQ(ZVE_png_destroy(handle), ZVE_OK); }

    Bytes file;
    OwnedStream stream;
    PngHandle* handle = nullptr;
};

// Compares the pixel bytes and leaves out any padding up to the pitch. A failed ASSERT leaves only
// this function, so the calling test goes on.
void expectRows(const MBitmap& bitmap, const Picture& picture, int step = 1) {
    for (int y = 0; y < bitmap.height; ++y) {
        const Bytes expected = picture.decodedRow(y, true, step);
        ASSERT_EQ(Bytes(rowOf(bitmap, y), rowOf(bitmap, y) + expected.size()), expected) << "row " << y;
    }
}

TEST(DecodePng, DecodesPixelsOf8And24And32BitsAndStoresNothingForOthers) {
    for (const auto& [width, height] : {std::pair{13, 11}, {1, 1}}) {
        for (const Picture& picture : everyKindOfPicture(width, height)) {
            SCOPED_TRACE(picture);
            const Bytes file = picture.file();
            const int depth = picture.pixelDepth();
            // Without a format are the packed depths 1, 2 and 4, and grey with alpha, which makes
            // 16 bits at either sample size.
            const bool hasFormat = depth == 8 || depth >= 24;
            MBitmap* bitmap = nullptr;
            ASSERT_EQ(ZVE_DecodePNG(file.data(), int(file.size()), &bitmap), hasFormat ? 0 : -2);
            ASSERT_EQ(bitmap != nullptr, hasFormat);
            if (!hasFormat) continue;
            // A palette image of 8 bits comes out as MPF_GREY8 too, and its pixels are the plain
            // indices.
            EXPECT_EQ(bitmap->format, depth == 8 ? MPF_GREY8 : depth == 24 ? MPF_RGB24 : MPF_RGBA32);
            EXPECT_EQ(std::pair(bitmap->width, bitmap->height), std::pair(width, height));
            // Rows are padded to a multiple of 4 bytes: 13 RGB pixels take 39 bytes, so the pitch
            // is 40.
            EXPECT_EQ(bitmap->pitch[0], (picture.rowBytes(width) + 3) / 4 * 4);
            expectRows(*bitmap, picture);
            UTIL_MBitmapFree(bitmap);
        }
    }
}

TEST(DecodePng, FailsCleanlyOnEveryTruncationAndEveryDamagedByte) {
    // The end chunk is a length, a type and a checksum of 4 bytes each, with no data. The loop
    // stops short of it because a file is accepted without it, as the last test shows.
    constexpr size_t kEndChunkBytes = 12;
    for (const bool interlaced : {false, true}) {
        const Bytes file = Picture{.interlaced = interlaced, .width = 5, .height = 5}.file();
        const AllocationWatch watch;
        OwnedBitmap bitmap;
        for (size_t i = 0; i < file.size() - kEndChunkBytes; ++i) {
            EXPECT_EQ(decodePng(Bytes(file.begin(), file.begin() + i), bitmap), ZVE_ERR_DECODE) << "cut at " << i;
            Bytes damaged = file;
            damaged[i] ^= 0x10;
            EXPECT_EQ(decodePng(damaged, bitmap), ZVE_ERR_DECODE) << "damaged at " << i;
        }
        // The bitmap object is still alive at this point, so it must not have kept anything from
        // the failed calls either.
        EXPECT_EQ(watch.liveBlocks(), 0u);
    }
    MBitmap* bitmap = nullptr;
    // Bad data or a bad size gives -2, and having nowhere to put the result gives -1.
    EXPECT_EQ(ZVE_DecodePNG(nullptr, 100, &bitmap), -2);
    EXPECT_EQ(ZVE_DecodePNG("data", -1, &bitmap), -2);
    EXPECT_EQ(ZVE_DecodePNG("data", 4, nullptr), -1);
}

TEST(DecodePng, GivesNoMemoryToAnImageThatTheFileCannotHold) {
    Bytes file = Picture{}.file();
    // The signature takes 8 bytes, and the length and type of the header chunk 4 each, so the
    // width is at 16, the height at 20, the interlace method at 28 and the checksum at 29. The
    // checksum covers type and data, 4 + 13 = 17 bytes, and is renewed so that the header itself
    // passes.
    png_save_uint_32(&file[16], 20000);
    png_save_uint_32(&file[20], 20000);
    png_save_uint_32(&file[29], crc32(0, &file[12], 17));
    const AllocationWatch watch;
    OwnedBitmap bitmap;
    EXPECT_EQ(decodePng(file, bitmap), ZVE_ERR_DECODE);

    // Nor to the whole of an interlaced one taken in bands.
    file[28] = PNG_INTERLACE_ADAM7;
    png_save_uint_32(&file[29], crc32(0, &file[12], 17));
    const Opened png(file);
    Bytes row(3 * 20000);
    // One row of 60000 bytes is all the caller provides, but an interlaced image would have to be
    // held whole for it.
    const MBitmap band = {MPF_RGB24, 20000, 1, {3 * 20000}, {row.data()}};
    EXPECT_EQ(png_decode(png.handle, &band), ZVE_ERR_DECODE);
    // The whole image would take 20000 * 20000 * 3 bytes, or 1.2 GB. The watch spans both
    // attempts, and together they must peak below 1 MiB.
    EXPECT_LT(watch.peakBytes(), 1u << 20);
}

TEST(DecodePng, ReportsEveryFailedAllocation) {
    Bytes file = Picture{PNG_COLOR_TYPE_PALETTE, 8, true}.file();
    failEachAllocation([&](const AllocationWatch& watch) {
        OwnedBitmap bitmap;
        const ZVEResult result = decodePng(file, bitmap);
        // A run in which no allocation was made to fail must succeed, so the error can only come
        // from the failed one.
        EXPECT_EQ(result, watch.hasFailedOne() ? ZVE_ERR_NO_MEMORY : ZVE_OK);
    });
    failEachAllocation([&](const AllocationWatch& watch) {
        MBitmap* bitmap = nullptr;
        const ZVEResult result = ZVE_DecodePNG(file.data(), int(file.size()), &bitmap);
        // This call gives the same -2 for a failed allocation as for bad arguments and for depths
        // without a format; decodePng tells the causes apart.
        EXPECT_EQ(result, watch.hasFailedOne() ? -2 : 0);
        UTIL_MBitmapFree(bitmap);
    });
    failEachAllocation([&](const AllocationWatch& watch) {
        const OwnedStream stream = streamOver(file);
        PngHandle* handle = nullptr;
        // Opening the stream or the handle may be what fails in this run. The call under test is
        // then out of reach, so the run ends here.
        if (!stream || png_create(stream.get(), &handle) != ZVE_OK) return;
        int32_t width = 5, height = 5;
        const ZVEResult result = PNG_DecodeSetDimension(handle->decoder, &width, &height);
        EXPECT_EQ(result, watch.hasFailedOne() ? ZVE_ERR_NO_MEMORY : ZVE_OK);
        if (result != ZVE_OK) {
            EXPECT_EQ(std::pair(width, height), std::pair(5, 5)) << "the size asked for is kept";
        }
        EXPECT_EQ(png_destroy(handle), ZVE_OK);
    });
}

// Reads a picture row by row at 1 / step of its size and compares it with the rows Picture
// expects. Buffers have exactly the length of a scaled row.
void expectScanLines(const Picture& picture, bool redFirst, int step) {
    SCOPED_TRACE(testing::Message() << picture << ", red first " << redFirst << ", step " << step);
    Bytes file = picture.file();
    const OwnedStream stream = streamOver(file);
    PngDecoder* decoder = nullptr;
    ASSERT_EQ(PNG_DecodeInit(stream.get(), &decoder), ZVE_OK);
    // Blue comes first unless this call is made, so it is skipped when that order is wanted.
    EXPECT_EQ(redFirst ? PNG_DecodeSetRGBInvert(decoder) : ZVE_OK, ZVE_OK);
    // The height asked for is far larger than any picture used here, so the width alone decides
    // the scale: 33 by 15 at step 3 becomes 11 by 5.
    int32_t width = picture.width / step, height = 1000;
    ASSERT_EQ(PNG_DecodeSetDimension(decoder, &width, &height), ZVE_OK);
    ASSERT_EQ(std::pair(width, height), std::pair(picture.width / step, picture.height / step));

    std::vector<Bytes> rows(height, Bytes(picture.rowBytes(width)));
    int32_t index = -1, done = 0;
    // Exactly one row a call is accepted. Other counts must leave index and done as they were, and
    // the loop below shows that they use up no row.
    for (const int count : {0, 2, -1}) {
        ASSERT_EQ(PNG_DecodeScanLines(decoder, rows[0].data(), count, &index, &done), ZVE_ERR_INVALID);
    }
    ASSERT_EQ(std::pair(index, done), std::pair(-1, 0)) << "nothing is stored, and no row is read";
    // An interlaced image takes seven rounds over all the rows, and index starts again at 0 with
    // each. A row must go to the same buffer each time, because a pass adds its pixels to those of
    // earlier ones. With 5 rows, call 7 is row 2 of the second pass.
    for (int call = 0; call < height * (picture.interlaced ? 7 : 1); ++call) {
        ASSERT_EQ(PNG_DecodeScanLines(decoder, rows[call % height].data(), 1, &index, &done), ZVE_OK);
        ASSERT_EQ(std::pair(index, done), std::pair(call % height, 1));
    }
    // After the last row a wrong count is still reported as such, so the count is checked before
    // the end of the image.
    EXPECT_EQ(PNG_DecodeScanLines(decoder, rows[0].data(), 2, &index, &done), ZVE_ERR_INVALID);
    EXPECT_EQ(PNG_DecodeScanLines(decoder, rows[0].data(), 1, &index, &done), ZVE_ERR_DECODE);
    EXPECT_EQ(PNG_DecodeUninit(decoder), ZVE_OK);
    for (int y = 0; y < height; ++y)
        ASSERT_EQ(rows[y], picture.decodedRow(y, redFirst, step)) << "row " << y;
}

TEST(PngDecoder, GivesRowsOfEveryKindInEitherOrderWholeOrScaled) {
    for (const Picture& picture : everyKindOfPicture(33, 15)) {
        for (const int step : {1, 3}) {
            expectScanLines(picture, true, step);
            expectScanLines(picture, false, step);
        }
    }
}

TEST(PngDecoder, ScalesImagesOfMoreThan65535Pixels) {
    // The 35000 pixels of the scaled row come from every second column up to 69998, so columns
    // past 65535 must be reached.
    expectScanLines({PNG_COLOR_TYPE_GRAY, 4, false, 70000, 2}, true, 2);
}

TEST(PngDecoder, FitsTheImageIntoTheSizeAskedFor) {
    const Opened png(Picture{.width = 40, .height = 20}.file());
    // The smaller ratio wins and the shape is kept: for 39 by 7 it is 7 / 20, which gives 14 by 7.
    // The image is never enlarged, a zero on either side asks for the full size, and no side falls
    // below 1. A negative side is refused, even beside a zero, and leaves both numbers alone.
    const struct {
        int32_t width, height, result, fittedWidth, fittedHeight;
    } cases[] = {{10, 10, 0, 10, 5}, {0, 7, 0, 40, 20}, {80, 80, 0, 40, 20}, {39, 7, 0, 14, 7},
                 {1, 9, 0, 1, 1},    {-4, 5, 2, -4, 5}, {-4, 0, 2, -4, 0},   {0, -3, 2, 0, -3}};
    // Taken by value because the call writes the fitted size back. One decoder serves all the
    // cases, so each fit starts from the image's own size and not from the previous fit.
    for (auto [width, height, result, fittedWidth, fittedHeight] : cases) {
        EXPECT_EQ(PNG_DecodeSetDimension(png.handle->decoder, &width, &height), result);
        EXPECT_EQ(std::pair(width, height), std::pair(fittedWidth, fittedHeight));
    }
}

TEST(PngDecoder, DescribesTheImageAndItsPalette) {
    // The unit byte decides what is reported: with 1 the stored 300 by 200 comes back, with 2 it
    // is 72 by 72, and with 3 it is zero.
    for (const auto& [unit, x, y] : {std::array{1u, 300u, 200u}, {2, 72, 72}, {3, 0, 0}}) {
        Bytes file = Picture{PNG_COLOR_TYPE_PALETTE, 2, true}.file([](png_struct* png, png_info* info) {
            const png_byte alphas[] = {7, 8};
            png_set_tRNS(png, info, alphas, 2, nullptr);
            png_set_pHYs(png, info, 300, 200, PNG_RESOLUTION_METER);
        });
        // Points at the chunk's type. Type, x and y take 4 bytes each, so the unit is at 12 and
        // the checksum, over the 13 bytes before it, at 13.
        uint8_t* chunk = static_cast<uint8_t*>(memmem(file.data(), file.size(), "pHYs", 4));
        chunk[12] = uint8_t(unit);
        png_save_uint_32(chunk + 13, crc32(0, chunk, 13));

        const OwnedStream stream = streamOver(file);
        PngDecoder* decoder = nullptr;
        ASSERT_EQ(PNG_DecodeInit(stream.get(), &decoder), ZVE_OK);
        PngInfo info;
        ASSERT_EQ(PNG_DecodeGetPngInfo(decoder, &info), ZVE_OK);
        using InfoWords = std::array<uint32_t, 11>;
        // Height comes before width here, 11 and then 13, while the header below has them the
        // other way round.
        EXPECT_EQ(std::bit_cast<InfoWords>(info), (InfoWords{1, 7, 11, 13, 2, 2, 4, 4, x, y, 1}));
        PngInfoHeader header;
        ASSERT_EQ(PNG_DecodeGetInfoHeader(decoder, &header), ZVE_OK);
        using HeaderWords = std::array<uint32_t, 10>;
        // The fourth word packs two 16-bit fields, 1 plane and 2 bits a pixel. A row of 13 pixels
        // takes 26 bits, so 4 bytes, and 11 rows make the 44.
        EXPECT_EQ(std::bit_cast<HeaderWords>(header), (HeaderWords{40, 13, 11, 1 | 2 << 16, 0, 44, x, y, 0, 0}));

        uint32_t size = 0;
        // Without a buffer the call only reports the size, here 4 entries of 4 bytes.
        ASSERT_EQ(PNG_DecodeGetColorTab(decoder, nullptr, &size), ZVE_OK);
        Bytes table(size);
        ASSERT_EQ(PNG_DecodeGetColorTab(decoder, table.data(), &size), ZVE_OK);
        // Entries are blue, green, red and alpha. The file gives alpha for the first two only, and
        // the rest count as opaque, 255.
        EXPECT_EQ(table, (Bytes{200, 100, 0, 7, 201, 101, 1, 8, 202, 102, 2, 255, 203, 103, 3, 255}));
        ASSERT_EQ(PNG_DecodeSetRGBInvert(decoder), ZVE_OK);
        ASSERT_EQ(PNG_DecodeGetColorTab(decoder, table.data(), &size), ZVE_OK);
        EXPECT_EQ(Bytes(&table[4], &table[8]), (Bytes{1, 101, 201, 8}));

        EXPECT_EQ(PNG_DecodeUninit(decoder), ZVE_OK);
        EXPECT_EQ(MStreamTell(stream.get()), int(file.size()));
    }
}

TEST(PngInfoFromFile, ReadsTheHeaderAndRewinds) {
    int32_t width = 0, height = 0, bits = 0;
    for (const Picture& picture : everyKindOfPicture(300, 2)) {
        Bytes file = picture.file();
        const OwnedStream stream = streamOver(file);
        // Starts away from the beginning to show that the header is found wherever the stream
        // stands.
        MStreamSeek(stream.get(), MSTREAM_BEGIN, 9);
        ASSERT_EQ(PNG_GetInfoFromFile(stream.get(), &width, &height, &bits), ZVE_OK);
        EXPECT_EQ((std::array{width, height, bits}), (std::array{300, 2, picture.pixelDepth()})) << picture;
        EXPECT_EQ(MStreamTell(stream.get()), 0);
    }
    const Bytes sound = Picture{}.file();
    Bytes negative = sound;
    negative[16] = 0x80;
    // The colour type is the 26th byte, so 25 bytes end just before it. The second file is long
    // enough but has no signature, and the third has a width of 0x8000000D, which is negative as a
    // signed number.
    for (Bytes file : {Bytes(sound.begin(), sound.begin() + 25), Bytes(26, 'x'), negative})
        EXPECT_EQ(PNG_GetInfoFromFile(streamOver(file).get(), &width, &height, &bits), ZVE_ERR_UNSUPPORTED);
}

TEST(PngHandle, ReportsWhatItCannotOpenOrName) {
    const AllocationWatch watch;
    const Bytes sound = Picture{}.file();
    PngHandle* handle = nullptr;
    // A wrong signature is unsupported, while a right one with the header cut off inside is a
    // decoding error.
    for (auto [file, result] :
         {std::pair{Bytes(50, 'x'), ZVE_ERR_UNSUPPORTED}, {Bytes(sound.begin(), sound.begin() + 20), ZVE_ERR_DECODE}})
        EXPECT_EQ(png_create(streamOver(file).get(), &handle), result);
    EXPECT_EQ(png_create(nullptr, &handle), ZVE_ERR_REFUSED);
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(png_destroy(nullptr), ZVE_ERR_REFUSED);
    {
        Bytes cut = Picture{PNG_COLOR_TYPE_GA}.file();
        // The 60 bytes hold the whole header but only part of the image data, which is enough to
        // open the handle and ask for properties.
        cut.resize(60);
        const Opened png(cut);
        using Words = std::array<uint32_t, 5>;
        PngProperty property{};
        EXPECT_EQ(ZVE_png_get_property(png.handle, 2, &property), ZVE_ERR_REFUSED);
        EXPECT_EQ(std::bit_cast<Words>(property), Words{});
        EXPECT_EQ(ZVE_png_get_property(png.handle, PNG_PROPERTY_IMAGE, &property), ZVE_ERR_REFUSED);
        // The call is refused, yet the numbers are stored: 11 rows of 13 pixels, 16 bits each, 26
        // bytes a row.
        EXPECT_EQ(std::bit_cast<Words>(property), (Words{11, 13, 16, 26, 0}));
    }
    EXPECT_EQ(watch.liveBlocks(), 0u);
}

TEST(PngHandle, DecodesOnlyWhatTheBitmapHolds) {
    // Rows of the full picture take 12 * 3 = 36 bytes. Fewer rows than the image has are fine, and
    // one row too many is a decoding error. A pitch or width too small for a row is refused.
    const struct {
        int width, height, pitch, step;
        ZVEResult result;
    } cases[] = {
        {12, 12, 36, 1, ZVE_OK},          {12, 5, 36, 1, ZVE_OK},
        {12, 12, -36, 1, ZVE_OK},         {4, 3, 12, 3, ZVE_OK},
        {12, 13, 36, 1, ZVE_ERR_DECODE},  {12, 12, 35, 1, ZVE_ERR_REFUSED},
        {11, 12, 36, 1, ZVE_ERR_REFUSED},
    };
    for (const bool interlaced : {false, true}) {
        const Picture picture = {.interlaced = interlaced, .width = 12, .height = 12};
        for (const auto& [width, height, pitch, step, result] : cases) {
            SCOPED_TRACE(testing::Message() << picture << " into " << width << " by " << height << ", pitch " << pitch);
            const Opened png(picture.file());
            int32_t scaledWidth = 12 / step, scaledHeight = 12;
            ASSERT_EQ(PNG_DecodeSetDimension(png.handle->decoder, &scaledWidth, &scaledHeight), ZVE_OK);
            // The block has exactly the size of the rows, with nothing to spare behind the last
            // one.
            const GuardedMemory memory(std::abs(pitch) * height);
            std::ranges::fill(memory.bytes(), 0xEE);
            // With a negative pitch the first row lies last in memory, so data points there: 36 *
            // 11 = 396 bytes in.
            const MBitmap bitmap = {
                MPF_RGB24, width, height, {pitch}, {memory.data() + (pitch < 0 ? -pitch * (height - 1) : 0)}};
            ASSERT_EQ(ZVE_png_decode(png.handle, &bitmap), result);
            if (result == ZVE_OK) expectRows(bitmap, picture, step);
        }
    }
}

// An interlaced image puts pixels into every row in its last pass, so a band is decoded from the whole image, which
// is held from the first band to the last.
TEST(PngHandle, DecodesInBandsInterlacedOrNot) {
    for (const bool interlaced : {false, true}) {
        const Picture picture = {.interlaced = interlaced, .width = 33, .height = 17};
        // The bands of each list add up to the scaled height: 17 rows at step 1, and 6 at step 3,
        // where 17 / 3 is rounded up.
        for (const auto& [step, cuts] :
             {std::pair{1, std::vector<std::vector<int>>{{9, 8}, {1, 15, 1}, {4, 4, 4, 4, 1}, {17}}},
              {3, {{3, 3}, {1, 4, 1}, {6}}}}) {
            for (const std::vector<int>& bands : cuts) {
                SCOPED_TRACE(testing::Message() << picture << ", step " << step << ", bands of " << bands[0] << ", "
                                                << bands.size() << " in all");
                const Opened png(picture.file());
                int32_t width = 33 / step, height = 17;
                ASSERT_EQ(PNG_DecodeSetDimension(png.handle->decoder, &width, &height), ZVE_OK);
                const int rowBytes = picture.rowBytes(width);
                const AllocationWatch watch;
                size_t heldAfterFirstBand = 0;
                int top = 0;
                for (const int rows : bands) {
                    const GuardedMemory memory(rowBytes * rows);
                    // Bands that start at an odd row are stored bottom up, so lists such as 1, 15,
                    // 1 change direction midway.
                    const int pitch = top % 2 ? -rowBytes : rowBytes;
                    const MBitmap band = {
                        MPF_RGB24, width, rows, {pitch}, {memory.data() + (pitch < 0 ? rowBytes * (rows - 1) : 0)}};
                    ASSERT_EQ(png_decode(png.handle, &band), ZVE_OK) << "band at row " << top;
                    for (int y = 0; y < rows; ++y) {
                        ASSERT_EQ(Bytes(rowOf(band, y), rowOf(band, y) + rowBytes),
                                  picture.decodedRow(top + y, true, step))
                            << "row " << top + y;
                    }
                    if (top == 0) heldAfterFirstBand = watch.liveBlocks();
                    top += rows;
                }
                // The condition counts as 1 or 0. When one band takes the whole image, the first
                // band is also the last, so nothing is left to let go.
                EXPECT_EQ(watch.liveBlocks(), heldAfterFirstBand - (interlaced && bands.size() > 1))
                    << "the whole image is let go with the last band";
                Bytes row(rowBytes, 0xEE);
                const MBitmap beyond = {MPF_RGB24, width, 1, {rowBytes}, {row.data()}};
                EXPECT_EQ(png_decode(png.handle, &beyond), ZVE_ERR_DECODE);
                EXPECT_EQ(row, Bytes(rowBytes, 0xEE)) << "a row past the image is left as it was";
            }
        }
    }
}

TEST(PngHandle, GivesTheLastBandOnlyTheRowsThatAreLeft) {
    for (const bool interlaced : {false, true}) {
        for (const int step : {1, 3}) {
            SCOPED_TRACE(testing::Message() << (interlaced ? "interlaced" : "not interlaced") << ", step " << step);
            const Picture picture = {.interlaced = interlaced, .width = 33, .height = 17};
            const Opened png(picture.file());
            int32_t width = 33 / step, height = 17;
            ASSERT_EQ(PNG_DecodeSetDimension(png.handle->decoder, &width, &height), ZVE_OK);
            // The first band leaves 2 rows: it takes 15 of 17 at step 1 and 4 of 6 at step 3.
            const int rowBytes = picture.rowBytes(width), left = 2, first = height - left;
            Bytes rows(rowBytes * first, 0xEE);
            const MBitmap band = {MPF_RGB24, width, first, {rowBytes}, {rows.data()}};
            ASSERT_EQ(png_decode(png.handle, &band), ZVE_OK);
            std::ranges::fill(rows, 0xEE);
            // The same band is asked for again with only 2 rows left. The result is an error, but
            // those 2 rows are still delivered and the space behind them is untouched.
            EXPECT_EQ(png_decode(png.handle, &band), ZVE_ERR_DECODE);
            for (int y = 0; y < left; ++y) {
                EXPECT_EQ(Bytes(rowOf(band, y), rowOf(band, y) + rowBytes), picture.decodedRow(first + y, true, step))
                    << "row " << first + y;
            }
            EXPECT_EQ(Bytes(rowOf(band, left), rows.data() + rows.size()), Bytes(rowBytes * (first - left), 0xEE));
            std::ranges::fill(rows, 0xEE);
            EXPECT_EQ(png_decode(png.handle, &band), ZVE_ERR_DECODE);
            EXPECT_EQ(rows, Bytes(rows.size(), 0xEE)) << "past the image nothing is written";
        }
    }
}

// Every row keeps the size of the first, interlaced or not, whether the rows come in bands or one at a time: the bands
// of an interlaced image are cut from the picture that the first one decoded, at the size it had then.
TEST(PngHandle, KeepsTheSizeOfTheFirstRow) {
    for (const bool interlaced : {false, true}) {
        for (const bool byRows : {false, true}) {
            SCOPED_TRACE(testing::Message() << "interlaced " << interlaced << ", by rows " << byRows);
            const Picture picture = {.interlaced = interlaced, .width = 33, .height = 17};
            const Opened png(picture.file());
            int32_t width = 11, height = 17;
            ASSERT_EQ(PNG_DecodeSetDimension(png.handle->decoder, &width, &height), ZVE_OK);
            ASSERT_EQ(std::pair(width, height), std::pair(11, 6));
            const int rowBytes = picture.rowBytes(width);
            Bytes rows(rowBytes * 3);
            const MBitmap band = {MPF_RGB24, width, 3, {rowBytes}, {rows.data()}};
            int32_t index = -1, done = 0;
            // An ASSERT in here leaves only the lambda. By rows, calls 0 to 2 make the first band
            // and calls 3 to 5 the second.
            const auto decodeBand = [&] {
                std::ranges::fill(rows, 0);
                for (int y = 0; byRows && y < 3; ++y) {
                    ASSERT_EQ(PNG_DecodeScanLines(png.handle->decoder, rowOf(band, y), 1, &index, &done), ZVE_OK);
                }
                if (!byRows) {
                    ASSERT_EQ(png_decode(png.handle, &band), ZVE_OK);
                }
            };
            decodeBand();

            // Once a row is out, even 11 by 17, which led to the present size, is refused, and the
            // numbers asked for stay. With a zero the call succeeds and reports 33 by 17, but the
            // size in use does not change.
            for (const auto& [asked, result] :
                 {std::pair{std::pair{33, 17}, ZVE_ERR_INVALID}, {{11, 17}, ZVE_ERR_INVALID}, {{0, 17}, ZVE_OK}}) {
                int32_t fitWidth = asked.first, fitHeight = asked.second;
                ASSERT_EQ(PNG_DecodeSetDimension(png.handle->decoder, &fitWidth, &fitHeight), result);
                EXPECT_EQ(std::pair(fitWidth, fitHeight), result == ZVE_OK ? std::pair(33, 17) : asked);
            }
            PngInfo info;
            ASSERT_EQ(PNG_DecodeGetPngInfo(png.handle->decoder, &info), ZVE_OK);
            EXPECT_EQ(std::pair(info.width, info.height), std::pair(11u, 6u));

            decodeBand();
            if (byRows && interlaced) continue;  // these are rows 3 to 5 of the first pass
            for (int y = 0; y < 3; ++y) {
                EXPECT_EQ(Bytes(rowOf(band, y), rowOf(band, y) + rowBytes), picture.decodedRow(3 + y, true, 3))
                    << "row " << y;
            }
        }
    }
}

TEST(PngHandle, ReportsEveryFailedAllocationOfAnInterlacedBand) {
    const Picture picture = {.interlaced = true, .width = 33, .height = 17};
    Bytes file = picture.file();
    failEachAllocation([&](const AllocationWatch& watch) {
        const OwnedStream stream = streamOver(file);
        PngHandle* handle = nullptr;
        if (!stream || png_create(stream.get(), &handle) != ZVE_OK) return;
        // Rows take 33 * 3 = 99 bytes. Taking 9 rows of 17 makes this the first of several bands,
        // the case in which the whole image must be held.
        Bytes rows(99 * 9, 0xEE);
        const MBitmap band = {MPF_RGB24, 33, 9, {99}, {rows.data()}};
        const ZVEResult result = png_decode(handle, &band);
        EXPECT_EQ(result, watch.hasFailedOne() ? ZVE_ERR_NO_MEMORY : ZVE_OK);
        // The band must still be all 0xEE after a failure, so nothing may reach it before the last
        // allocation has succeeded.
        if (result != ZVE_OK) {
            EXPECT_EQ(rows, Bytes(99 * 9, 0xEE)) << "nothing is written";
        }
        EXPECT_EQ(png_destroy(handle), ZVE_OK);
    });
}

// Nothing behind the last image data is read, so the end chunk may be cut off, in part or whole.
TEST(DecodePng, NeedsNoEndChunk) {
    constexpr size_t kEndChunkBytes = 12;
    for (const bool interlaced : {false, true}) {
        const Picture picture = {.interlaced = interlaced, .width = 5, .height = 5};
        const Bytes file = picture.file();
        // Cuts from 1 to 12 bytes, the last of which removes the chunk whole and ends the file
        // with the image data.
        for (size_t cut = 1; cut <= kEndChunkBytes; ++cut) {
            const Bytes shortened(file.begin(), file.end() - ptrdiff_t(cut));
            MBitmap* bitmap = nullptr;
            ASSERT_EQ(ZVE_DecodePNG(shortened.data(), int(shortened.size()), &bitmap), ZVE_OK) << "cut by " << cut;
            expectRows(*bitmap, picture);
            UTIL_MBitmapFree(bitmap);
        }
    }
}

}  // namespace
}  // namespace ozve::test
