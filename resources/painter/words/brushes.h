// Marks made by hand. Each is exactly 0 where no paint fell.
#pragma once

#include "resources/painter/words/layer.h"

namespace ozve::painter {

// One pull of a flat bristle brush on a rounded course through the places. It lands loaded and ends in streaks.
struct Brush {
    double width = 0.15;
    double dryness = 0.4;  // 0 is solid nearly to the end, 1 is scratchy from the start
    Seed seed = 0;
};
Mask stroke(const Path& path, const Brush& brush = {});

// A splash: solid in the middle, torn at the edge, with drops round it. All of it lies within the length `radius`.
struct Blot {
    Point at = kCentre;
    double radius = 0.45;
    double raggedness = 0.5;  // 0 to 1
    int drops = 60;
    Seed seed = 0;
};
Mask blot(const Blot& style = {});

// A figure as watercolour would leave it: uneven, and strongest where the pigment dried at the rim.
Mask wash(const Mask& figure, Seed seed = 0);

}  // namespace ozve::painter
