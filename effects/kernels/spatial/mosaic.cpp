/*
 * Averages the image over square cells and paints each cell with its mean. For each row of cells,
 * samples are summed down the columns, the sums are combined across each cell and replaced by its
 * colour, and the part inside the band is written. The sums live in one buffer owned by the work
 * struct, so a row of cells must be written before the next is summed.
 */
#include "effects/kernels/spatial/mosaic.h"

#include "effects/kernels/spatial/box_mean.h"
#include "effects/kernels/spatial/family.h"

namespace ozve::spatial {
namespace {

// The cells under one call. Each is the mean of every `stride`th pixel both ways; outside the image its edge is
// repeated.
class Cells {
public:
    Cells(Mosaic& mosaic, const Band& band, int stride)
        : band_(band),
          columns_(mosaic.columns.data()),
          size_(mosaic.cellSize),
          stride_(stride),
          samplesAcross_(divideRoundingUp(size_, stride)),
          firstColumn_(band.rect.left / size_ * size_),
          endColumn_(std::min(divideRoundingUp(band.rect.right, size_) * size_, band.ctx.srcWidth)) {}

    // With `evenChromaRows`, a cell that starts on an odd row takes its chroma from one row higher.
    void paint(bool evenChromaRows) const {
        const MRect& rect = band_.rect;
        // Cells are counted from the image's origin and summed whole even where the band cuts
        // them, so their colour does not depend on the band.
        for (int top = rect.top / size_ * size_; top < rect.bottom; top += size_) {
            sumColumns(top, 0);
            // With cells of 5, the one at row 5 sums its luma from row 5 and its chroma from row
            // 4.
            if (evenChromaRows && top % 2 != 0) sumColumns(top - 1, 1);
            for (int c = 0; c < 3; ++c) {
                spreadMeans(channel(c));
            }
            write({rect.left, std::max(top, rect.top), rect.right, std::min(top + size_, rect.bottom)});
        }
    }

private:
    int* channel(int c) const { return columns_ + c * band_.ctx.srcWidth; }

    void sumColumns(int top, int firstChannel) const {
        for (int c = firstChannel; c < 3; ++c) {
            std::fill(channel(c) + firstColumn_, channel(c) + endColumn_, 0);
        }
        const int lastRow = band_.ctx.srcHeight - 1;
        for (int remaining = samplesAcross_, y = top; remaining > 0; y += stride_) {
            // The last row stands in for all those below it in one read: with 12 rows and cells of
            // 10, the cell at row 10 adds row 10 once and row 11 nine times.
            const int times = y < lastRow ? 1 : remaining;
            addRow(std::min(y, lastRow), times, firstChannel);
            remaining -= times;
        }
    }

    void addRow(int y, int times, int firstChannel) const {
        forEachRunOf({firstColumn_, y, endColumn_, y + 1}, [&](PixelRun& run) {
            readRun(band_.ctx, band_.src, run);
            for (int c = firstChannel; c < 3; ++c) {
                int* sums = channel(c) + run.x;
                for (int i = 0, count = run.count, weight = times; i < count; ++i) {
                    sums[i] += weight * run.channel[c][i];
                }
            }
        });
    }

    void spreadMeans(int* columns) const {
        const WideMean mean(int64_t{samplesAcross_} * samplesAcross_);
        for (int left = firstColumn_; left < endColumn_; left += size_) {
            const int right = std::min(left + size_, endColumn_);
            // Wide, since a white cell of 2902 samples a side already adds up to more than an int
            // holds.
            int64_t sum = 0;
            int remaining = samplesAcross_;
            for (int x = left; x < right; x += stride_, --remaining) {
                sum += columns[x];
            }
            // The last column counts for those beyond the image, so the divisor is the same for
            // cut cells. The mean is computed before the fill overwrites the sums.
            std::fill(columns + left, columns + right, mean(sum + int64_t{remaining} * columns[right - 1]));
        }
    }

    void write(const MRect& rect) const {
        forEachRunOf(rect, [&](PixelRun& run) {
            for (int c = 0; c < 3; ++c) {
                std::copy_n(channel(c) + run.x, run.count, run.channel[c]);
            }
            writeRun(band_, run);
        });
    }

    const Band& band_;
    int* const columns_;
    // Members are initialised in this order, and those below are computed from the size and
    // stride.
    const int size_, stride_, samplesAcross_;
    const int firstColumn_, endColumn_;
};

}  // namespace

ZVEResult Mosaic::prepare(EffectCtx& ctx) {
    cellSize = clampTo(ctx.params<MosaicParams>().cellSize, 1, ZVE_MAX_IMAGE_SIDE);
    // A cell can start cellSize - 1 rows above the rectangle, and its chroma one row higher still.
    ctx.window = Window::radius(cellSize);
    return columns.allocate(ctx.srcWidth, 3);
}

ZVEResult Mosaic::process(const Band& band) {
    Cells(*this, band, 1).paint(band.ctx.is(kThreePlanes));
    return ZVE_OK;
}

ZVEResult Mosaic::generic(const Band& band) {
    // Every second pixel each way: a cell of 5 takes offsets 0, 2 and 4, nine samples in all.
    Cells(*this, band, 2).paint(false);
    return ZVE_OK;
}

static_assert(sizeof(MosaicParams) == 4);

constexpr Effect kMosaic{.id = ZVE_EFFECT_Mosaic,
                         .params = kTakes<MosaicParams>,
                         .accepts = kAllButPacked422,
                         .setUp = prepare<Mosaic>,
                         .routes = {kRoute<Mosaic, &Mosaic::process, kAny24Bit | kPlanar420 | kNv21>},
                         .generic = runGeneric<Mosaic>};

}  // namespace ozve::spatial
