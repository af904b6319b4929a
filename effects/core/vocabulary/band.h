#pragma once

#include "effects/core/vocabulary/context.h"

namespace ozve {

// One call of a filter, once its arguments have been checked: the rectangle is not empty and lies inside the image.
struct Band {
    EffectCtx& ctx;
    MRect rect;
    PlaneRows dst, src;

    int width() const { return widthOf(rect); }
    int height() const { return heightOf(rect); }

    // Column 0 of a row of one plane. For planes 1 and 2 `row` is a chroma row.
    uint8_t* dstRow(int row, int plane = 0) const { return dst.plane[plane][row]; }
    const uint8_t* srcRow(int row, int plane = 0) const { return src.plane[plane][row]; }

    // The same call over a part of the rectangle.
    Band over(const MRect& part) const { return {ctx, part, dst, src}; }

    // The same call as a further pass over what has been written.
    Band inPlace() const { return {ctx, rect, dst, dst}; }
};

// Checks the arguments of a filter that serves `layouts`, and gives the rectangle that is meant, which may be empty.
ZVEResult checkFilterCall(Layouts layouts, const EffectCtx* ctx, const MRect* rect, const PlaneRows* dst,
                          const PlaneRows* src, MRect& meant);

// Copies the rectangle of one plane, unless it is there already. Interleaved chroma is copied whole, for either plane.
void copyPlane(const Band& band, int plane);

// Copies the rectangle of every plane.
void copyPixels(const Band& band);

// Sets the chroma that the rectangle touches, in an image of three planes.
void fillChroma(const Band& band, int u, int v);

}  // namespace ozve
