// Masks that vary smoothly all over the canvas. shade() turns any of them into a run of colours.
#pragma once

#include "resources/painter/words/layer.h"

namespace ozve::painter {

// 0 at one place and before it, rising evenly to 1 at the other and beyond.
Mask linear(Point from, Point to);

// 0 at the centre, rising evenly to 1 at the length `radius` and beyond.
Mask radial(Point centre, double radius);

// The same for an ellipse whose radii are fractions of the canvas's width and height.
Mask oval(Point centre, Point radii);

// 0 within `inner`, easing to 1 at `outer`, where 0 is the centre and 1 the corner pixels. It has the canvas's
// proportions. A squareness of 2 is an ellipse, 4 an old television screen, 12 nearly a rectangle.
Mask vignette(double inner, double outer, double squareness = 2);

// The distance to the nearest edge of the canvas, as a length: smoothstep(0.05, 0, inset()) is a soft border.
Mask inset();

// Bands of 1 that follow each other in the direction `degrees`, each `duty` of the length `period` wide.
Mask stripes(double degrees, double period, double duty = 0.5);

// Clouds about 0.5, rarely reaching 0 or 1.
struct Noise {
    double size = 0.3;       // of the largest features, as a length
    int octaves = 5;         // each adds detail of half the size
    double roughness = 0.5;  // the strength of an octave against the last
    double stretch = 1;      // how many times longer the features are ...
    double degrees = 0;      // ... in this direction
    Seed seed = 0;
};
Mask noise(const Noise& style = {});

}  // namespace ozve::painter
