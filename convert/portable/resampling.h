// Rows of source samples at the positions of a span's pixels.
//
// A Reader has a type Sample, one or more bytes that are interpolated each on its own, and a function
// `const Sample* read(const Taps&, int linePixel, Sample* scratch) const`.
#pragma once

#include <utility>

#include "convert/portable/taps.h"

namespace ozve::convert {

struct ByteReader {
    using Sample = uint8_t;

    const Sample* read(const Taps& taps, int linePixel, Sample* scratch) const { return taps.read(linePixel, scratch); }
};

template <class Reader>
class NearestRows {
public:
    using Sample = typename Reader::Sample;

    NearestRows(const Strip& strip, Span span, const Reader& reader)
        : reader_(reader),
          down_(strip.mapping.down),
          taps_(strip.scratch, strip.src[0], strip.mapping.transposed, span.width(),
                [&](int i) { return strip.mapping.across.pixel(span.left + i); }),
          scratch_(strip.scratch.take<Sample>(span.width())) {}

    const Taps& taps() const { return taps_; }

    const Sample* row(int y) {
        const int line = down_.pixel(y);
        if (line != std::exchange(line_, line)) samples_ = reader_.read(taps_, line, scratch_);
        return samples_;
    }

private:
    const Reader& reader_;
    Axis down_;
    Taps taps_;
    int line_ = -1;
    const Sample* samples_ = nullptr;
    Sample* scratch_;
};

// A position between two pixels. left + ((right - left) * fraction >> 16) is the same number as
// near + ((near - far) * weight >> 16), whose weight fits a signed 16-bit lane. On a pixel, `far` is that pixel too, so
// nothing past an edge is read.
struct Between {
    int near, far;
    int16_t weight;

    explicit Between(int position) {
        const int left = position >> 16;
        const int fraction = position & 0xFFFF;
        const bool isNearerLeft = fraction < kUnitStep / 2;
        near = isNearerLeft ? left : left + 1;
        far = isNearerLeft && fraction != 0 ? left + 1 : left;
        weight = int16_t(isNearerLeft ? -fraction : fraction - kUnitStep);
    }
};

void blendBytes(void* out, const void* near, const void* far, const int16_t* weights, int count);
void blendBytes(void* out, const void* near, const void* far, int16_t weight, int count);

// Interpolates along the source's x axis first, and then along its y axis, rounding down each time.
template <class Reader>
class BilinearRows {
public:
    using Sample = typename Reader::Sample;

    BilinearRows(const Strip& strip, Span span, const Reader& reader)
        : reader_(reader),
          down_(strip.mapping.down),
          bytes_(span.width() * int{sizeof(Sample)}),
          near_(tapsFor(strip, span, &Between::near)),
          far_(tapsFor(strip, span, &Between::far)),
          weights_(strip.scratch.take<int16_t>(bytes_)),
          held_{strip.scratch.take<Sample>(span.width()), strip.scratch.take<Sample>(span.width())},
          scratch_{strip.scratch.take<Sample>(span.width()), strip.scratch.take<Sample>(span.width())} {
        for (int i = 0; i < span.width(); ++i) {
            const Between column(strip.mapping.across.position(span.left + i));
            std::fill_n(&weights_[i * sizeof(Sample)], sizeof(Sample), column.weight);
        }
    }

    const Sample* row(int y) {
        const Between lines(down_.position(y));
        if (near_.isTransposed()) {
            blendLines(held_[0], near_, lines);
            blendLines(held_[1], far_, lines);
            blendBytes(scratch_[0], held_[0], held_[1], weights_, bytes_);
        } else {
            const Sample* near = blendedLine(lines.near);
            const Sample* far = blendedLine(lines.far);
            blendBytes(scratch_[0], near, far, lines.weight, bytes_);
        }
        return scratch_[0];
    }

private:
    static Taps tapsFor(const Strip& strip, Span span, int Between::*side) {
        return Taps(strip.scratch, strip.src[0], strip.mapping.transposed, span.width(),
                    [&](int i) { return Between(strip.mapping.across.position(span.left + i)).*side; });
    }

    void blendLines(Sample* out, const Taps& taps, const Between& lines) {
        blendBytes(out, reader_.read(taps, lines.near, scratch_[0]), reader_.read(taps, lines.far, scratch_[1]),
                   lines.weight, bytes_);
    }

    // The latest even and the latest odd line are kept, since the next row is likely to want one or both again.
    const Sample* blendedLine(int line) {
        const int slot = line & 1;
        if (line != std::exchange(heldLine_[slot], line)) {
            blendBytes(held_[slot], reader_.read(near_, line, scratch_[0]), reader_.read(far_, line, scratch_[1]),
                       weights_, bytes_);
        }
        return held_[slot];
    }

    const Reader& reader_;
    Axis down_;
    int bytes_;
    Taps near_, far_;
    int heldLine_[2] = {-1, -1};
    int16_t* weights_;  // for each byte
    Sample* held_[2];
    Sample* scratch_[2];
};

// Calls `body` with the rows of a span, of whichever kind is asked for.
template <class Reader, class Body>
void withRows(const Strip& strip, Span span, const Reader& reader, bool bilinear, Body body) {
    if (bilinear) {
        BilinearRows rows(strip, span, reader);
        body(rows);
    } else {
        NearestRows rows(strip, span, reader);
        body(rows);
    }
}

}  // namespace ozve::convert
