/*
 * Gathers RGB source pixels into rows of 32-bit words or of separate channels, and stores such
 * rows in a destination plane. RgbReader loads by the pixel's bit count or through the palette,
 * repacks when wordLayoutOf chose another layout than the stored one, and splits channels from
 * those words. RgbWriter goes the other way: it packs channels, repacks if need be and cuts words
 * to the pixel's size. Three-byte pixels can skip the words in both directions.
 */
#include "convert/portable/rgb_rows.h"

namespace ozve::convert {
namespace {

template <class Word>
void readScattered(uint32_t* __restrict out, const uint8_t* line, const ptrdiff_t* offsets, int begin, int end) {
#pragma GCC unroll 4
    for (int i = begin; i < end; ++i)
        out[i] = loadUnaligned<Word>(rebase(line, offsets[i]));
}

template <class Word>
void readWords(uint32_t* __restrict out, const uint8_t* line, const Taps& taps) {
    const int count = taps.count();
    // With a stride of one word the pixels lie side by side, so the first offset alone places them
    // all; any other stride looks up each offset.
    if (taps.stride() != sizeof(Word)) return readScattered<Word>(out, line, taps.offsets(), 0, count);
    const uint8_t* first = rebase(line, taps.offsets()[0]);
    for (int i = 0; i < count; ++i)
        out[i] = loadUnaligned<Word>(first + i * sizeof(Word));
}

// A pixel that has another of the taps to its right is read with the byte after it, which lands outside its channels.
void readTriples(uint32_t* __restrict out, const uint8_t* line, const Taps& taps) {
    const ptrdiff_t* offsets = taps.offsets();
    // Transposed taps run down a column, so none has a neighbour to its right and all are read
    // exactly; otherwise only the furthest ones are, where a four-byte load could pass the end of
    // the row.
    const Span exact = taps.isTransposed() ? Span{0, taps.count()} : taps.furthest();
    readScattered<uint32_t>(out, line, offsets, 0, exact.left);
#pragma GCC unroll 4
    for (int i = exact.left; i < exact.right; ++i) {
        const uint8_t* pixel = rebase(line, offsets[i]);
        out[i] = loadUnaligned<uint16_t>(pixel) | uint32_t{pixel[2]} << 16;
    }
    readScattered<uint32_t>(out, line, offsets, exact.right, taps.count());
}

void writePixels(uint8_t* __restrict out, const uint32_t* __restrict words, int count, int bytes) {
    if (bytes == 4) {
        std::memcpy(out, words, size_t(count) * 4);
    } else if (bytes == 2) {
        for (int i = 0; i < count; ++i)
            storeUnaligned(out + 2 * i, uint16_t(words[i]));
    } else {
        // In little-endian memory the low three bytes of a word come first; the fourth is left
        // out, so the output takes exactly 3 * count bytes.
        const uint8_t* from = reinterpret_cast<const uint8_t*>(words);
        for (int i = 0; i < count; ++i) {
            for (int byte = 0; byte < 3; ++byte)
                out[3 * i + byte] = from[4 * i + byte];
        }
    }
}

void shiftOut(uint8_t* __restrict out, const uint32_t* words, int count, int shift) {
    for (int i = 0; i < count; ++i)
        out[i] = uint8_t(words[i] >> shift);
}

void packWords(uint32_t* __restrict out, const uint8_t* red, const uint8_t* green, const uint8_t* blue, int count) {
    for (int i = 0; i < count; ++i)
        out[i] = rgbWord(red[i], green[i], blue[i]);
}

// read() repacks in place, so `out` and `words` may be the same row and carry no __restrict.
void repack(uint32_t* out, const uint32_t* words, int count, const Repacking repacking) {
    for (int i = 0; i < count; ++i)
        out[i] = repacking(words[i]);
}

void deinterleave(uint8_t* __restrict first, uint8_t* __restrict second, uint8_t* __restrict third,
                  const uint8_t* __restrict pixels, int count) {
    for (int i = 0; i < count; ++i) {
        first[i] = pixels[3 * i];
        second[i] = pixels[3 * i + 1];
        third[i] = pixels[3 * i + 2];
    }
}

void interleave(uint8_t* __restrict pixels, const uint8_t* first, const uint8_t* second, const uint8_t* third,
                int count) {
    for (int i = 0; i < count; ++i) {
        pixels[3 * i] = first[i];
        pixels[3 * i + 1] = second[i];
        pixels[3 * i + 2] = third[i];
    }
}

bool isThreeBytes(const RgbLayout& layout) { return layout == kRgb24Layout || layout == kBgr24Layout; }

// Of three bytes: which channel comes first.
int firstChannelOf(const RgbLayout& layout) { return layout == kRgb24Layout ? RgbLayout::kRed : RgbLayout::kBlue; }

// Channels that are not whole bytes are widened, so that split() can take eight bits from each; a
// pixel that is copied whole keeps its stored layout.
RgbLayout wordLayoutOf(const MPPBuildCtx& ctx) {
    const RgbLayout& stored = ctx.srcDesc.rgb;
    if (stored.hasByteChannels() || ctx.copiesWholePixels()) return stored;
    return stored.field[RgbLayout::kFourth].size != 0 ? kRgbx32Layout : kRgb24Layout;
}

}  // namespace

Repacking::Repacking(const RgbLayout& from, const RgbLayout& to, uint32_t alpha) {
    for (int i = 0; i < RgbLayout::kFields; ++i) {
        const BitField& before = from.field[i];
        const BitField& after = to.field[i];
        // The top bits survive: from 8 bits at position 16 to 5 bits at position 11, `kept` is 5,
        // the source shift 19, the mask 31 and the target shift 11.
        if (const int kept = std::min({before.size, after.size, 8}); kept > 0) {
            moves_[i] = {uint32_t(before.position + before.size - kept), (1u << kept) - 1,
                         uint32_t(after.position + after.size - kept)};
        } else if (after.size != 0) {
            // Only a field that the source lacks gets here. `alpha` is not cut to size: 255 for
            // one bit at position 15 also sets bits 16 to 22, which a two-byte store drops.
            fill_ = alpha << after.position;
        }
    }
}

RgbReader::RgbReader(const MPPBuildCtx& ctx, Scratch& scratch)
    : ctx_(ctx), scratch_(scratch), layout_(wordLayoutOf(ctx)), widening_(ctx.srcDesc.rgb, layout_, 0) {}

const uint32_t* RgbReader::read(const Taps& taps, int linePixel, Sample* out) const {
    switch (ctx_.conv.src.bits) {
    case 16: readWords<uint16_t>(out, taps.line(linePixel), taps); break;
    case 24: readTriples(out, taps.line(linePixel), taps); break;
    case 32: readWords<uint32_t>(out, taps.line(linePixel), taps); break;
    default: readIndexed(taps, linePixel, out);
    }
    if (layout_ != ctx_.srcDesc.rgb) repack(out, out, taps.count(), widening_);
    return out;
}

void RgbReader::readIndexed(const Taps& taps, int linePixel, Sample* out) const {
    const int bits = ctx_.srcDesc.indexBits;
    const Scratch::Mark mark(scratch_);
    const uint8_t* bytes = taps.read(linePixel, scratch_.take<uint8_t>(taps.count()));
    for (int i = 0; i < taps.count(); ++i) {
        // In a transposed span the line is a source column, so x is the same for all the taps.
        const int x = taps.isTransposed() ? linePixel : taps.pixel(i);
        // The leftmost pixel sits in the highest bits: with 4 bits, x = 3 gives 8 - 4 - 12 % 8 =
        // 0, the low half of its byte.
        const int shift = 8 - bits - x * bits % 8;
        out[i] = ctx_.palette[bytes[i] >> shift & ((1 << bits) - 1)];
    }
}

void RgbReader::split(const ChannelRows& out, const Sample* words, int count) const {
    for (int channel = 0; channel < 3; ++channel)
        shiftOut(out.channel[channel], words, count, layout_.field[channel].position);
}

void RgbReader::readChannels(const ChannelRows& out, const Taps& taps, int linePixel) const {
    if (taps.stride() == 3 && ctx_.conv.src.bits == 24 && isThreeBytes(ctx_.srcDesc.rgb)) {
        const int first = firstChannelOf(layout_);
        // Green is the middle byte either way. With blue first, `first` is 2 and 2 - first is 0,
        // so the third byte goes to the red row.
        deinterleave(out.channel[first], out.channel[1], out.channel[2 - first],
                     rebase(taps.line(linePixel), taps.offsets()[0]), taps.count());
        return;
    }
    const Scratch::Mark mark(scratch_);
    split(out, read(taps, linePixel, scratch_.take<uint32_t>(taps.count())), taps.count());
}

RgbWriter::RgbWriter(const MPPBuildCtx& ctx, Scratch& scratch, const Plane& plane, const RgbLayout& wordLayout)
    : scratch_(scratch),
      plane_(plane),
      layout_(ctx.dstDesc.rgb),
      repacks_(wordLayout != layout_),
      repacking_(wordLayout, layout_, ctx.conv.alpha) {}

void RgbWriter::write(Span span, int y, const uint32_t* words) const {
    if (!repacks_) return writePixels(plane_.sample(span.left, y), words, span.width(), plane_.step);
    const Scratch::Mark mark(scratch_);
    uint32_t* repacked = scratch_.take<uint32_t>(span.width());
    repack(repacked, words, span.width(), repacking_);
    writePixels(plane_.sample(span.left, y), repacked, span.width(), plane_.step);
}

void RgbWriter::write(Span span, int y, const ChannelRows& channels) const {
    const auto& level = channels.channel;
    const int count = span.width();
    if (isThreeBytes(layout_)) {
        const int first = firstChannelOf(layout_);
        interleave(plane_.sample(span.left, y), level[first], level[1], level[2 - first], count);
        return;
    }
    const Scratch::Mark mark(scratch_);
    uint32_t* words = scratch_.take<uint32_t>(count);
    // The layout rgbWord builds has to be the constructor's `wordLayout`, from which the other
    // write() repacks. That call may take a second row while this one is held, so the scratch
    // needs room for both.
    packWords(words, level[0], level[1], level[2], count);
    write(span, y, words);
}

}  // namespace ozve::convert
