// Stray light. Each word gives a Paint that is transparent where it is dark, and that burns out through paler and
// yellower tones to white where it is strong, as film does. Lay them with Blend::screen: on black for a texture that a
// look screens, on mid-grey for one that it overlays, or on nothing for one whose alpha it reads.
#pragma once

#include "resources/painter/words/layer.h"

namespace ozve::painter {

// Any mask as light. At 1 it shows about its own colour; at 10 and more it is nearly white.
Paint shine(const Mask& strength, Colour colour);

// Light that got past the back of the camera: an uneven, streaky blaze, best centred on or beyond an edge.
struct Leak {
    Point at = {0, 0.5};
    double reach = 0.5;    // the length within which nearly all of it falls ...
    double stretch = 1.8;  // ... and how many times further it goes ...
    double degrees = 90;   // ... in this direction and its opposite
    Colour colour = rgb(0xFF7038);
    double strength = 9;
    double unevenness = 0.5;  // 0 to 1
    Seed seed = 0;
};
Paint leak(const Leak& style = {});

// The sun in the lens: a glare with rays, a rainbow halo, and the iris's ghosts on the line through the centre.
struct Flare {
    Point at = {0.25, 0.25};
    double size = 0.3;  // the length of the rays
    Colour colour = rgb(0xFFC890);
    double strength = 1;
    double rays = 1;  // of each part, 0 for none
    double halo = 1;
    double bar = 0;  // the level blue line of a wide-screen lens
    int ghosts = 9;
    int blades = 6;  // of the iris; 0 is round
    Seed seed = 0;
};
Paint flare(const Flare& style = {});

// The trail of a moving light on a rounded course through the places: fine strands that swell and fade at the ends.
struct Streak {
    double width = 0.06;
    Ramp colours = {rgb(0xFF5030), rgb(0xFFB050)};  // from one side to the other
    int strands = 14;
    double strength = 1;
    Seed seed = 0;
};
Paint streak(const Path& path, const Streak& style = {});

// Points of light out of focus: overlapping discs with bright rims, some crisp and some soft.
struct Bokeh {
    int count = 60;
    double radius = 0.08;  // of the largest
    Ramp colours = {rgb(0xFF7040), rgb(0xFFC060), rgb(0xFFE8C0)};
    Mask where = 1;  // the chance that one which falls there is kept
    int blades = 0;  // of the iris; 0 is round
    double strength = 1;
    Seed seed = 0;
};
Paint bokeh(const Bokeh& style = {});

}  // namespace ozve::painter
