/*
 * Fetches rows of chroma for a span and stores finished luma and chroma in the destination planes.
 * For each row the caller asks takesChromaFrom(), may thin its samples with pickChroma(), and ends
 * with write(), which chooses the store that suits the layout: packed groups of four bytes,
 * interleaved pairs or separate samples. A group is the block of pixels that shares a chroma
 * sample.
 */
#include "convert/portable/yuv_rows.h"

namespace ozve::convert {
namespace {

constexpr int kPackedPairBytes = 4;

void writeSamples(const Plane& plane, int firstColumn, int row, const uint8_t* samples, int count) {
    if (plane.step == 1) {
        std::memcpy(plane.sample(firstColumn, row), samples, size_t(count));
        return;
    }
    uint8_t* const start = plane.row(row);
    const Plane local = plane;  // which the stores cannot change
    for (int i = 0; i < count; ++i)
        *rebase(start, local.columnOffset(firstColumn + i)) = samples[i];
}

void interleave(uint8_t* __restrict pairs, const uint8_t* first, const uint8_t* second, int count) {
    for (int i = 0; i < count; ++i) {
        pairs[2 * i] = first[i];
        pairs[2 * i + 1] = second[i];
    }
}

}  // namespace

ChromaRow ChromaReader::row(int y) {
    if (isGrey_) {
        // One neutral row serves as both U and V, and the source is not read.
        std::memset(scratch_[0], kNeutralChroma, size_t(u_.count()));
        return {scratch_[0], scratch_[0]};
    }
    const int line = down_.pixel(y);
    return {u_.read(line, scratch_[0]), v_.read(line, scratch_[1])};
}

YuvWriter::YuvWriter(const Strip& strip, Span span, ChromaSite site)
    : planes_(strip.dst),
      span_(span),
      top_(strip.rect.top),
      bottom_(strip.rect.bottom),
      site_(site),
      rowsToGroups_(planes_[1].subY),
      firstGroup_(span.left / planes_[1].subX),
      chromaCount_(divideRoundingUp(span.right, planes_[1].subX) - firstGroup_) {}

bool YuvWriter::takesChromaFrom(int y) const {
    const int subY = planes_[1].subY;
    // The row that supplies the chroma of y's group, clamped to the strip so that a group cut by
    // its edge still gets exactly one. With subY 2, a bottom site and rows 0 to 4, row 4 aims at 5
    // and is itself taken.
    const int site = rowsToGroups_.divide(y) * subY + (site_.bottom ? subY - 1 : 0);
    return planes_[1].base && y == clampTo(site, top_, bottom_ - 1);
}

const uint8_t* YuvWriter::pickChroma(const uint8_t* samples, uint8_t* __restrict scratch) const {
    const int count = chromaCount_;
    if (planes_[1].subX == 1) return samples;
    if (isWholePairs()) {
        const int shift = site_.right ? 8 : 0;
        for (int i = 0; i < count; ++i)
            scratch[i] = uint8_t(loadUnaligned<uint16_t>(samples + 2 * i) >> shift);
    } else {
        // chromaColumn() is absolute, while samples begin at the span's left.
        for (int i = 0; i < count; ++i)
            scratch[i] = samples[chromaColumn(i) - span_.left];
    }
    return scratch;
}

void YuvWriter::write(int y, const uint8_t* luma, ChromaRow chroma) const {
    if (planes_[1].step == kPackedPairBytes && isWholePairs()) return writePackedPairs(y, luma, chroma);
    writeSamples(planes_[0], span_.left, y, luma, span_.width());
    if (chroma.u) writeChroma(y, chroma);
}

// Reads chroma without a null check, so each row must bring it. With subY 1 and a chroma base,
// takesChromaFrom() accepts each row of the strip.
void YuvWriter::writePackedPairs(int y, const uint8_t* luma, ChromaRow chroma) const {
    const std::array<uint8_t*, 4> first = {planes_[0].sample(span_.left, y), planes_[0].sample(span_.left + 1, y),
                                           planes_[1].sample(firstGroup_, y), planes_[2].sample(firstGroup_, y)};
    // The lowest of the four addresses starts the group, and distances from it become shifts in a
    // little-endian word. With U, Y, V, Y in memory, the shifts are 8 and 24 for luma, 0 for U and
    // 16 for V.
    uint8_t* __restrict groups = *std::ranges::min_element(first);
    const auto shiftOf = [&](int sample) { return 8 * int(first[sample] - groups); };
    const int leftShift = shiftOf(0), rightShift = shiftOf(1), uShift = shiftOf(2), vShift = shiftOf(3);
    const int count = chromaCount_;
    for (int i = 0; i < count; ++i) {
        const uint32_t lumas = loadUnaligned<uint16_t>(luma + 2 * i);
        storeUnaligned(groups + kPackedPairBytes * i, (lumas & 0xFF) << leftShift | (lumas >> 8) << rightShift |
                                                          uint32_t{chroma.u[i]} << uShift |
                                                          uint32_t{chroma.v[i]} << vShift);
    }
}

void YuvWriter::writeChroma(int y, ChromaRow chroma) const {
    const int row = rowsToGroups_.divide(y);
    uint8_t* const u = planes_[1].sample(firstGroup_, row);
    uint8_t* const v = planes_[2].sample(firstGroup_, row);
    // A step of 2 alone does not prove that U and V are interleaved: their addresses must also be
    // neighbours, and the lower one goes first.
    if (planes_[1].step == 2 && v == u + 1) return interleave(u, chroma.u, chroma.v, chromaCount_);
    if (planes_[1].step == 2 && u == v + 1) return interleave(v, chroma.v, chroma.u, chromaCount_);
    writeSamples(planes_[1], firstGroup_, row, chroma.u, chromaCount_);
    writeSamples(planes_[2], firstGroup_, row, chroma.v, chromaCount_);
}

}  // namespace ozve::convert
