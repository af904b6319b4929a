/*
 * Turns hues by a round trip through HSV; a lone pixel takes the same path as a run of one.
 */
#include "filters/toolkit/stages/hue_turn.h"

#include "filters/toolkit/stages/hsv.h"
#include "filters/toolkit/stages/lanes.h"

namespace ozve {

Rgb HueTurn::operator()(Rgb pixel) const { return asRunOfOne(pixel, *this); }

void HueTurn::operator()(PixelRun& run) const {
    HsvRun colours(run);
    colours.apply([turn = int16_t(degrees)](Hsv colour, int) {
        const auto hue = int16_t(colour.hue + turn);
        // One subtraction is enough while both terms are below 360: 350 + 20 = 370 becomes 10.
        return Hsv{hue >= 360 ? hue - 360 : hue, colour.saturation, colour.value};
    });
    run = colours.toRgb();
}

}  // namespace ozve
