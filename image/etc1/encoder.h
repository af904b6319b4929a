// The search for the block that comes closest to 16 pixels. Green counts most and blue least; ties go to the
// candidate that was tried first.
#pragma once

#include "image/etc1/block.h"

namespace ozve::etc1 {

// A half, like the block that it belongs to, is flipped when it is 4 pixels wide and 2 high.
Colour averageOf(Pixels half, bool flipped);

struct HalfFit {
    int error;
    int codeword;
    uint32_t indices;  // placed as for a block's first half
};

HalfFit fitHalf(Pixels half, bool flipped, const Colour& base, int codeword);
HalfFit bestFit(Pixels half, bool flipped, const Colour& base);

// Rounds each channel up or down so that the three errors are alike: the hue is kept, and the brightness is left for
// the modifiers to correct.
Colour levelsKeepingHue(const std::array<float, 3>& colour, int bits);

int blockError(Pixels original, Pixels decoded);

Block encodeSideBySide(Pixels pixels);
Block encodeWithAverages(Pixels pixels);
Block encodeKeepingHue(Pixels pixels);
Block encodeBest(Pixels pixels);

}  // namespace ozve::etc1
