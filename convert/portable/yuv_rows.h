// Rows of chroma out of a YUV source, and rows of samples into a YUV destination.
#pragma once

#include "convert/portable/taps.h"

namespace ozve::convert {

struct ChromaRow {
    const uint8_t* u = nullptr;
    const uint8_t* v = nullptr;
};

// The source pixel whose chroma a destination pixel takes, along one axis.
struct ChromaAxis {
    Axis axis;
    bool isSharedByBlock;

    int pixel(int at) const { return axis.pixel(isSharedByBlock ? axis.blockStart(at) : at); }
};

struct ChromaMapping {
    ChromaAxis across, down;

    // See MPPBuildCtx::blocksShareChroma.
    ChromaMapping(const Strip& strip, bool blocksShare) {
        const Plane& chroma = strip.src[1];
        const bool sharesX = blocksShare && chroma.subX > 1;
        const bool sharesY = blocksShare && chroma.subY > 1;
        across = {strip.mapping.across, strip.mapping.transposed ? sharesY : sharesX};
        down = {strip.mapping.down, strip.mapping.transposed ? sharesX : sharesY};
    }
};

// Nearest chroma for some columns of the destination. A grey source gives neutral chroma.
class ChromaReader {
public:
    // `columnOf(i)` is the destination column of sample i.
    template <class ColumnOf>
    ChromaReader(const Strip& strip, const ChromaMapping& mapping, int count, ColumnOf columnOf)
        : down_(mapping.down),
          isGrey_(!strip.src[1].base),
          u_(strip.scratch, strip.src[1], strip.mapping.transposed, count,
             [&](int i) { return mapping.across.pixel(columnOf(i)); }),
          v_(strip.scratch, strip.src[2], strip.mapping.transposed, count, [&](int i) { return u_.pixel(i); }),
          scratch_{strip.scratch.take<uint8_t>(count), strip.scratch.take<uint8_t>(count)} {}

    // Whether two destination rows have the same chroma.
    bool isSame(int y, int otherY) const { return isGrey_ || u_.line(down_.pixel(y)) == u_.line(down_.pixel(otherY)); }

    ChromaRow row(int y);

private:
    ChromaAxis down_;
    bool isGrey_;
    Taps u_, v_;
    uint8_t* scratch_[2];
};

// Which pixel of a group gives the group its chroma: the one at the far or at the near end of each destination axis.
struct ChromaSite {
    bool right, bottom;

    static ChromaSite firstInSource(const Mapping& mapping) {
        return {mapping.across.isReversed(), mapping.down.isReversed()};
    }
    static ChromaSite lastInSource(const Mapping& mapping) {
        return {!mapping.across.isReversed(), !mapping.down.isReversed()};
    }
};

// Writes the rows of a span. A group that the strip covers only in part takes its chroma from that part.
class YuvWriter {
public:
    YuvWriter(const Strip& strip, Span span, ChromaSite site);

    int chromaCount() const { return chromaCount_; }

    // The destination column that gives chroma sample i.
    int chromaColumn(int i) const {
        const int subX = planes_[1].subX;
        return clampTo((firstGroup_ + i) * subX + (site_.right ? subX - 1 : 0), span_.left, span_.right - 1);
    }

    bool takesChromaFrom(int y) const;

    // Out of a sample for each pixel, those that are kept as chroma: in `scratch`, or where they are if it is all.
    const uint8_t* pickChroma(const uint8_t* samples, uint8_t* scratch) const;

    // `chroma` is null unless the row gives any.
    void write(int y, const uint8_t* luma, ChromaRow chroma) const;

private:
    bool isWholePairs() const { return planes_[1].subX == 2 && span_.width() == 2 * chromaCount_; }
    void writePackedPairs(int y, const uint8_t* luma, ChromaRow chroma) const;
    void writeChroma(int y, ChromaRow chroma) const;

    const Components& planes_;
    Span span_;
    int top_, bottom_;
    ChromaSite site_;
    Divisor rowsToGroups_;
    int firstGroup_, chromaCount_;
};

}  // namespace ozve::convert
