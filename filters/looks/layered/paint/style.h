// The paint styles. Each makes two pictures of the source, a bare and a painted one; a brush brings out the second.
#pragma once

#include <optional>

#include "filters/looks/layered/layers.h"

namespace ozve::layered {

// A style's tables, and views of its textures.
struct Palette {
    Monochrome monochrome;
    Lut curve;
    Texture brush;                   // its alpha is not 0 where it paints
    std::optional<Texture> ground;   // lies over the whole picture
    std::optional<Texture> stencil;  // what is painted without a brush ...
    int stencilBelow;                // ... where its red is less than this
};

struct Style {
    // Fills the palette. Its textures go into an empty array, which must outlive it.
    ZVEResult (*prepare)(Palette& palette, ResourceArray& textures);

    // Both runs come as the source.
    void (*render)(const Palette& palette, const Sampler& ground, PixelRun& bare, PixelRun& painted);

    bool opensWithStencil;
    bool restampsLastPoint;  // when it fills the gap to the next one
};

extern const Style kRevealStyle, kWaterColourStyle, kStrokesStyle;

}  // namespace ozve::layered
