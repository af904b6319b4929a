#pragma once

#include "convert/portable/strip.h"

namespace ozve::convert {

// Where a run of destination samples lies in a source plane. It is worked out once and serves every row: sample i of a
// row is at line(...) + offset(i). A line is a source row, or a source column when the axes are exchanged.
class Taps {
public:
    // `pixelOf(i)` is the source pixel of sample i, along a line. The taps are kept in `scratch`.
    template <class PixelOf>
    Taps(Scratch& scratch, const Plane& plane, bool transposed, int count, PixelOf pixelOf)
        : plane_(plane),
          transposed_(transposed),
          count_(count),
          lineDivisor_(transposed ? plane.subX : plane.subY),
          pixels_(scratch.take<uint16_t>(count)),
          offsets_(scratch.take<ptrdiff_t>(count)) {
        for (int i = 0; i < count; ++i)
            pixels_[i] = uint16_t(pixelOf(i));
        locate();
    }

    int count() const { return count_; }
    bool isTransposed() const { return transposed_; }
    int pixel(int i) const { return pixels_[i]; }
    const ptrdiff_t* offsets() const { return offsets_; }

    // The bytes from each sample to the next if they are evenly spaced, and 0 if not.
    ptrdiff_t stride() const { return stride_; }

    // The shortest run of samples that has all those of the greatest pixel.
    Span furthest() const { return furthest_; }

    const uint8_t* line(int pixel) const {
        const int sample = lineDivisor_.divide(pixel);
        return transposed_ ? rebase(plane_.base, plane_.columnOffset(sample)) : plane_.row(sample);
    }

    // The one-byte samples of a line: in `scratch`, or in the plane itself if they are adjacent there.
    const uint8_t* read(int linePixel, uint8_t* scratch) const;

private:
    void locate();

    Plane plane_;
    bool transposed_;
    int count_;
    Divisor lineDivisor_;
    ptrdiff_t stride_ = 0;
    Span furthest_ = {0, 0};
    uint16_t* pixels_;
    ptrdiff_t* offsets_;
};

}  // namespace ozve::convert
