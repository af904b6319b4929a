/*
 * Works out where each sample of a run lies along a source line, then gathers a line's bytes
 * through those offsets. locate() runs once, in the constructor, and the stride it finds decides
 * how read() fetches each line later.
 */
#include "convert/portable/taps.h"

namespace ozve::convert {
namespace {

template <int kStride>
void readStrided(uint8_t* __restrict out, const uint8_t* __restrict first, int count) {
    for (int i = 0; i < count; ++i)
        out[i] = first[ptrdiff_t{i} * kStride];
}

void readScattered(uint8_t* __restrict out, const uint8_t* line, const ptrdiff_t* offsets, int count) {
#pragma GCC unroll 4
    for (int i = 0; i < count; ++i)
        out[i] = *rebase(line, offsets[i]);
}

}  // namespace

void Taps::locate() {
    const Divisor divisor(transposed_ ? plane_.subY : plane_.subX);
    for (int i = 0; i < count_; ++i) {
        const int sample = divisor.divide(pixels_[i]);
        offsets_[i] = transposed_ ? ptrdiff_t{sample} * plane_.pitch : plane_.columnOffset(sample);
        // A greater pixel restarts the run and an equal one extends it: pixels 3, 5, 5, 4 give
        // left 1 and right 3.
        if (pixels_[i] > pixels_[furthest_.left]) furthest_.left = i;
        if (pixels_[i] == pixels_[furthest_.left]) furthest_.right = i + 1;
    }

    stride_ = count_ > 1 ? offsets_[1] - offsets_[0] : 0;
    for (int i = 2; i < count_ && stride_ != 0; ++i) {
        if (offsets_[i] - offsets_[i - 1] != stride_) stride_ = 0;
    }
}

const uint8_t* Taps::read(int linePixel, uint8_t* scratch) const {
    const uint8_t* start = line(linePixel);
    const uint8_t* first = rebase(start, offsets_[0]);
    switch (stride_) {
    // Adjacent samples need no copy, so the result points into the plane and scratch stays unset.
    case 1: return first;
    case -1: readStrided<-1>(scratch, first, count_); break;
    case 2: readStrided<2>(scratch, first, count_); break;
    case 4: readStrided<4>(scratch, first, count_); break;
    default: readScattered(scratch, start, offsets_, count_);
    }
    return scratch;
}

}  // namespace ozve::convert
