// RGB pixels between memory, words and channels.
#pragma once

#include "convert/compiler/state.h"

namespace ozve::convert {

// dst = the source word at pointer + offset. No byte past the pixel is touched. Only `dst` may be `pointer`.
void loadPixelWord(Reg dst, Reg pointer, int offset, Reg temp, MDyConvState* state);

// dst = the source word in a column of a row. `dst` may be `column`.
void loadPixelWordAt(Reg dst, Reg row, Reg column, Reg temp, MDyConvState* state);

// The three channels of the source pixel at pointer + offset.
void loadChannels(Reg r, Reg g, Reg b, Reg pointer, int offset, MDyConvState* state);

// dst = a field of `word`, widened with zeros or cut to 8 bits.
void extractChannel(Assembler a, Reg dst, Reg word, BitField field);

// Where MDyStrRGB2x2 expects the pixel of a position: in which register, and at which bit.
struct BlockPlace {
    Reg reg;
    int pos;
};
BlockPlace placeInBlock(int position, const MDyConvState* state);

// Stores what StrRGBStretch has gathered, and moves r3 on.
void storeGatheredBlock(MDyConvState* state);

}  // namespace ozve::convert
