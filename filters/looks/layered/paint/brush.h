// The geometry of brushwork. Points and sizes are the host's: they may be anything.
#pragma once

#include "effects/core/vocabulary/texture.h"
#include "image/rect.h"
#include "platform/function_ref.h"

namespace ozve::layered {

struct BrushPoint {
    int x, y;
    constexpr bool operator==(const BrushPoint&) const = default;
};

// Visits the stretches of rows that a brush `size` wide covers within `area`, from whose corner `centre` counts.
// A brush whose centre is outside the area covers nothing.
void forEachSpanOfStamp(const Texture& brush, const MRect& area, BrushPoint centre, int size,
                        FunctionRef<void(const MRect&)> visit);

// Whether a brush has moved by about a quarter of its size.
bool hasMovedEnough(BrushPoint from, BrushPoint to, int size);

// Visits the points that fill the gap from one stamp up to the next, about a quarter of `size` apart, as far as they
// lie in a picture of `width` by `height`.
void forEachPointOfGap(BrushPoint from, BrushPoint to, int size, bool withStart, int width, int height,
                       FunctionRef<void(BrushPoint)> visit);

}  // namespace ozve::layered
