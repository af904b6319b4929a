/*
 * Reads source pixels a fixed step away from a run and hands them back at the run's own columns,
 * cut to where such pixels exist.
 */
#include "filters/looks/layered/shifted_copy.h"

namespace ozve::layered {

PixelRun readShifted(const Band& band, const PixelRun& run, Shift shift, int left, int right) {
    const int first = std::max(run.x, left);
    PixelRun copy(first + shift.across, run.y + shift.down, std::max(std::min(run.x + run.count, right) - first, 0));
    if (copy.count > 0) readRun(band.ctx, band.src, copy);
    copy.x = first;
    copy.y = run.y;
    return copy;
}

PixelRun readExposure(const Band& band, const PixelRun& run, Shift shift, bool fromAbove, int sourceRight) {
    const int row = run.y + shift.down;
    const bool hasRow = fromAbove ? row >= 1 : row < band.rect.bottom;
    // Column -across is the first whose source column is not negative. Without a source row, the
    // right bound of 0 leaves an empty run.
    return readShifted(band, run, shift, -shift.across, hasRow ? sourceRight - shift.across : 0);
}

}  // namespace ozve::layered
