#pragma once

#include "effects/core/vocabulary/context.h"

namespace ozve {

// The row pointers of one image, for every plane.
class RowTables {
public:
    // `margin` more rows above and below the image repeat its edge rows.
    ZVEResult allocate(const MbfPixInfo& info, int height, int margin = 0);

    // The host's planes moved back from the pixel (x, y), which they address, to the image's top-left pixel: by
    // y / subY rows and by x / subX times the bytes of a pixel, dividing as C does (see PlaneSet).
    PlaneSet behind(const PlaneSet& planes, int64_t x, int64_t y) const;

    // The same by whole samples of each plane, and so by whole pairs on interleaved chroma: how an image placed at
    // (x, y) is laid under the image's own samples.
    PlaneSet behindSamples(const PlaneSet& planes, int64_t x, int64_t y) const;

    // Points the tables into planes that address the image's top-left pixel.
    void pointAt(const PlaneSet& origin);

    // Points plane 0 at `count` rows of `pitch` bytes that the rows of the image take in turn.
    void pointAtRing(uint8_t* ring, int pitch, int count);

    const PlaneRows& rows() const { return rows_; }

private:
    // The bytes from one step of a plane to the next, and the pixels that a step and a row stand for.
    struct Grid {
        int step, across, down;
    };

    PlaneSet movedBack(const PlaneSet& planes, const Grid (&grids)[3], int64_t x, int64_t y) const;

    Buffer<uint8_t*> pointers_;
    PlaneRows rows_{};
    Grid hostGrids_[3]{}, sampleGrids_[3]{};
    int lastRows_[3]{};
    int planeCount_ = 0;
    int height_ = 0;
    int margin_ = 0;
};

// One effect of a chain, or several table effects folded into one.
struct Step {
    EffectCtx ctx;
    RowTables source;
    Buffer<uint8_t> ring;  // of a later step: the last rows that the step before it has written
    int nextRow;           // the first row of the band sequence that it has not yet output
    MRect callOutput{};    // what it outputs over the whole of the call in progress
    Owned<Step> next;

    // The rectangle that the step can output once it has been given `input`.
    MRect outputOf(const MRect& input) const;

    // Runs the effect over a rectangle that is not empty, part of `whole`, which the call outputs, then finishes the
    // planes that it leaves alone.
    ZVEResult run(const MRect& rect, const MRect& whole, const PlaneRows& dst, const PlaneRows& layer,
                  const PlaneRows& mask);
};

}  // namespace ozve
