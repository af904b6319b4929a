// The frame of a generated loop, and the prologue that fills it.
#include <bit>

#include "convert/compiler/loops.h"

using namespace ozve;
using namespace ozve::convert;

namespace {

// Lays out a generated function's stack frame and emits its entry and exit. A layout call must
// come first, because the emitted loads and stores carry the slot offsets as constants. The
// prologue saves registers, cuts the rectangle, reserves the frame, and stores the bounds and
// starting positions. It then handles the destination's pointers and pitches before the source's,
// as the source side overwrites the argument registers. The epilogue releases the same rounded
// size and returns by popping into pc.
constexpr RegList kSaved = range(r3, r11);  // r3 only keeps the stack aligned
// Nine registers from r3 to r11 and the return address make 40 bytes, a multiple of eight.
constexpr int kSavedBytes = 4 * (std::popcount(unsigned(kSaved.mask)) + 1);

void reserve(Frame& frame, int words, std::initializer_list<Slot*> slots) {
    for (Slot* slot : slots) {
        slot->offset = frame.size;
        frame.size += 4 * words;
    }
}

void layOutCommonSlots(MDyConvState* state) {
    Frame& f = state->frame = {};
    // The four bounds must stay adjacent and in this order, since the prologue stores r6 to r9
    // over them in one go.
    reserve(f, 1, {&f.left, &f.top, &f.right, &f.bottom, &f.row, &f.rowEnd, &f.xPosition, &f.yPosition});
    reserve(f, state->srcComponents, {&f.srcBase, &f.srcPitch, &f.srcNext});
    reserve(f, state->dstComponents, {&f.dstBase, &f.dstPitch, &f.dstNext});
    for (int i = 0; state->scales && i < state->srcComponents; ++i)
        reserve(f, state->block.height, {&f.srcRows[i]});
}

// Cuts the rectangle in r6 to r9 to whole blocks, and returns to the caller if there is none.
void keepWholeBlocks(Assembler a, BlockSize block) {
    a.sub(r8, r8, r6);
    a.sub(r9, r9, r7);
    a.cmp(r8, block.width);
    // The height is compared only if the width suffices; otherwise the flags still say less, and
    // the pop returns. This must precede the frame's reservation, as the pop expects the saved
    // registers at sp.
    a.when(ge).cmp(r9, block.height);
    a.when(lt).pop(kSaved | pc);
    // Clearing low bits rounds down only for powers of two. Bounds 3 and 12 with width 4 give 9,
    // then 8, and a new right edge of 11.
    a.bic(r8, r8, block.width - 1);
    a.bic(r9, r9, block.height - 1);
    a.add(r8, r8, r6);
    a.add(r9, r9, r7);
}

// Moves the source pointers in r0 to r2, whose pitches are in r6 to r8, to the rectangle's first pixel.
void moveToRectangle(MDyConvState* state) {
    const Assembler a = state->assembler();
    a.ldr(r9, state->frame.xPosition);
    a.ldr(r10, state->frame.yPosition);
    for (int i = 0; i < state->srcComponents; ++i) {
        // The shift is 16 for full resolution and 17 for one sample to two rows, so row 6 gives
        // sample row 3.
        a.mov(r11, lsr(r10, 15 + state->y.srcSubOf(i)));
        a.mla(r0 + i, r11, r6 + i, r0 + i);
        a.mov(r11, lsr(r9, 15 + state->x.srcSubOf(i)));
        a.mulConst(r11, r11, r12, state->conv.src.step[i]);
        a.add(r0 + i, r0 + i, r11);
    }
}

// The bytes from a row of blocks to the next, into r12.
void findRowAdvance(bool isSource, int component, Reg pitch, MDyConvState* state) {
    const Assembler a = state->assembler();
    const int sub = isSource ? state->magnification * state->y.srcSubOf(component) : state->y.dstSubOf(component);
    const int rows = state->block.height / sub;
    // When the image's rows run along the destination's, going down a row means moving by a pixel
    // step instead of a pitch.
    if (!isSource && state->y.alongDstRows)
        a.movConst(r12, rows * state->conv.dst.step[component]);
    else
        a.mulConst(r12, pitch, r12, rows);
}

void moveRegisters(bool loads, Reg first, int slot, int count, Reg temp, Assembler a) {
    if (count == 1) return a.transfer(loads ? MDYN_LDR : MDYN_STR, 0, first, at(sp, slot));
    // A block transfer takes no offset, so the address is formed in the temporary, which must not
    // be among the registers stored.
    a.add(temp, sp, slot);
    a.transferBlock(loads ? MDYN_LDM : MDYN_STM, MDYN_BLOCK_IA, temp, range(first, first + (count - 1)));
}

// Rounds up to a multiple of eight: 52 becomes 56.
int alignedSize(const Frame& frame) { return (frame.size + 7) & ~7; }

}  // namespace

void MDyCalcFrameLayout(MDyConvState* state) {
    layOutCommonSlots(state);
    Frame& f = state->frame;
    if (state->ctx.dithers()) reserve(f, 2, {&f.chromaPointers});
}

void MDyCalcFrameLayoutFix(MDyConvState* state) {
    layOutCommonSlots(state);
    Frame& f = state->frame;
    if (state->scales) reserve(f, 1, {&f.column});
    if (state->interpolates) reserve(f, state->block.height, {&f.below, &f.yFraction});
}

void MDyStoreRegsToFrame(Reg first, int slot, int count, Reg temp, MDyConvState* state) {
    moveRegisters(false, first, slot, count, temp, state->assembler());
}

void MDyLoadRegsFromFrame(Reg first, int slot, int count, Reg temp, MDyConvState* state) {
    moveRegisters(true, first, slot, count, temp, state->assembler());
}

void MInitStretchAxis(MDyConvState* state, int step, int slot, int dstOrigin, int srcOrigin, Reg coordinate) {
    const Assembler a = state->assembler();
    // The coordinate must not be in r11, which is overwritten before it is read. With step 0x8000,
    // coordinate 10, destination origin 2 and source origin 5, the result is 0x90000 before
    // centring, which is source position 9.
    a.movConst(r11, step);
    a.subConst(r10, coordinate, dstOrigin);
    a.mul(r10, r11, r10);
    a.addConst(r10, r10, uint32_t(srcOrigin * kUnitStep) + uint32_t(state->centring(step)));
    a.str(r10, at(sp, slot));
}

// On entry r1 and r3 point at the destination's pitches and pointers, and r2 and r0 at the source's.
void MInitParaSide(MDyConvState* state, int flags, int isSource) {
    const Assembler a = state->assembler();
    const Frame& frame = state->frame;
    const int count = isSource ? state->srcComponents : state->dstComponents;
    const Reg pointers = isSource ? r0 : r3;
    const Reg pitches = r6;

    // Pitches are read first because loading three source pointers overwrites r2, the address of
    // the source pitches.
    a.ldmia(isSource ? r2 : r1, range(pitches, pitches + (count - 1)));
    a.ldmia(pointers, range(pointers, pointers + (count - 1)));
    // This precedes the store, so the frame keeps the moved pointers.
    if (isSource && (flags & MDY_AT_RECTANGLE)) moveToRectangle(state);
    MDyStoreRegsToFrame(pitches, (isSource ? frame.srcPitch : frame.dstPitch).offset, count, r12, state);
    MDyStoreRegsToFrame(pointers, (isSource ? frame.srcBase : frame.dstBase).offset, count, r12, state);

    for (int i = 0; (flags & MDY_ROW_ADVANCE) && i < count; ++i) {
        findRowAdvance(isSource, i, pitches + i, state);
        a.str(r12, (isSource ? frame.srcNext : frame.dstNext)[i]);
    }
}

void MInitPara(MDyConvState* state, int srcFlags, int dstFlags) {
    const Assembler a = state->assembler();
    const Frame& frame = state->frame;
    const SourceAxis &x = state->x, &y = state->y;
    a.push(kSaved | lr);
    a.ldmia(r0, range(r6, r9));
    keepWholeBlocks(a, state->block);
    a.sub(sp, sp, alignedSize(frame));
    MDyStoreRegsToFrame(r6, frame.left.offset, 4, r12, state);
    MInitStretchAxis(state, x.step, frame.xPosition.offset, x.dstOrigin, x.srcOrigin, r6);
    MInitStretchAxis(state, y.step, frame.yPosition.offset, y.dstOrigin, y.srcOrigin, r7);

    MInitParaSide(state, dstFlags, false);
    // The argument lies above the frame and the saved registers: a frame of 104 bytes puts it at
    // sp + 144.
    a.ldr(r0, at(sp, alignedSize(frame) + kSavedBytes));  // the fifth argument
    MInitParaSide(state, srcFlags, true);
}

void convert::emitEpilogue(MDyConvState* state) {
    const Assembler a = state->assembler();
    a.add(sp, sp, alignedSize(state->frame));
    a.pop(kSaved | pc);
}
