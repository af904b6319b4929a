// A piece of work for the portable loops, seen from the destination: rows are always written top down and left to
// right, and every turn or mirror is only a matter of where the source is read. All coordinates are absolute.
#pragma once

#include <algorithm>
#include <cstddef>

#include "convert/build_context.h"
#include "convert/portable/scratch.h"
#include "platform/arithmetic.h"

namespace ozve::convert {

// One component of an image, or its RGB pixels.
struct Plane {
    uint8_t* base = nullptr;
    int pitch = 0;
    int step = 1;
    int subX = 1;  // pixels to a sample
    int subY = 1;
    int evenNudge = 0;  // bytes by which samples in even and in odd columns lie off the regular step
    int oddNudge = 0;

    uint8_t* row(int sampleRow) const { return rebase(base, int64_t{sampleRow} * pitch); }
    int columnOffset(int sampleColumn) const { return sampleColumn * step + (sampleColumn & 1 ? oddNudge : evenNudge); }
    uint8_t* sample(int sampleColumn, int sampleRow) const {
        return rebase(row(sampleRow), columnOffset(sampleColumn));
    }
};

// Y, U and V; or RGB pixels and nothing more. A side without chroma has no base for it.
using Components = std::array<Plane, 3>;

Components componentsOf(const MPPFormatDesc& desc, const MPPPlaneInfo& info);

// Where the pixels along one axis of the destination lie on the source axis that it maps onto.
struct Axis {
    int64_t origin = 0;  // the 16.16 position of pixel 0
    int step = 0;        // negative when the source is walked backwards
    int64_t lowest = INT32_MIN;
    int64_t highest = INT32_MAX;

    bool isReversed() const { return step < 0; }
    int position(int at) const { return int(std::clamp(origin + int64_t{at} * step, lowest, highest)); }
    int pixel(int at) const { return position(at) >> 16; }

    // Of the two pixels of the block that `at` is in, the first in source order.
    int blockStart(int at) const { return isReversed() ? at | 1 : at & ~1; }
};

struct Mapping {
    Axis across, down;
    bool transposed = false;  // `across` runs along the source's y axis, and `down` along its x axis

    // Bilinear positions are those of pixel centres, and stop at the edges of conv.srcRect.
    static Mapping of(const MPPConverter& conv, uint32_t geometry, bool bilinear);
};

// The loops work through a strip in columns of limited width, so that their rows fit in the cache and in their
// scratch. A column takes in the whole of a camera's 1920-pixel row, so that each row is read and written in one run.
// In columns of 512 the pieces of a row were read a page apart, the loads that first touched them waited on memory, and
// conversions took a sixth to a third longer. The rows are in a Scratch, not on the stack: those of a column of 2048
// would take 148 KB of a 64-bit host's stack.
inline constexpr int kMaxSpan = 2048;

struct Span {
    int left, right;

    int width() const { return right - left; }
};

struct Strip {
    MRect rect;
    Mapping mapping;
    Components src, dst;
    Scratch& scratch;

    // The widest span of a strip, if its scratch holds it.
    static int longestSpan(bool transposed) {
        constexpr int kTransposedSpan = 128;  // every pixel of such a span comes from another cache line
        return transposed ? kTransposedSpan : kMaxSpan;
    }

    // Spans never cut through a chroma sample. Each one's rows are given back after it.
    template <class Body>
    void forEachSpan(Body body) const {
        const int longest = std::min(longestSpan(mapping.transposed), scratch.longestSpan());
        for (int left = rect.left; left < rect.right;) {
            const int right = std::min(rect.right, (left + longest) / dst[1].subX * dst[1].subX);
            const Scratch::Mark mark(scratch);
            body(Span{left, right});
            left = right;
        }
    }
};

}  // namespace ozve::convert
