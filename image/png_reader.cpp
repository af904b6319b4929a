#include "image/png_reader.h"

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>

#include "image/bitmap.h"
#include "platform/arithmetic.h"

namespace ozve {
namespace {

[[noreturn]] void jumpOnError(png_struct* png, const char*) { png_longjmp(png, 1); }

void dropWarning(png_struct*, const char*) {}

void freeForLibpng(png_struct*, void* block) { MMemFree(nullptr, block); }

void readFromStream(png_struct* png, png_byte* bytes, size_t count) {
    auto* stream = static_cast<MStream*>(png_get_io_ptr(png));
    if (size_t(MStreamRead(stream, bytes, int32_t(count))) != count) png_error(png, "Read Error");
}

void readResolution(const png_struct* png, const png_info* info, PngInfo& description) {
    constexpr int kScreenUnit = 2;
    constexpr uint32_t kScreenResolution = 72;
    png_uint_32 x = 0, y = 0;
    int unit = 0;
    if (!png_get_pHYs(png, info, &x, &y, &unit) || unit > kScreenUnit) return;
    description.xPixelsPerUnit = unit == kScreenUnit ? kScreenResolution : x;
    description.yPixelsPerUnit = unit == kScreenUnit ? kScreenResolution : y;
}

}  // namespace

void* PngReader::allocateForLibpng(png_struct* png, png_alloc_size_t size) {
    void* block = MMemAlloc(nullptr, size);
    if (!block) static_cast<PngReader*>(png_get_mem_ptr(png))->outOfMemory_ = true;
    return block;
}

// libpng reports an error by jumping back here, so nothing that `step` runs may hold an object with a destructor.
template <class Step>
ZVEResult PngReader::guarded(Step step) {
    if (status_ != ZVE_OK) return status_;
    if (setjmp(png_jmpbuf(png_))) return status_ = outOfMemory_ ? ZVE_ERR_NO_MEMORY : ZVE_ERR_DECODE;
    step();
    return ZVE_OK;
}

ZVEResult PngReader::open(MStream* stream) {
    png_byte signature[kSniffedBytes];
    if (MStreamRead(stream, signature, kSniffedBytes) != kSniffedBytes || !hasPngSignature(signature))
        return ZVE_ERR_UNSUPPORTED;

    png_ = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, jumpOnError, dropWarning, this, allocateForLibpng,
                                    freeForLibpng);
    info_ = png_create_info_struct(png_);
    if (!info_) return ZVE_ERR_NO_MEMORY;

    return guarded([&] {
        png_set_read_fn(png_, stream, readFromStream);
        png_set_sig_bytes(png_, kSniffedBytes);
        png_read_info(png_, info_);
        png_set_strip_16(png_);
        passes_ = png_set_interlace_handling(png_);
        outWidth_ = fileWidth_ = int(png_get_image_width(png_, info_));
        outHeight_ = fileHeight_ = int(png_get_image_height(png_, info_));
        bitDepth_ = std::min<int>(png_get_bit_depth(png_, info_), 8);
        pixelDepth_ = bitDepth_ * png_get_channels(png_, info_);
    });
}

PngInfo PngReader::describe() const {
    PngInfo description = {
        .interlaced = passes_ > 1,
        .passes = uint32_t(passes_),
        .height = uint32_t(outHeight_),
        .width = uint32_t(outWidth_),
        .pixelDepth = uint32_t(pixelDepth_),
        .bitDepth = uint32_t(bitDepth_),
        .paletteEntries = uint32_t(copyPalette(nullptr)),
        .rowBytes = uint32_t(bytesFor(fileWidth_)),
        .transparency = png_get_valid(png_, info_, PNG_INFO_tRNS) != 0,
    };
    readResolution(png_, info_, description);
    return description;
}

int PngReader::copyPalette(uint8_t* table) const {
    png_color* colours = nullptr;
    png_byte* alphas = nullptr;
    int entries = 0, alphaCount = 0;
    png_get_PLTE(png_, info_, &colours, &entries);
    png_get_tRNS(png_, info_, &alphas, &alphaCount, nullptr);
    for (int i = 0; table && i < entries; ++i, table += 4) {
        table[redFirst_ ? 0 : 2] = colours[i].red;
        table[1] = colours[i].green;
        table[redFirst_ ? 2 : 0] = colours[i].blue;
        table[3] = alphas && i < alphaCount ? alphas[i] : 255;
    }
    return entries;
}

ZVEResult PngReader::scaleToFit(int width, int height) {
    // Every row, and every band of an interlaced image, which is cut from what the first one decoded, keeps the size
    // that the first row had.
    if (started_) return ZVE_ERR_INVALID;
    const double scale = std::min({1.0, double(width) / fileWidth_, double(height) / fileHeight_});
    const auto scaled = [&](int size) { return std::max(toInt(scale * size + 0.5), 1); };

    Buffer<int> columns;
    ZVE_TRY(columns.allocate(scaled(fileWidth_)));
    for (int x = 0; x < int(columns.size()); ++x)
        columns[x] = toInt(x / scale);
    if (fileRow_.empty()) ZVE_TRY(fileRow_.allocateZeroed(bytesFor(fileWidth_)));

    fileColumns_ = std::move(columns);
    scale_ = scale;
    outWidth_ = scaled(fileWidth_);
    outHeight_ = scaled(fileHeight_);
    return ZVE_OK;
}

// libpng takes no transform after this, so it waits until the caller has had the chance to choose the order.
void PngReader::startRows() {
    if (std::exchange(started_, true)) return;
    if (!redFirst_) png_set_bgr(png_);
    png_read_update_info(png_, info_);
}

void PngReader::startNextPass() {
    if (++pass_ == passes_) png_error(png_, "No row is left");
    while (fileRowsRead_ < fileHeight_)
        readFileRow(nullptr);
    fileRowsRead_ = outRowsMade_ = 0;
}

// Writes only the pixels that belong to this pass. A null row drops them.
void PngReader::readFileRow(uint8_t* row) {
    png_read_row(png_, row, nullptr);
    ++fileRowsRead_;
}

int PngReader::nextRow(uint8_t* row) {
    startRows();
    if (outRowsMade_ >= outHeight_) startNextPass();
    if (!isScaled()) {
        readFileRow(row);
        return outRowsMade_++;
    }

    const int wanted = toInt(outRowsMade_ / scale_);
    std::ranges::fill(fileRow_, 0);
    while (fileRowsRead_ <= wanted)
        readFileRow(fileRowsRead_ == wanted ? fileRow_.data() : nullptr);
    if (row) sampleFileRow(row);
    return outRowsMade_++;
}

// The pixels of other passes are zero in the file's row, and must not wipe out what those passes left in `row`.
void PngReader::sampleFileRow(uint8_t* row) const {
    if (pixelDepth_ < 8) {
        const auto shiftOf = [&](int x) { return 8 - pixelDepth_ - x * pixelDepth_ % 8; };
        for (int x = 0; x < outWidth_; ++x) {
            const int from = fileColumns_[x];
            const int pixel = fileRow_[from * pixelDepth_ / 8] >> shiftOf(from) & ((1 << pixelDepth_) - 1);
            row[x * pixelDepth_ / 8] |= pixel << shiftOf(x);
        }
        return;
    }

    const int pixelBytes = pixelDepth_ / 8;
    const bool copiesZeros = pixelBytes == 2 && passes_ == 1;
    for (const int from : fileColumns_) {
        for (int i = 0; i < pixelBytes; ++i, ++row) {
            if (const uint8_t byte = fileRow_[from * pixelBytes + i]; byte != 0 || copiesZeros) *row = byte;
        }
    }
}

ZVEResult PngReader::readRow(uint8_t* row, int& index) {
    return guarded([&] { index = nextRow(row); });
}

ZVEResult PngReader::readInto(const MBitmap& bitmap) {
    const int64_t rowBytes = bytesFor(outWidth_);
    if (bitmap.width < outWidth_ || std::abs(int64_t{bitmap.pitch[0]}) < rowBytes) return ZVE_ERR_REFUSED;
    if (passes_ > 1 && (!wholeImage_.empty() || (!started_ && bitmap.height < outHeight_))) return readBand(bitmap);
    // Rows are sampled into zeros; those that the image has no more of are left as they were.
    for (int y = 0; isScaled() && y < std::min(bitmap.height, rowsLeft()); ++y)
        std::memset(rowOf(bitmap, y), 0, size_t(rowBytes));

    return guarded([&] {
        // Every pass but the last has to be read to its end, also below a bitmap that is shorter than the image.
        for (int pass = 1; pass <= passes_; ++pass) {
            for (int y = 0; y < (pass < passes_ ? outHeight_ : bitmap.height); ++y)
                nextRow(y < bitmap.height ? rowOf(bitmap, y) : nullptr);
        }
    });
}

int PngReader::rowsLeft() const {
    if (status_ != ZVE_OK || pass_ == passes_) return 0;
    return started_ && pass_ + 1 == passes_ ? outHeight_ - outRowsMade_ : outHeight_;
}

// Every row of the image gets pixels in its last pass, so that a band cannot be whole until all the passes before
// have been read over all the rows.
ZVEResult PngReader::readBand(const MBitmap& bitmap) {
    if (wholeImage_.empty()) ZVE_TRY(decodeWhole());
    const size_t rowBytes = size_t(bytesFor(outWidth_));
    const int rows = std::min(bitmap.height, outHeight_ - bandRowsGiven_);
    for (int y = 0; y < rows; ++y, ++bandRowsGiven_)
        std::memcpy(rowOf(bitmap, y), wholeImage_.data() + size_t(bandRowsGiven_) * rowBytes, rowBytes);
    if (bandRowsGiven_ == outHeight_) wholeImage_.reset();
    return rows == bitmap.height ? ZVE_OK : status_ = ZVE_ERR_DECODE;
}

ZVEResult PngReader::decodeWhole() {
    if (status_ != ZVE_OK) return status_;
    if (!fitsItsStream()) return status_ = ZVE_ERR_DECODE;
    const int64_t rowBytes = bytesFor(outWidth_);
    if (const ZVEResult result = wholeImage_.allocateZeroed(rowBytes, outHeight_); result != ZVE_OK)
        return status_ = result;
    const ZVEResult result = guarded([&] {
        for (int pass = 1; pass <= passes_; ++pass) {
            for (int y = 0; y < outHeight_; ++y)
                nextRow(wholeImage_.data() + y * rowBytes);
        }
    });
    if (result != ZVE_OK) wholeImage_.reset();
    return result;
}

// Keeps a few bytes that claim to be a vast image from being given the memory for one.
bool PngReader::fitsItsStream() const {
    constexpr int64_t kBestDeflateRatio = 1032;
    const int64_t size = MStreamGetSize(static_cast<MStream*>(png_get_io_ptr(png_)));
    return size < 0 || bytesFor(fileWidth_) * fileHeight_ <= size * kBestDeflateRatio;
}

void PngReader::skipToEnd() {
    // Damage behind the rows that were asked for is of no concern to the caller.
    (void)guarded([&] {
        startRows();
        png_read_end(png_, nullptr);
    });
}

}  // namespace ozve
