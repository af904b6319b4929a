// Rows of RGB pixels, as words or as separate channels, and how they get in and out of memory.
#pragma once

#include "convert/portable/taps.h"

namespace ozve::convert {

struct ChannelRows {
    uint8_t* channel[3];  // red, green, blue

    ChannelRows(Scratch& scratch, int count)
        : channel{scratch.take<uint8_t>(count), scratch.take<uint8_t>(count), scratch.take<uint8_t>(count)} {}
};

// Moves the fields of a pixel word from one layout to another, through at most their top 8 bits.
class Repacking {
public:
    // `alpha` fills a fourth byte that only the new layout has.
    Repacking(const RgbLayout& from, const RgbLayout& to, uint32_t alpha);

    uint32_t operator()(uint32_t word) const {
        uint32_t packed = fill_;
        for (const Move& move : moves_)
            packed |= (word >> move.from & move.mask) << move.to;
        return packed;
    }

private:
    struct Move {
        uint32_t from, mask, to;
    };
    std::array<Move, RgbLayout::kFields> moves_{};
    uint32_t fill_ = 0;
};

// A word of kRgb24Layout.
constexpr uint32_t rgbWord(uint32_t red, uint32_t green, uint32_t blue) { return red | green << 8 | blue << 16; }

// Reads RGB and indexed pixels as words of layout(): one with a byte to a channel, unless pixels are only copied.
class RgbReader {
public:
    using Sample = uint32_t;

    // Rows that the reader needs for a moment are taken from `scratch`.
    RgbReader(const MPPBuildCtx& ctx, Scratch& scratch);

    const RgbLayout& layout() const { return layout_; }
    const Sample* read(const Taps& taps, int linePixel, Sample* out) const;

    void split(const ChannelRows& out, const Sample* words, int count) const;

    // read() and split() in one, which is much quicker for adjacent 24-bit pixels.
    void readChannels(const ChannelRows& out, const Taps& taps, int linePixel) const;

private:
    void readIndexed(const Taps& taps, int linePixel, Sample* out) const;

    const MPPBuildCtx& ctx_;
    Scratch& scratch_;
    RgbLayout layout_;
    Repacking widening_;
};

class RgbWriter {
public:
    // Words come in `wordLayout`. Channels come with kRgb24Layout.
    RgbWriter(const MPPBuildCtx& ctx, Scratch& scratch, const Plane& plane, const RgbLayout& wordLayout);

    void write(Span span, int y, const uint32_t* words) const;
    void write(Span span, int y, const ChannelRows& channels) const;

private:
    Scratch& scratch_;
    Plane plane_;
    RgbLayout layout_;
    bool repacks_;
    Repacking repacking_;
};

}  // namespace ozve::convert
