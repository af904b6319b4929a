#pragma once

#include "effects/core/vocabulary/context.h"

namespace ozve {

// The row pointers of one image, for every plane.
class RowTables {
public:
    // `margin` more rows above and below the image repeat its edge rows.
    ZVEResult allocate(const MbfPixInfo& info, int height, int margin = 0);

    // Points the tables into the host's planes, whose pointers address the pixel (x, y) of the image.
    void pointAt(const PlaneSet& planes, int64_t x, int64_t y);

    // Points plane 0 at `count` rows of `pitch` bytes that the rows of the image take in turn.
    void pointAtRing(uint8_t* ring, int pitch, int count);

    const PlaneRows& rows() const { return rows_; }

private:
    Buffer<uint8_t*> pointers_;
    PlaneRows rows_{};
    PlaneShape shapes_[3]{};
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
    Owned<Step> next;

    // The rectangle that the step can output once it has been given `input`.
    MRect outputOf(const MRect& input) const;

    // Runs the effect over a rectangle that is not empty, then finishes the planes that it leaves alone.
    ZVEResult run(const MRect& rect, const PlaneRows& dst, const PlaneRows& layer, const PlaneRows& mask);
};

}  // namespace ozve
