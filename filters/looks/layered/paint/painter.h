#pragma once

#include "filters/looks/layered/paint/style.h"

namespace ozve::layered {

// Draws a style on a band, for one call. The textures are stretched over the band's rectangle.
class Painter {
public:
    // Takes the paint off a run where none lies, by setting those pixels of `painted` to those of `bare`.
    using Limit = FunctionRef<void(const PixelRun& bare, PixelRun& painted)>;

    Painter(const Band& band, const Style& style, const Palette& palette, int intensity)
        : band_(band), style_(style), palette_(palette), intensity_(intensity) {}

    // Must come first; nothing can fail after it.
    ZVEResult mapTextures();

    // Draws a part of the rectangle: the painted picture over the bare one, by the intensity.
    void draw(const MRect& area, Limit limit) const;
    void drawPainted(const MRect& area) const;

    // Draws all of the rectangle, painted where the stencil is open.
    void drawStencil() const;

    bool isStencilOpen(int x, int y) const { return stencil_.at(x, y).rgb.r < palette_.stencilBelow; }
    void limitToStencil(const PixelRun& bare, PixelRun& painted) const;

private:
    Band band_;
    const Style& style_;
    const Palette& palette_;
    int intensity_;
    Sampler ground_, stencil_;
};

}  // namespace ozve::layered
