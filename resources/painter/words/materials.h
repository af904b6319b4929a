// Film, its wear, and what pictures are printed on. Fine detail is dear to store: see quantise() and
// Canvas::posterise().
#pragma once

#include "resources/painter/words/layer.h"

namespace ozve::painter {

// Film grain about 0.5, in clumps of `pixels` across: shade(mix(0.4, 0.6, grain())).
Mask grain(double pixels = 1.5, Seed seed = 0);

// The cheapest grain: 0 but for a share `density` of the pixels, which have one of four values up to 1.
Mask speckle(double density, Seed seed = 0);

// Specks and a few curled hairs, on 0.
struct Dust {
    int specks = 250;
    int hairs = 6;
    double size = 0.012;  // of the largest speck
    Seed seed = 0;
};
Mask dust(const Dust& style = {});

// Fine broken lines on 0. As they stand, those of film that ran through a projector; with a spread of 90, a shorter
// length and some bend, those of worn glass.
struct Scratches {
    int count = 25;
    double degrees = 90;
    double spread = 0.5;   // of their directions, in degrees either way
    double length = 1.5;   // of the longest
    double width = 0.003;  // of the widest
    double bend = 0;       // the most that one turns, in degrees
    Seed seed = 0;
};
Mask scratches(const Scratches& style = {});

// Stains and flaking on 0, over roughly a share `amount` of the canvas. With a mask, they gather where it is high.
Mask grunge(const Mask& amount = 0.3, Seed seed = 0);

// Uncoated paper about 0.5, with tooth, fibres and a cloudy body. A tooth of 0.004 is writing paper and one of 0.015
// watercolour paper: shade(paper(), {rgb(0xD8CDB4), rgb(0xFFFBF0)}).
Mask paper(double tooth = 0.008, Seed seed = 0);

// Sawn boards, from 0 in the joints and the dark rings to 1 in the palest wood:
// shade(wood(), {rgb(0x2A160A), rgb(0x96602F), rgb(0xDDB27A)}).
struct Wood {
    double degrees = 0;        // the direction of the grain
    double boardWidth = 0.25;  // a length
    double rings = 14;         // roughly, across a board
    Seed seed = 0;
};
Mask wood(const Wood& style = {});

}  // namespace ozve::painter
