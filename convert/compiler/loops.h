// The loops that the drivers share, around the bodies that set them apart.
#pragma once

#include "convert/compiler/state.h"

namespace ozve::convert {

void emitEpilogue(MDyConvState* state);

// Makes the rectangle's first row the next.
void startAtTop(MDyConvState* state);

// Counts a row of blocks as done, and branches back while there are more.
void repeatRows(Label& rowHead, MDyConvState* state);

// Moves the frame's source pointer of one component, or of all, to the next row of blocks.
void advanceSrcRows(int component, MDyConvState* state);

// How a row of blocks is walked: every block moves `cursor`, a source pointer or position, on by `perBlock`.
struct RowWalk {
    Reg cursor;
    uint32_t perBlock;
    int component = MDY_ALL_COMPONENTS;  // whose rows these are
};

// All the blocks of the rectangle. `startRow` loads the registers that `body` needs; the body's last instruction must
// leave r6 alone.
template <class StartRow, class Body>
void emitBlockLoops(MDyConvState* state, RowWalk walk, const StartRow& startRow, const Body& body) {
    const Assembler a = state->assembler();
    Label rowHead, blockHead;
    startAtTop(state);

    a.bind(rowHead);
    startRow();
    MDyInitRowSpan(walk.cursor, walk.perBlock, state);

    a.bind(blockHead);
    body();
    a.ldr(r6, state->frame.rowEnd);
    a.hoist();
    a.cmp(walk.cursor, r6);
    a.b(lo, blockHead);

    if (!state->scales) advanceSrcRows(walk.component, state);
    MDyAdvanceDstRows(walk.component, state);
    repeatRows(rowHead, state);
}

// Without scaling: the bytes by which a block moves the pointer of a source component.
inline int srcBytesPerBlock(int component, const MDyConvState* state) {
    return state->block.width / state->magnification / state->x.srcSubOf(component) * state->conv.src.step[component];
}

// Loads r0 and r3, and the registers after them, with the start of the row.
inline void loadRowPointers(MDyConvState* state) {
    MDyLoadRegsFromFrame(r0, state->frame.srcBase.offset, state->srcComponents, r12, state);
    MDyLoadRegsFromFrame(r3, state->frame.dstBase.offset, state->dstComponents, r12, state);
}

}  // namespace ozve::convert
