// A separable blur by whole-number weights: along the rows, then down the columns, each mean dropping its fraction.
// Only the rows that the kernel spans are held, so one blur can feed another.
//
//   const auto read = [&](PixelRun& run) { readRun(band.ctx, band.src, run); ... };
//   BlurredRows rows(kernel, read);
//   ZVE_TRY(rows.start(band.rect, band.ctx.bounds()));
//   forEachRunOf(band.rect, [&](PixelRun& run) {
//       run = rows.blurredUnder(run);
//       writeRun(band, run);
//   });
#pragma once

#include "filters/toolkit/frames.h"

namespace ozve {

class BlurKernel {
public:
    static constexpr int kMaxReach = 500;

    // The lines of bytes that are weighed together, down the columns; the middle one is at the kernel's reach.
    using Taps = std::array<const uint8_t*, 2 * kMaxReach + 1>;

    // See gaussianRow. The weights must sum to between 1 and 2^23.
    void buildGaussian(int reach, double spread, double scale);

    int reach() const { return reach_; }

    // `count` is at most a run's capacity.
    void weigh(const Taps& taps, int count, uint8_t* means) const;

    // The same along a row, whose taps are its bytes from `first`: no array of them is on the stack.
    void weighAlong(const uint8_t* first, int count, uint8_t* means) const;

private:
    // Up to here the shortfall is less than a level.
    static constexpr int kMaxNarrowReach = 126;

    // The most 256ths of a level that an estimate lacks: each share and each product drops less than one.
    int shortfall() const { return 2 * (reach_ + 1); }

    // `lineAt(tap)` gives the line of a tap.
    template <class LineAt>
    void weighEither(LineAt lineAt, int count, uint8_t* means) const;
    template <class LineAt>
    void weighIn32Bits(LineAt lineAt, int count, uint8_t* means) const;
    template <class LineAt>
    void weighIn16Bits(LineAt lineAt, int count, uint8_t* means) const;

    std::array<int, 2 * kMaxReach + 1> weights_{};
    int reach_ = 0, total_ = 1;

    // A tap and its opposite, with each value repeated to fill a vector.
    struct NarrowTap {
        std::array<uint16_t, 8> weight;  // its lower 16 bits
        std::array<uint16_t, 8> share;   // of the two together in the total, in 65536ths
    };

    bool isNarrow_ = false;  // 16 bits will do
    std::array<NarrowTap, kMaxNarrowReach + 1> narrowTaps_{};
};

class BlurredRows {
public:
    // Whether sharpUnder() will be asked for. Without it, only the rows of the blur are kept.
    enum Keep { kBlurOnly, kSharpToo };

    // `read` fills the runs of the picture that is to be blurred. It is given each pixel once, in the frames' order,
    // and must outlive this object; in a picture no taller than the kernel, sharpUnder() has it read its run again.
    // With one channel, the first of a run stands for all three.
    BlurredRows(const BlurKernel& kernel, RunFunction read, int channels = 3, Keep keep = kSharpToo)
        : kernel_(kernel), read_(read), channels_(channels), keep_(keep) {}

    // Prepares to blur `rect`, in a picture whose edges are `bounds`. Beyond them the edge is repeated.
    ZVEResult start(const MRect& rect, const MRect& bounds);

    // What is read: the rectangle and the kernel's reach around it, inside the bounds.
    const MRect& source() const { return source_; }

    // The pixels at a run's place, after and before the blur. Rows must be asked for from top to bottom.
    PixelRun blurredUnder(const PixelRun& run);
    PixelRun sharpUnder(const PixelRun& run);

private:
    // The last few rows of a picture, a channel to a line.
    class Ring {
    public:
        ZVEResult allocate(int left, int width, int rows, int channels);
        uint8_t* at(int x, int y, int channel) {
            return &bytes_[(y % rows_ * channels_ + channel) * width_ + x - left_];
        }

    private:
        Buffer<uint8_t> bytes_;
        int left_ = 0, width_ = 0, rows_ = 0, channels_ = 0;
    };

    void readRowsAround(int y);
    PixelRun blurDown(const PixelRun& run);
    void readRow(int y);
    void blurAlongRow(int y, int channel, const uint8_t* row);

    // Where row y is read to, from the source's first column: the rectangle's rows are kept for sharpUnder().
    uint8_t* rowFor(int y, int channel) {
        if (isShort_) return blurredAcross_.at(source_.left, y, channel);
        const bool isKept = keep_ == kSharpToo && rect_.top <= y && y < rect_.bottom;
        return isKept ? sharp_.at(source_.left, y, channel) : &line_[channel * widthOf(source_)];
    }

    const BlurKernel& kernel_;
    RunFunction read_;
    int channels_;
    Keep keep_;
    MRect rect_{}, source_{};
    int nextRow_ = 0;
    // The blurred rows hold the whole picture, as wide as the rectangle: each row is blurred in place and nothing else
    // is kept.
    bool isShort_ = false;
    Buffer<uint8_t> line_;  // a row that is not kept
    Ring sharp_, blurredAcross_;
};

}  // namespace ozve
