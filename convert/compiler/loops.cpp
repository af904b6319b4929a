// Walking the rows of both sides, and the destination along a row.
#include "convert/compiler/loops.h"

#include <bit>

using namespace ozve;
using namespace ozve::convert;

namespace {

int log2Of(int powerOfTwo) { return std::countr_zero(unsigned(powerOfTwo)); }

void advanceRows(Slot base, Slot next, int component, int components, MDyConvState* state) {
    const int first = component == MDY_ALL_COMPONENTS ? 0 : component;
    const int count = component == MDY_ALL_COMPONENTS ? components : 1;
    MDyLoadRegsFromFrame(r0, base[first].offset, count, r12, state);
    MDyAddRowAdvance(count, next[first].offset, r0, state);
    MDyStoreRegsToFrame(r0, base[first].offset, count, r12, state);
}

}  // namespace

void convert::startAtTop(MDyConvState* state) {
    const Assembler a = state->assembler();
    a.ldr(r9, state->frame.top);
    a.str(r9, state->frame.row);
}

void convert::repeatRows(Label& rowHead, MDyConvState* state) {
    const Assembler a = state->assembler();
    a.ldr(r9, state->frame.row);
    a.ldr(r10, state->frame.bottom);
    a.add(r9, r9, state->block.height);
    a.cmp(r9, r10);
    a.str(r9, state->frame.row);
    a.b(lt, rowHead);
}

void convert::advanceSrcRows(int component, MDyConvState* state) {
    advanceRows(state->frame.srcBase, state->frame.srcNext, component, state->srcComponents, state);
}

void MDyAdvanceDstRows(int component, MDyConvState* state) {
    advanceRows(state->frame.dstBase, state->frame.dstNext, component, state->dstComponents, state);
}

void MDyAddRowAdvance(int count, int slot, Reg first, MDyConvState* state) {
    const Assembler a = state->assembler();
    for (int i = 0; i < count; ++i) {
        a.ldr(r9, Slot{slot}[i]);
        a.add(first + i, first + i, r9);
    }
}

void MDyStartRowGroup(MDyConvState* state) {
    const Assembler a = state->assembler();
    const MPPConverter& conv = state->conv;
    if (!conv.mirrorX) return;
    for (int i = 0; i < state->dstComponents; ++i) {
        a.ldr(r9, state->frame.dstBase[i]);
        a.sub(r9, r9, (state->block.width / conv.dstSubX[i] - 1) * conv.dstStep[i]);
        a.str(r9, state->frame.dstBase[i]);
    }
}

void MDyInitRowSpan(Reg cursor, uint32_t perBlock, MDyConvState* state) {
    const Assembler a = state->assembler();
    a.ldr(r9, state->frame.left);
    a.ldr(r10, state->frame.right);
    a.sub(r9, r10, r9);
    a.mov(r9, lsr(r9, log2Of(state->block.width)));
    a.movConst(r10, perBlock);
    a.mla(r9, r10, r9, cursor);
    a.str(r9, state->frame.rowEnd);
}

void MDyCalcSrcRowPtrs(const Reg* rows, int n, int component, MDyConvState* state) {
    const Assembler a = state->assembler();
    const Frame& frame = state->frame;
    a.ldr(r10, frame.srcPitch[component]);
    a.ldr(r11, frame.srcBase[component]);
    for (int k = 0; k < n; ++k) {
        a.addConst(r6, lr, uint32_t(k) * uint32_t(state->y.step));
        a.mov(r6, lsr(r6, 16 + log2Of(state->y.srcSubOf(component))));
        a.mla(rows[k], r6, r10, r11);
        a.str(rows[k], frame.srcRows[component][k]);
    }
}

void MDyUpdateSrcRows(int n, int component, MDyConvState* state) {
    constexpr Reg kRows[] = {r0, r1, r2, r5};
    const Assembler a = state->assembler();
    a.ldr(lr, state->frame.yPosition);
    // Backwards, so that the registers are left with the rows of component 0.
    for (int i = state->srcComponents - 1; i >= 0; --i) {
        if (component == i || component == MDY_ALL_COMPONENTS) MDyCalcSrcRowPtrs(kRows, n, i, state);
    }
    a.addConst(lr, lr, uint32_t(n) * uint32_t(state->y.step));
    a.str(lr, state->frame.yPosition);
}

void MDyAdvanceDstPtr(Reg pointer, Reg pitch, int component, int n, MDyConvState* state) {
    const Assembler a = state->assembler();
    const int samples = n / state->x.dstSubOf(component);
    if (state->x.alongDstRows) return a.addConst(pointer, pointer, samples * state->conv.dst.step[component]);
    if (pitch == kNoRegister) a.ldr(pitch = r10, state->frame.dstPitch[component]);
    a.add(pointer, pointer, lsl(pitch, log2Of(samples)));
}

void MDyAdvanceDstPtrs2x2(Reg pitch, MDyConvState* state) {
    for (int i = 0; i < state->dstComponents; ++i)
        MDyAdvanceDstPtr(r3 + i, i == 0 ? pitch : kNoRegister, i, state->block.width, state);
}
