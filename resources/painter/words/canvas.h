#pragma once

#include "resources/painter/words/layer.h"

namespace ozve::painter {

// What a recipe paints on. It starts transparent, and where it stays so it still takes the colour of the last paint.
// So for a look that reads colour and ignores alpha, begin with an opaque ground: canvas.paint(kBlack).
class Canvas {
public:
    Canvas(int width, int height) : pixels_({width, height}) {}

    Frame frame() const { return pixels_.frame; }
    const Raster<Colour>& pixels() const { return pixels_; }

    // Lays paint over what is there, as strongly as the mask says.
    void paint(const Paint& paint, const Mask& mask = 1, Blend mode = Blend::normal);
    void paint(const Paint& paint, Blend mode) { this->paint(paint, 1, mode); }

    // Replaces what is there, alpha too. With picture() it reworks the canvas: set(blur(canvas.picture(), 0.01)).
    void set(const Paint& paint);
    Paint picture() const;

    // Replaces alpha and leaves the colours.
    void setAlpha(const Mask& mask);

    // Rounds to every `step`th level, keeping 0, 128 and 255. As a last step it makes the file smaller: 2 saves a
    // quarter and hardly shows, 4 saves nearly half and bands a smooth ramp, and grain or grunge hide even 8.
    void posterise(int step);

private:
    Raster<Colour> pixels_;
};

}  // namespace ozve::painter
