/*
 * Moves lumas between the image and runs, and keeps a few padded rows of them in a ring, so that
 * neighbourhoods can be read past the edges without tests. An effect calls prepare once for the
 * sizes, start for each band, and then row.
 */
#include "effects/kernels/spatial/luma_rows.h"

namespace ozve::spatial {

void readLumaPlane(const Band& band, PixelRun& run) {
    std::copy_n(band.srcRow(run.y) + run.x, run.count, run.channel[0]);
}

void writeLumaPlane(const Band& band, const PixelRun& run) {
    // Narrows to bytes without clamping, so callers must keep the channel within 0 to 255.
    std::copy_n(run.channel[0], run.count, band.dstRow(run.y) + run.x);
}

void forEachLumaRun(const Band& band, RunFunction paint) {
    forEachRunOf(band.rect, [&](PixelRun& run) {
        readLumaPlane(band, run);
        paint(run);
        writeLumaPlane(band, run);
    });
}

void exchangeUnlessBgr24(const EffectCtx& ctx, PixelRun& run) {
    if (!ctx.is(kBgr24)) std::swap_ranges(run.channel[0], run.channel[0] + run.count, run.channel[2]);
}

void writeGrey(const Band& band, PixelRun& run) {
    if (!band.ctx.is(kAnyRgb)) return writeLumaPlane(band, run);
    run.apply([](Rgb pixel) { return grey(pixel.r); });
    writeRun(band, run);
}

ZVEResult LumaRows::prepare(const EffectCtx& ctx, int rows, int reach) {
    rows_ = rows;
    reach_ = reach;
    stride_ = ctx.srcWidth + 2 * reach;
    return samples_.allocate(stride_, rows);
}

void LumaRows::start(const Band& band, const MRect& edges, LumaReader read) {
    // Only the address is kept, so the band must outlive the calls to row that follow.
    band_ = &band;
    read_ = read;
    firstColumn_ = std::max(band.rect.left - reach_, edges.left);
    endColumn_ = std::min(band.rect.right + reach_, edges.right);
    rowInSlot_.fill(-1);
}

void LumaRows::fill(uint8_t* luma, int y) const {
    forEachRunOf({firstColumn_, y, endColumn_, y + 1}, [&](PixelRun& run) {
        read_(*band_, run);
        std::copy_n(run.channel[0], run.count, luma + run.x);
    });
    std::fill_n(luma + firstColumn_ - reach_, reach_, luma[firstColumn_]);
    std::fill_n(luma + endColumn_, reach_, luma[endColumn_ - 1]);
}

const uint8_t* LumaRows::row(int y) {
    y = clampTo(y, 0, band_->ctx.srcHeight - 1);
    // With three slots, rows 4, 5 and 6 lie in slots 1, 2 and 0, and row 7 then overwrites row 4.
    // A pointer holds only until then.
    const int slot = y % rows_;
    uint8_t* luma = samples_.data() + slot * stride_ + reach_;
    if (rowInSlot_[slot] != y) fill(luma, y);
    rowInSlot_[slot] = y;
    return luma;
}

}  // namespace ozve::spatial
