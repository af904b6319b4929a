/*
 * Changes the pixels of a canvas by rendering paints and masks at its own frame. Each operation
 * works at once on the result of those before, so their order matters.
 */
#include "resources/painter/words/canvas.h"

namespace ozve::painter {
namespace {

// Rounds to steps counted from 128, with 0 and 255 as extra levels. With step 100, level 20 goes
// to 28 but level 10 goes to 0. The step must not be 0.
double posterised(double value, int step) {
    const double level = saturate(value) * 255;
    const double stepped = 128 + step * std::round((level - 128) / step);
    const double end = level < 128 ? 0 : 255;
    return saturate((std::abs(end - level) <= std::abs(stepped - level) ? end : stepped) / 255);
}

}  // namespace

void Canvas::paint(const Paint& paint, const Mask& mask, Blend mode) {
    const Raster<Colour> colours = paint.render(frame());
    const Raster<float> strengths = mask.render(frame());
    pixels_.forEach([&](Spot spot, Colour& pixel) {
        const Colour top = colours[spot];
        // A strength of 1.3 counts as 1, so a mask can only reduce the paint's own alpha.
        pixel = blend(pixel, top.withAlpha(top.a * saturate(strengths[spot])), mode);
    });
}

void Canvas::set(const Paint& paint) {
    pixels_ = paint.render(frame());
    for (Colour& pixel : pixels_.values) {
        pixel = {saturate(pixel.r), saturate(pixel.g), saturate(pixel.b), saturate(pixel.a)};
    }
}

Paint Canvas::picture() const {
    // The paint holds a copy of the pixels, so later changes to the canvas do not reach it.
    return [pixels = pixels_](Spot spot) { return pixels.interpolated(pixels.frame.position(spot.place())); };
}

void Canvas::setAlpha(const Mask& mask) {
    const Raster<float> alpha = mask.render(frame());
    pixels_.forEach([&](Spot spot, Colour& pixel) { pixel = pixel.withAlpha(saturate(alpha[spot])); });
}

void Canvas::posterise(int step) {
    for (Colour& pixel : pixels_.values) {
        pixel = {posterised(pixel.r, step), posterised(pixel.g, step), posterised(pixel.b, step),
                 posterised(pixel.a, step)};
    }
}

}  // namespace ozve::painter
