// The sum of the square window around each pixel, at a cost that does not depend on the window's size: the sums of
// the columns slide down the band, and the window slides along them. Outside the image its edge is repeated.
//
//   ZVE_TRY(boxes.prepare(ctx, radius));        at set-up, with the BoxSums in the work struct
//
//   boxes.start(band);                          for each call
//   forEachRun(band, [&](PixelRun& run) {
//       const RunSums sums = boxes.under(run);
//       run.apply([&](Rgb pixel, int x) { return ... sums[x] ...; });
//   });
#pragma once

#include "filters/toolkit/frames.h"

namespace ozve {

// The window sums of a run's pixels. Only the channels that were asked for are set.
template <class Sum>
struct RunSumsOf {
    int left;
    alignas(std::max_align_t) Sum channel[3][PixelRun::kCapacity];

    // By the column of the image.
    Rgb operator[](int x) const { return {channel[0][x - left], channel[1][x - left], channel[2][x - left]}; }
    Sum first(int x) const { return channel[0][x - left]; }
};

using RunSums = RunSumsOf<int>;
using WideRunSums = RunSumsOf<int64_t>;

class BoxSums {
public:
    // The largest radius at which a window of bytes sums to an int. Beyond it, use wideUnder.
    static constexpr int kMaxIntRadius = 1450;

    // For windows of side 2 radius + 1 over the first `channels` of a run. The radius is 0 to 2^20.
    ZVEResult prepare(const EffectCtx& ctx, int radius, int channels = 3);

    int radius() const { return radius_; }
    int side() const { return 2 * radius_ + 1; }

    // Begins a call. Its source is read within the radius of its rectangle, and must not change meanwhile.
    void start(const Band& band);

    // Of the source's own samples (see readRun). Runs may come in any order, but that of the frames is the quick one.
    RunSums under(const PixelRun& run);
    WideRunSums wideUnder(const PixelRun& run);

    // Of something else, such as a luma. `read` fills the run that it is given, which lies inside the image.
    RunSums under(const PixelRun& run, RunFunction read);

private:
    template <class Sum>
    RunSumsOf<Sum> sumsUnder(const PixelRun& run, RunFunction read);
    template <class Sum, class Column>
    RunSumsOf<Sum> sumsOver(const PixelRun& run, RunFunction read);

    template <class Column>
    void moveToRow(int y, RunFunction read);
    template <class Column>
    void sumColumns(int y, RunFunction read);
    template <class Column>
    void exchangeRows(int entering, int leaving, RunFunction read);
    template <class Sum, class Column>
    Sum sumAround(int channel, int x);
    template <class Sum, class Column>
    void slideAlong(int channel, int x, int count, Sum before, Sum* sums);

    // A window wider than the image adds nothing but edge columns, which are counted and not stored.
    int reach() const { return std::min(radius_, width_); }
    // Columns are ints; those of an image of one row are 16 bits where they fit, since ints would take more than
    // twice its band of one row. Sliding along 16 bits is slower.
    bool isNarrow() const { return height_ == 1 && 255 * side() <= UINT16_MAX; }
    template <class Column>
    Column* columns(int channel) {
        if constexpr (std::is_same_v<Column, int>) {
            return columns_.data() + channel * width_;
        } else {
            return narrowColumns_.data() + channel * width_;
        }
    }

    int width_ = 0, height_ = 0, radius_ = 0, channels_ = 0;
    Buffer<int> columns_;
    Buffer<uint16_t> narrowColumns_;

    // Of the call in progress.
    const EffectCtx* ctx_ = nullptr;
    PlaneRows source_{};
    bool isOverwritten_ = false;
    int firstColumn_ = 0, endColumn_ = 0;  // those that are summed
    int row_ = 0;                          // that the columns are centred on
    int nextColumn_ = 0;                   // the window slides on to this one from lastSums_
    int64_t lastSums_[3]{};
};

}  // namespace ozve
