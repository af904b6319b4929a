/*
 * Copies the source around a run, one pixel wider on both sides and over three rows, into local
 * arrays that the effect can index directly.
 */
#include "filters/toolkit/neighbours.h"

namespace ozve {

Neighbours::Neighbours(const Band& band, const PixelRun& run) : left_(run.x) {
    for (int row = 0; row < 3; ++row) {
        // A full run needs 256 + 2 columns, more than a PixelRun holds, so it is read in pieces of
        // 256 and 2.
        for (int done = 0; done < run.count + 2; done += PixelRun::kCapacity) {
            PixelRun piece(run.x - 1 + done, run.y - 1 + row, std::min(run.count + 2 - done, PixelRun::kCapacity));
            readRun(band.ctx, band.src, piece);
            for (int channel = 0; channel < 3; ++channel) {
                std::copy_n(piece.channel[channel], piece.count, rows_[row][channel] + done);
            }
        }
    }
}

}  // namespace ozve
