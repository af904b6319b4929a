// The frame of the looks that take a GradedLookParams: a grade, mixed with the source by a strength.
#pragma once

#include <ozve/effects/layered.h>

#include "filters/looks/layered/layers.h"

namespace ozve::layered {

static_assert(sizeof(GradedLookParams) == 4);

// They can be created for formats that they do not process.
template <class Work>
constexpr Effect gradedRow(EffectId id, ZVEFilter* filter) {
    Effect row = lookRow<Work>(id, filter, kTakes<GradedLookParams>);
    row.accepts = kAllButPacked422;
    return row;
}

inline int strengthOf(const EffectCtx& ctx) { return clampTo(ctx.params<GradedLookParams>().strength, 0, 150); }

ZVEResult gradeByStrength(const Band& band, RunFunction grade);

// The curves in a strip of 256 entries: `red` is the red byte of its first entry, and so on.
ChannelTables curvesOf(const uint8_t* red, const uint8_t* green, const uint8_t* blue, int entrySize);

// From one strip of R, G, B, A entries.
inline ChannelTables curvesOfOneStrip(const uint8_t* strip) { return curvesOf(strip, strip + 1, strip + 2, 4); }

// From three such strips, one for each channel.
inline ChannelTables curvesOfThreeStrips(const uint8_t* strips) {
    return curvesOf(strips, strips + 1024 + 1, strips + 2048 + 2, 4);
}

// A texture as a function of two bytes: each channel is replaced by its own byte of the texel in its row, and in the
// column that the same channel of `columns` gives.
void lookUp(PixelRun& run, const Texture& table, const PixelRun& columns);

// A matrix in fixed point. Each row works on the channels that the rows before it have made.
struct SequentialMatrix {
    Rgb red, green, blue;
    int fractionBits;

    constexpr Rgb operator()(Rgb p) const {
        const auto row = [&](Rgb weights) {
            return clampByte((weights.r * p.r + weights.g * p.g + weights.b * p.b) >> fractionBits);
        };
        p.r = row(red);
        p.g = row(green);
        p.b = row(blue);
        return p;
    }
};

// The squared distance from the centre of the picture: kEdge at the middle of each edge, and beyond.
class Distance {
public:
    static constexpr int kEdge = 1024;

    explicit Distance(const EffectCtx& ctx) : across_(stepOver(ctx.srcWidth)), down_(stepOver(ctx.srcHeight)) {}

    // A pixel's share of a side, in 20 bits. A side of one pixel is all edge.
    static int stepOver(int side) { return (1 << 20) / std::max(side - 1, 1); }

    int at(int x, int y) const {
        const int u = (2 * across_ * x - (1 << 20)) >> 10;
        const int v = (2 * down_ * y - (1 << 20)) >> 10;
        return std::min((u * u + v * v) >> 10, kEdge);
    }

    // For lookUp: the distances of a run's pixels, from 0 to 255.
    PixelRun columnsFor(const PixelRun& run) const;

private:
    int across_, down_;
};

}  // namespace ozve::layered
