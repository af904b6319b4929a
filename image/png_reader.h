#pragma once

#include <ozve/codecs/png.h>
#include <png.h>

#include "platform/owned.h"

namespace ozve {

// This much of the signature tells a PNG, sound or not, from other data.
inline constexpr int kSniffedBytes = 4;
inline bool hasPngSignature(const uint8_t* bytes) { return png_sig_cmp(bytes, 0, kSniffedBytes) == 0; }

// Reads one PNG from a stream, through libpng. Once libpng has failed, every later read reports that failure.
class PngReader {
public:
    PngReader() = default;
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    // Reads everything before the pixels. Nothing else may be called unless this succeeded.
    ZVEResult open(MStream* stream);

    int fileWidth() const { return fileWidth_; }
    int fileHeight() const { return fileHeight_; }
    PngInfo describe() const;

    // Four bytes an entry, unless `table` is null. Returns the number of entries.
    int copyPalette(uint8_t* table) const;

    void putRedFirst() { redFirst_ = true; }

    // Both are at least 1. ZVE_ERR_INVALID once the first row has been asked for.
    ZVEResult scaleToFit(int width, int height);

    // The next row of the current pass, and its number.
    ZVEResult readRow(uint8_t* row, int& index);

    // The next bitmap.height rows, in all their passes. ZVE_ERR_REFUSED if they do not fit the bitmap's rows.
    ZVEResult readInto(const MBitmap& bitmap);

    // Whether the stream is large enough for the pixels that the image claims, or of unknown size.
    bool fitsItsStream() const;

    // Leaves the stream behind the image, if the image is sound.
    void skipToEnd();

private:
    static void* allocateForLibpng(png_struct* png, png_alloc_size_t size);

    template <class Step>
    ZVEResult guarded(Step step);

    bool isScaled() const { return scale_ != 1; }
    int rowsLeft() const;  // that the last pass has still to give; all of them before it
    int64_t bytesFor(int pixels) const { return (int64_t{pixels} * pixelDepth_ + 7) / 8; }

    // An interlaced image in bands: all of it is decoded at the first band, and each band is copied from there.
    ZVEResult readBand(const MBitmap& bitmap);
    ZVEResult decodeWhole();

    // Only called under guarded().
    void startRows();
    void startNextPass();
    void readFileRow(uint8_t* row);
    int nextRow(uint8_t* row);
    void sampleFileRow(uint8_t* row) const;

    png_struct* png_ = nullptr;
    png_info* info_ = nullptr;
    ZVEResult status_ = ZVE_OK;
    bool outOfMemory_ = false;

    int fileWidth_ = 0;
    int fileHeight_ = 0;
    int bitDepth_ = 0;
    int pixelDepth_ = 0;
    int passes_ = 1;
    bool redFirst_ = false;

    double scale_ = 1;
    int outWidth_ = 0;
    int outHeight_ = 0;
    Buffer<int> fileColumns_;  // when scaled: where each column comes from
    Buffer<uint8_t> fileRow_;  // when scaled: the row that is being sampled

    bool started_ = false;
    int pass_ = 0;
    int fileRowsRead_ = 0;  // in this pass
    int outRowsMade_ = 0;   // in this pass

    Buffer<uint8_t> wholeImage_;  // an interlaced image that is taken in bands, until its last band
    int bandRowsGiven_ = 0;
};

}  // namespace ozve
