// The loops around an effect's body, and the walks through one block.
#pragma once

#include "codegen/effects/arithmetic.h"
#include "codegen/effects/pixels.h"

namespace ozve::codegen {

inline Walk walkOf(const State* s) { return s->takesBlocks ? s->recipe->blockWalk : s->recipe->walk; }
inline MDynEmitter* blockBodyOf(const State* s) { return s->isRgb() ? s->recipe->rgbBlock : s->recipe->yuvBlock; }

// Builds the record's recipe into its context's one-pixel or four-pixel function.
ZVEResult buildFunction(State* s);

// From the end of one row of a block to the start of its second, or from the end of that to the next block.
void leaveBlockRow(State* s);

// Stores four pixels that compute(s) leaves in kPixel.
template <class Compute>
int forEachPixelOfBlock(State* s, Compute compute) {
    for (int index = 0; index < kBlockWidth; ++index) {
        compute(s);
        MDyn_StrRGB4x1(rPack, kPixel, rDst, index, s);
        s->assembler().add(rX, rX, 1);
    }
    return 0;
}

// Stores the rows of a block that compute() leaves in `pack`, with rX moved past them.
template <class Compute>
int forEachRowOfBlock(State* s, Reg pack, Compute compute) {
    for (s->blockRow = 0; s->blockRow < s->rowsOfBlock(); ++s->blockRow) {
        compute();
        MDyn_StrYUV4x2Ex(pack, rDst, s);
        leaveBlockRow(s);
    }
    s->blockRow = 0;
    return 0;
}

// Puts rSample into its byte of a row of a block, and moves rX to the next sample.
void packSample(State* s, Reg pack, int index);

// Stores the samples of a block that compute(s) leaves in rSample, row by row.
template <class Compute>
int forEachSampleOfBlock(State* s, Compute compute) {
    return forEachRowOfBlock(s, rPack, [&] {
        for (int index = 0; index < s->samplesAcrossBlock(); ++index) {
            compute(s);
            packSample(s, rPack, index);
        }
    });
}

}  // namespace ozve::codegen
