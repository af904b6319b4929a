// Brightness alone: runs whose first channel is a luma, and a cache of whole rows of it.
#pragma once

#include "effects/kernels/spatial/loops.h"

namespace ozve::spatial {

// Fills the first channel of a run that lies inside the image's columns.
using LumaReader = void (*)(const Band&, PixelRun&);

// These three are for planar and semi-planar YUV and for grey. They touch plane 0 and the run's first channel only.
void readLumaPlane(const Band& band, PixelRun& run);
void writeLumaPlane(const Band& band, const PixelRun& run);
void forEachLumaRun(const Band& band, RunFunction paint);

// Some effects weigh the channels by their places in memory, whatever the format says. For them, this exchanges red
// and blue in every format but BGR24.
void exchangeUnlessBgr24(const EffectCtx& ctx, PixelRun& run);

template <int (*kLuma)(Rgb)>
void reduceToLuma(PixelRun& run) {
    for (int i = 0, count = run.count; i < count; ++i) {
        run.channel[0][i] = int16_t(kLuma(run.at(i)));
    }
}

// A luma of RGB, or the image's own.
template <int (*kLuma)(Rgb)>
void readLuma(const Band& band, PixelRun& run) {
    if (!band.ctx.is(kAnyRgb)) return readLumaPlane(band, run);
    readRun(band.ctx, band.src, run);
    reduceToLuma<kLuma>(run);
}

// The same after exchangeUnlessBgr24.
template <int (*kLuma)(Rgb)>
void readLumaAsBgr(const Band& band, PixelRun& run) {
    if (!band.ctx.is(kAnyRgb)) return readLumaPlane(band, run);
    readRun(band.ctx, band.src, run);
    exchangeUnlessBgr24(band.ctx, run);
    reduceToLuma<kLuma>(run);
}

// Writes the first channel as a grey picture: to all of R, G and B, or to the luma plane.
void writeGrey(const Band& band, PixelRun& run);

// The luma of the rows around the one being written. Each row is read once a call.
class LumaRows {
public:
    static constexpr int kMaxRows = 50;

    // For up to `rows` consecutive rows at once, and `reach` columns to either side of a call's rectangle.
    ZVEResult prepare(const EffectCtx& ctx, int rows, int reach);

    // Begins a call. The columns beyond those of `edges`, the image or the band's rectangle, repeat its edge columns.
    void start(const Band& band, const MRect& edges, LumaReader read);

    // Indexed by the column of the image. Rows beyond the image repeat its edge rows.
    const uint8_t* row(int y);

private:
    void fill(uint8_t* luma, int y) const;

    Buffer<uint8_t> samples_;
    int rows_ = 0, reach_ = 0, stride_ = 0;

    // Of the call in progress.
    const Band* band_ = nullptr;
    LumaReader read_ = nullptr;
    int firstColumn_ = 0, endColumn_ = 0;
    std::array<int, kMaxRows> rowInSlot_{};
};

// The lumas one step away from a pixel of row y.
class LumaNeighbours {
public:
    LumaNeighbours(LumaRows& rows, int y) : rows_{rows.row(y - 1), rows.row(y), rows.row(y + 1)} {}

    // A function of (across, down), each -1 to 1.
    auto around(int x) const {
        return [this, x](int across, int down) -> int { return rows_[1 + down][x + across]; };
    }

private:
    const uint8_t* rows_[3];
};

}  // namespace ozve::spatial
