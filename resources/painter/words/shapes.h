// Anti-aliased figures: exactly 1 inside and exactly 0 outside. `softness` is the length over which an edge fades.
#pragma once

#include "resources/painter/words/layer.h"

namespace ozve::painter {

Mask polygon(const Path& corners, double softness = 0);
Mask box(Point topLeft, Point bottomRight, double softness = 0);
Mask disc(Point centre, double radius, double softness = 0);
Mask ring(Point centre, double radius, double width, double softness = 0);

// With a corner at the length `radius` in the direction `degrees`.
Mask regularPolygon(Point centre, double radius, int sides, double degrees = 0, double softness = 0);

// Straight from place to place. For a curved one, pass smooth({...}).
Mask line(const Path& path, double width);

// A figure with a halo that dies away over the length `reach`: glow(line(...), 0.05) is a neon tube.
Mask glow(const Mask& figure, double reach);

// A mosaic of shards about the length `size` across, each of one value from 0 to 1 ...
Mask facets(double size, Seed seed = 0);
// ... and the lines between them. Warped a little, they are cracked glaze or glass.
Mask cracks(double size, double width, Seed seed = 0);

// For other words: how far a point is outside a regular polygon that is centred on 0, with a corner along `axis`.
double distanceToRegularPolygon(Point point, double radius, int sides, Point axis);

}  // namespace ozve::painter
