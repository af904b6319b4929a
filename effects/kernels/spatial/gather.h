// For the effects that move pixels: runs whose pixels come from anywhere in the source.
#pragma once

#include "effects/kernels/spatial/loops.h"

namespace ozve::spatial {

// For each pixel of a run, the source pixel that it shows. A position outside the image stands for the nearest inside.
struct Positions {
    int x[PixelRun::kCapacity];
    int y[PixelRun::kCapacity];

    // Of positions in fixed point.
    Positions wholePixels(int fractionBits, int count) const {
        Positions whole;
        for (int i = 0; i < count; ++i) {
            whole.x[i] = x[i] >> fractionBits;
            whole.y[i] = y[i] >> fractionBits;
        }
        return whole;
    }
};

// What is gathered of a YUV image. Chroma that is not is set to 0.
enum class Planes { All, Luma };

// Fills the run with the image's own samples from the positions.
void gather(const Band& band, const Positions& from, PixelRun& run, Planes planes = Planes::All);

// After writeRun, on 32-bit RGB: takes the fourth bytes from the positions too.
void gatherFourthBytes(const Band& band, const Positions& from, const PixelRun& run);

// The four pixels around positions that lie between pixels.
struct Corners {
    PixelRun topLeft, topRight, bottomLeft, bottomRight;

    // The top-left one has all planes in any case.
    Corners(const Band& band, const Positions& from, const PixelRun& run, Planes planes = Planes::All);

    // Each channel through mix(topLeft, topRight, bottomLeft, bottomRight, across, down).
    template <class Mix>
    [[gnu::always_inline]] Rgb mixed(int i, Mix&& mix, int across, int down) const {
        return perChannel(mix, topLeft.at(i), topRight.at(i), bottomLeft.at(i), bottomRight.at(i), across, down);
    }
};

}  // namespace ozve::spatial
