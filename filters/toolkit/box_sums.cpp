/*
 * Finds window sums by updating earlier ones instead of adding up each window. After prepare has
 * sized the storage and start has reset the state for a band, each request first brings the column
 * sums to the run's row, then slides a window along them. The row, the next column and the last
 * window sums persist between requests, so neighbouring runs continue cheaply. That also means
 * that one band needs the same `read` throughout.
 */
#include "filters/toolkit/box_sums.h"

#include <cstdlib>
#include <numeric>

namespace ozve {
namespace {

// Matches no row or column of the image, so a position set to it forces a fresh sum.
constexpr int kNowhere = -1;

using Four = int __attribute__((vector_size(16)));
using NarrowFour = uint16_t __attribute__((vector_size(8)));

// Four columns, as ints.
template <class Column>
Four fourAt(const Column* columns) {
    if constexpr (std::is_same_v<Column, int>) {
        return loadUnaligned<Four>(columns);
    } else {
        // Widened before the subtraction in slide, where a difference can be negative.
        return __builtin_convertvector(loadUnaligned<NarrowFour>(columns), Four);
    }
}

// Each step adds the column that enters the window to `sum`, takes away the one that leaves it, and stores the result.
template <class Sum, class Column>
void slide(Sum sum, const Column* entering, const Column* leaving, int steps, Sum* sums) {
    int i = 0;
    if constexpr (std::is_same_v<Sum, int>) {
        // No compiler vectorises a running sum by itself: four steps are two shifted additions.
        constexpr Four kZeros{};
        for (Four before = kZeros + sum; i + 4 <= steps; i += 4) {
            // The differences 1, 2, 3, 4 become 1, 3, 5, 7 after the first shifted addition and 1,
            // 3, 6, 10 after the second, which are their running totals.
            Four change = fourAt(entering + i) - fourAt(leaving + i);
            change += __builtin_shufflevector(kZeros, change, 3, 4, 5, 6);
            change += __builtin_shufflevector(kZeros, change, 2, 3, 4, 5);
            storeUnaligned(sums + i, before + change);
            // The last total of these four is where the next four start.
            before += __builtin_shufflevector(change, change, 3, 3, 3, 3);
        }
        if (i > 0) sum = sums[i - 1];
    }
    // Takes the last steps, up to three, or all of them when the sums are 64 bits wide.
    for (; i < steps; ++i) {
        sum += entering[i] - leaving[i];
        sums[i] = sum;
    }
}

}  // namespace

ZVEResult BoxSums::prepare(const EffectCtx& ctx, int radius, int channels) {
    width_ = ctx.srcWidth;
    height_ = ctx.srcHeight;
    radius_ = radius;
    channels_ = channels;
    columns_.reset();
    narrowColumns_.reset();
    // isNarrow reads the height and the radius, so both are set above. It holds up to radius 128,
    // where 255 * 257 is exactly 65535.
    return isNarrow() ? narrowColumns_.allocateZeroed(width_, channels) : columns_.allocateZeroed(width_, channels);
}

void BoxSums::start(const Band& band) {
    ctx_ = &band.ctx;
    source_ = band.src;
    // Source and destination rows at the same address mean that the band is written in place.
    isOverwritten_ = band.dst.plane[0] && band.srcRow(band.rect.top) == band.dstRow(band.rect.top);
    firstColumn_ = std::max(band.rect.left - radius_, 0);
    endColumn_ = std::min(band.rect.right + radius_, width_);
    row_ = kNowhere;
}

template <class Column>
void BoxSums::sumColumns(int y, RunFunction read) {
    for (int c = 0; c < channels_; ++c) {
        std::fill(columns<Column>(c) + firstColumn_, columns<Column>(c) + endColumn_, 0);
    }
    // These count the window's rows beyond the image. With height 10, radius 3 and y 1, two lie
    // above, so rows 0 to 4 are read and row 0 counts three times. In an image of one row both
    // counts fall on that row.
    const int rowsAbove = std::max(radius_ - y, 0), rowsBelow = std::max(y + radius_ - (height_ - 1), 0);
    const MRect inside{firstColumn_, y - radius_ + rowsAbove, endColumn_, y + radius_ + 1 - rowsBelow};
    forEachRunOf(inside, [&](PixelRun& run) {
        read(run);
        const int times = 1 + (run.y == 0 ? rowsAbove : 0) + (run.y == height_ - 1 ? rowsBelow : 0);
        for (int c = 0; c < channels_; ++c) {
            Column* sums = columns<Column>(c) + run.x;
            for (int i = 0, count = run.count; i < count; ++i) {
                sums[i] = Column(sums[i] + times * run.channel[c][i]);
            }
        }
    });
}

template <class Column>
void BoxSums::exchangeRows(int entering, int leaving, RunFunction read) {
    // Clamping both rows repeats the edge: when they land on the same row, the sums stay as they
    // are.
    entering = clampTo(entering, 0, height_ - 1);
    forEachRunOf({firstColumn_, entering, endColumn_, entering + 1}, [&](PixelRun& gained) {
        PixelRun lost(gained.x, clampTo(leaving, 0, height_ - 1), gained.count);
        read(gained);
        read(lost);
        for (int c = 0; c < channels_; ++c) {
            Column* sums = columns<Column>(c) + gained.x;
            for (int i = 0, count = gained.count; i < count; ++i) {
                sums[i] += int16_t(gained.channel[c][i] - lost.channel[c][i]);
            }
            // A host that runs in place all the same takes away other rows than were added. It gets a wrong picture,
            // but sums that bytes could have.
            for (int i = 0; isOverwritten_ && i < gained.count; ++i) {
                sums[i] = clampTo(sums[i], 0, 255 * side());
            }
        }
    });
}

template <class Column>
void BoxSums::moveToRow(int y, RunFunction read) {
    // Beyond this distance the old and new windows share no rows, so stepping would read more than
    // summing afresh.
    if (row_ == kNowhere || std::abs(y - row_) > side()) {
        sumColumns<Column>(y, read);
        row_ = y;
    }
    for (; row_ < y; ++row_) {
        // With radius 2, going from row 5 to 6 adds row 8 and drops row 3.
        exchangeRows<Column>(row_ + radius_ + 1, row_ - radius_, read);
    }
    for (; row_ > y; --row_) {
        exchangeRows<Column>(row_ - radius_ - 1, row_ + radius_, read);
    }
    // The last window sums belong to the old row and cannot be continued.
    nextColumn_ = kNowhere;
}

template <class Sum, class Column>
Sum BoxSums::sumAround(int channel, int x) {
    const Column* sums = columns<Column>(channel);
    const int columnsBefore = std::max(radius_ - x, 0), columnsAfter = std::max(x + radius_ - (width_ - 1), 0);
    // The edge columns are multiplied in, so a window far wider than the image costs no more than
    // its width. With width 4, radius 5 and x 2, that is 3 firsts, 4 lasts and the 4 real columns:
    // 11 in all.
    const Sum outside = Sum{columnsBefore} * sums[0] + Sum{columnsAfter} * sums[width_ - 1];
    return std::accumulate(sums + (x - radius_ + columnsBefore), sums + (x + radius_ + 1 - columnsAfter), outside);
}

// Beyond the image its edge columns repeat: the column that enters the window stops at the last, and the one that
// leaves it starts at the first. Those steps slide on copies of the edge.
template <class Sum, class Column>
void BoxSums::slideAlong(int channel, int x, int count, Sum before, Sum* sums) {
    const Column* columns = this->columns<Column>(channel);
    const int reach = this->reach();
    const int enteringInside = std::clamp(width_ - reach - x, 0, count);
    const int leavingBefore = std::clamp(reach + 1 - x, 0, count);
    Column firstColumn[PixelRun::kCapacity], lastColumn[PixelRun::kCapacity];
    // Cuts the run where either column crosses an edge, so each piece has one source for each.
    // With width 10, reach 3 and a run of 10 from column 0, the pieces end at 4, 7 and 10.
    const int ends[] = {std::min(enteringInside, leavingBefore), std::max(enteringInside, leavingBefore), count};
    for (int start = 0; const int end : ends) {
        if (end <= start) continue;
        const int steps = end - start;
        const Column* entering = columns + x + start + reach;
        // fill_n returns the end of what it filled, so stepping back gives its start.
        if (start >= enteringInside) entering = std::fill_n(lastColumn, steps, columns[width_ - 1]) - steps;
        const Column* leaving = columns + x + start - reach - 1;
        if (start < leavingBefore) leaving = std::fill_n(firstColumn, steps, columns[0]) - steps;
        slide(before, entering, leaving, steps, sums + start);
        before = sums[end - 1];
        start = end;
    }
}

template <class Sum, class Column>
RunSumsOf<Sum> BoxSums::sumsOver(const PixelRun& run, RunFunction read) {
    if (run.y != row_) moveToRow<Column>(run.y, read);
    RunSumsOf<Sum> result;
    result.left = run.x;
    for (int c = 0; c < channels_; ++c) {
        const Column* sums = columns<Column>(c);
        const int entering = sums[std::min(run.x + reach(), width_ - 1)];
        const int leaving = sums[std::max(run.x - reach() - 1, 0)];
        // This is the window centred one column before the run, because the first step of the
        // slide adds `entering` and takes away `leaving`. A run that follows on from the last one
        // already has that sum.
        const int64_t before =
            run.x == nextColumn_ ? lastSums_[c] : int64_t{sumAround<Sum, Column>(c, run.x)} - entering + leaving;
        slideAlong<Sum, Column>(c, run.x, run.count, Sum(before), result.channel[c]);
        // Needs a run of at least one pixel.
        lastSums_[c] = result.channel[c][run.count - 1];
    }
    nextColumn_ = run.x + run.count;
    return result;
}

template <class Sum>
RunSumsOf<Sum> BoxSums::sumsUnder(const PixelRun& run, RunFunction read) {
    return isNarrow() ? sumsOver<Sum, uint16_t>(run, read) : sumsOver<Sum, int>(run, read);
}

RunSums BoxSums::under(const PixelRun& run, RunFunction read) { return sumsUnder<int>(run, read); }

RunSums BoxSums::under(const PixelRun& run) {
    return sumsUnder<int>(run, [this](PixelRun& samples) { readRun(*ctx_, source_, samples); });
}

WideRunSums BoxSums::wideUnder(const PixelRun& run) {
    // The columns still fit an int; only their total needs 64 bits. At radius 1451, 255 * 2903 *
    // 2903 passes the largest int.
    return sumsUnder<int64_t>(run, [this](PixelRun& samples) { readRun(*ctx_, source_, samples); });
}

}  // namespace ozve
