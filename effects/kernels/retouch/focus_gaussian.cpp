/*
 * Blurs in two passes that share weighTaps. For each run, blur first brings the ring of kept rows
 * up to radius_ rows below it, each row already blurred along its length by blurAlong, and then
 * weighs the kept rows down the columns. nextRow_ is the first row not yet in the ring and only
 * moves forward within a call, so start has to come before the first run.
 */
#include "effects/kernels/retouch/focus_gaussian.h"

#include <numeric>

#include "effects/setup/tables/curves.h"

namespace ozve::retouch {

ZVEResult FocusGaussian::prepare(const EffectCtx& ctx, int radius) {
    radius_ = radius;
    width_ = ctx.srcWidth;
    height_ = ctx.srcHeight;
    sharesChroma_ = !ctx.is(kAnyRgb);

    const int side = 2 * radius + 1;
    const double sigma = 0.8 + 0.3 * (side * 0.5 - 1);
    const double variance = float(sigma * sigma);
    gaussianRow(std::span(weights_).first(side), 2 * variance, 6.28318 * variance);
    // Dividing by the sum of the whole-number weights in use, rather than by an ideal total, keeps
    // their rounding from shifting the brightness.
    total_ = Divisor(std::accumulate(weights_.begin(), weights_.begin() + side, 0));

    // One more, as an odd row's chroma is in the row above.
    keptRows_ = std::min(side + 1, height_);
    return rows_.allocate(width_, 3 * keptRows_);
}

// samplesAt(offset) is the run's samples that far along the blur's direction.
template <class Samples>
void FocusGaussian::weighTaps(Samples samplesAt, int count, int16_t* means) const {
    int sums[PixelRun::kCapacity];
    const auto* middle = samplesAt(0);
    for (int i = 0; i < count; ++i) {
        sums[i] = weights_[radius_] * middle[i];
    }
    // The weights are taken as symmetric, so two samples at the same distance share one
    // multiplication. Two bytes add up to 510 at most, which fits an int16_t.
    for (int offset = 1; offset <= radius_; ++offset) {
        const auto *before = samplesAt(-offset), *after = samplesAt(offset);
        const int weight = weights_[radius_ + offset];
        for (int i = 0; i < count; ++i) {
            sums[i] += weight * int16_t(before[i] + after[i]);
        }
    }
    for (int i = 0; i < count; ++i) {
        means[i] = int16_t(total_.divide(sums[i]));
    }
}

void FocusGaussian::blurAlong(const Band& band, const FocusZone& zone, PixelRun& run) {
    int16_t line[3][PixelRun::kCapacity + 2 * kMaxRadius];
    const int left = run.x, count = run.count, length = count + 2 * radius_;
    // With its margins the line can be longer than a run may be, so it is read in pieces. The
    // first can start left of column 0, where readRun has to supply the samples.
    for (int done = 0; done < length; done += PixelRun::kCapacity) {
        PixelRun piece(left - radius_ + done, run.y, std::min(length - done, PixelRun::kCapacity));
        readRun(band.ctx, band.src, piece);
        for (int c = 0; c < 3; ++c) {
            std::copy_n(piece.channel[c], piece.count, line[c] + done);
        }
    }

    uint8_t isSharp[PixelRun::kCapacity];
    for (int i = 0; i < count; ++i) {
        isSharp[i] = zone.contains(left + i, run.y);
    }
    for (int c = 0; c < channelsOf(run.y); ++c) {
        const int16_t* sharp = line[c] + radius_;
        weighTaps([sharp](int offset) { return sharp + offset; }, count, run.channel[c]);
        uint8_t* kept = keptRow(run.y, c) + left;
        for (int i = 0; i < count; ++i) {
            const int16_t own = sharp[i], blurred = run.channel[c][i];
            // Pixels in focus enter the column pass with their own value, while the others enter
            // it as row means.
            kept[i] = uint8_t(isSharp[i] ? own : blurred);
        }
    }
}

void FocusGaussian::blur(const Band& band, const FocusZone& zone, PixelRun& run) {
    // With a radius of 2, row 10 as the first run fills rows 7 to 12, and row 11 then adds only
    // row 13. A second run in the same row finds nothing left to add. Rows that were passed over
    // and are out of reach are never read.
    const int firstRow = std::max(nextRow_, run.y - radius_ - 1);
    nextRow_ = std::min(run.y + radius_ + 1, height_);
    // The rows are filled over the band's whole width, since later runs of the same row rely on
    // them.
    forEachRunOf({band.rect.left, firstRow, band.rect.right, nextRow_},
                 [&](PixelRun& entering) { blurAlong(band, zone, entering); });

    for (int c = 0; c < channelsOf(run.y); ++c) {
        // Shared chroma is kept in even rows only, so an odd row such as 7 is looked up in row 6.
        // That can reach one row further up than the radius.
        const int rowMask = c != 0 && sharesChroma_ ? ~1 : ~0;
        const auto rowAt = [&](int offset) {
            return keptRow(clampTo(run.y + offset, 0, height_ - 1) & rowMask, c) + run.x;
        };
        weighTaps(rowAt, run.count, run.channel[c]);
    }
}

}  // namespace ozve::retouch
