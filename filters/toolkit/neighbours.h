#pragma once

#include "filters/toolkit/run_io.h"

namespace ozve {

// The source pixels one step away from those of a run, as the image's own samples. The effect's margin must be at
// least 1.
class Neighbours {
public:
    Neighbours(const Band& band, const PixelRun& run);

    // One channel of the pixel `across` and `down` (each -1 to 1) from the run's pixel `index`.
    int sample(int channel, int index, int across, int down) const {
        return rows_[1 + down][channel][1 + index + across];
    }

    // The same pixel whole, by the column of the image.
    Rgb at(int x, int across, int down) const {
        const int index = x - left_;
        return {sample(0, index, across, down), sample(1, index, across, down), sample(2, index, across, down)};
    }

private:
    int left_;
    int16_t rows_[3][3][PixelRun::kCapacity + 2];
};

}  // namespace ozve
