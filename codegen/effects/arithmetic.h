// The sums, products and limits that several effects need. A `temp` is overwritten, and is none of the other registers.
#pragma once

#include "codegen/effects/state.h"

namespace ozve::codegen {

// In 256ths. Each is rounded down, so they add up to 255.
inline constexpr Rgb kLumaWeights{76, 150, 29};

constexpr int channelOf(Rgb colour, int channel) {
    return channel == 0 ? colour.r : channel == 1 ? colour.g : colour.b;
}

void clampToByte(Assembler a, Reg value);
void absolute(Assembler a, Reg value);
void largestOf(Assembler a, Reg rd, Regs pixel);
void smallestOf(Assembler a, Reg rd, Regs pixel);

// rd = rn / divisor and rn % divisor, exact for all that is not negative. rd may be rn for the first only.
void divide(Assembler a, Reg rd, Reg rn, Reg temp, int divisor);
void remainderOf(Assembler a, Reg rd, Reg rn, Reg temp, int divisor);

// rd = the sum of each value times its weight. Of the values, rd may be the first.
void weigh(Assembler a, Reg rd, Regs values, Rgb weights, Reg temp);

// rd = the luma of RGB, or the one sample of a plane.
void lumaOf(State* s, Reg rd, Regs pixel, Reg temp);

// rd = value * fraction >> 16, and sum += that, for a value of 16 signed bits. The second overwrites the value.
void scale(State* s, Reg rd, Reg fraction, Reg value);
void addScaled(State* s, Reg sum, Reg fraction, Reg value);

// These change kPixel, and keep it within 0..255.
void setGrey(State* s, Reg level);
void brighten(State* s, Reg change);
void brightenWithinLuma(State* s, Reg change, Reg luma, Reg temp);  // by no more than the luma has room for
void pullTowards(State* s, Reg level, Reg fraction, Reg temp);

// kPixel = the colour at `level` of the ChannelTables in `tables`.
void colourAtLevel(Assembler a, Reg tables, Reg level);

// The squared distance of the pixel from a centre: the first at the start of a row, and the second for each pixel.
// They keep the first word of the frame's scratch.
void startDistances(State* s, int centreY);
void squaredDistance(State* s, Reg rd, Reg temp, int centreX);

}  // namespace ozve::codegen
