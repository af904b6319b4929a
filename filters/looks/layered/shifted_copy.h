// Pixels from elsewhere in the source, laid over a run.
#pragma once

#include "filters/toolkit/run_io.h"

namespace ozve::layered {

// From a pixel to the one that is laid over it.
struct Shift {
    int across, down;
};

// The source pixels `shift` away from those of `run` in the columns `left` .. `right`, as a run in their place. It may
// be empty. The pixels that it reads must lie inside the picture.
PixelRun readShifted(const Band& band, const PixelRun& run, Shift shift, int left, int right);

// The same for a second exposure, which has only the columns before `sourceRight`. One that comes from above lacks row
// 0, and one from below ends at the band's bottom.
PixelRun readExposure(const Band& band, const PixelRun& run, Shift shift, bool fromAbove, int sourceRight);

// Replaces the pixels that `copy` covers by blend(top, base, x).
template <class Blend>
[[gnu::always_inline]] inline void layCopy(PixelRun& run, const PixelRun& copy, Blend blend) {
    for (int i = 0, count = copy.count, left = copy.x, skipped = copy.x - run.x; i < count; ++i) {
        run.set(skipped + i, blend(copy.at(i), run.at(skipped + i), left + i));
    }
}

}  // namespace ozve::layered
