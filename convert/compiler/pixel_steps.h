#pragma once

#include "convert/compiler/state.h"

namespace ozve::convert {

// Some packed formats do not space their lumas evenly. The bytes by which that of an even or an odd column lies off
// column * step:
constexpr int lumaNudge(FormatClass cls, int column) {
    if (exchangesLumas(cls)) return column & 1 ? -2 : 2;
    return cls == kClassYyuv && (column & 1) ? -1 : 0;
}

// rd = rn / divisor, for any coordinate. MDivConst's short reciprocal would fail on the greater ones.
void divideCoordinate(Assembler a, Reg rd, Reg rn, Reg temp, int divisor);

// From the source word in r9, and its three neighbours if it is interpolated, to what MDyConvertPixel takes.
void unpackPixel(int row, MDyConvState* state);

}  // namespace ozve::convert
