// Reading one pixel of any format at a 16.16 position, by nearest neighbour or between four.
//
//   r12, r1   the source columns to the left and the right of the position
//   r11       the weight of the right one, in 65536ths
#include <bit>

#include "convert/compiler/pixel_steps.h"
#include "convert/compiler/rgb_blocks.h"

using namespace ozve;
using namespace ozve::convert;

namespace {

constexpr Reg rLeft = r12, rRight = r1, rFraction = r11;

// Keeps a position from the first pixel to the last of a range.
void clampPosition(Assembler a, Reg position, Reg temp, int begin, int end) {
    a.movConst(temp, begin * kUnitStep);
    a.cmp(position, temp);
    a.when(lt).mov(position, temp);
    a.movConst(temp, (end - 1) * kUnitStep);
    a.cmp(position, temp);
    a.when(gt).mov(position, temp);
}

void findColumns(bool clamp, int column, MDyConvState* state) {
    const Assembler a = state->assembler();
    const Reg position = column == 0 && !clamp ? lr : r10;
    if (position != lr) a.addConst(position, lr, column * state->x.step);
    if (clamp) clampPosition(a, position, r11, state->conv.srcRect.left, state->conv.srcRect.right);
    a.mov(rLeft, asr(position, 16));
    if (!state->interpolates) return;
    a.subs(rFraction, position, lsl(rLeft, 16));
    a.add(rRight, rLeft, 1);
    // The last column has nothing to its right, and needs nothing.
    if (clamp) a.when(eq).mov(rRight, rLeft);
}

// from += (to - from) * weight >> 16. Overwrites `to`.
void blend(Reg from, Reg to, Reg weight, MDyConvState* state) {
    const Assembler a = state->assembler();
    a.sub(to, to, from);
    if (state->hasDspMultiplies()) return a.smlawb(from, weight, to, from);
    a.mul(to, weight, to);
    a.add(from, from, asr(to, 16));
}

// Turns a register that counts the samples of a component into their offset in the row.
Operand offsetOfSample(Reg sample, int component, Reg temp, MDyConvState* state) {
    const Assembler a = state->assembler();
    const FormatClass cls = state->ctx.srcDesc.cls;
    const unsigned step = state->conv.src.step[component];
    if (component == 0 && cls == kClassYyuv) {
        a.bic(temp, sample, 1);
        a.add(sample, sample, temp);
        return sample;
    }
    if (component == 0 && exchangesLumas(cls)) a.eor(sample, sample, 1);
    if (std::has_single_bit(step)) return lsl(sample, std::countr_zero(step));
    a.mulConst(sample, sample, temp, int(step));
    return sample;
}

void readYuv(int row, bool chroma, MDyConvState* state) {
    if (chroma && state->srcComponents == 1) loadNeutralChroma(state->assembler());
    for (int i = 1; chroma && i < state->srcComponents; ++i)
        MDyNearestSample(r6 + i, i, row, state);
    state->interpolates ? MDyBilinearSample(r6, row, state) : MDyNearestSample(r6, 0, row, state);
}

void readRgb(int row, MDyConvState* state) {
    const Assembler a = state->assembler();
    const bool indexed = state->ctx.srcDesc.isIndexed();
    const Reg palette = r8;
    const auto loadWord = [&](Reg dst, Reg column) {
        if (!indexed) return loadPixelWordAt(dst, r0, column, r6, state);
        MDyLoadMaskedSample(dst, r0, column, r6, state);
        a.ldr(dst, at(palette, lsl(dst, 2)));
    };
    if (indexed) a.adr(palette, state->table.label);
    a.ldr(r0, state->frame.srcRows[0][row]);
    loadWord(r9, rLeft);
    if (state->interpolates) {
        loadWord(r10, rRight);
        a.ldr(r6, state->frame.below[row]);
        a.add(r0, r0, r6);
        loadWord(r2, rLeft);
        loadWord(r1, rRight);
    }
    unpackPixel(row, state);
}

}  // namespace

void MDyStretchRowSetup(int row, MDyConvState* state) {
    const Assembler a = state->assembler();
    const Frame& frame = state->frame;
    const Reg position = r9, srcRow = r6;
    a.ldr(position, frame.yPosition);
    a.addConst(r10, position, state->y.step);
    a.str(r10, frame.yPosition);
    if (state->interpolates) clampPosition(a, position, r10, state->conv.srcRect.top, state->conv.srcRect.bottom);
    a.mov(srcRow, asr(position, 16));

    if (state->interpolates) {
        // The last row has nothing below it, and needs nothing.
        a.subs(r7, position, lsl(srcRow, 16));
        a.str(r7, frame.yFraction[row]);
        a.when(ne).ldr(r7, frame.srcPitch);
        a.str(r7, frame.below[row]);
    }
    for (int i = 0; i < state->srcComponents; ++i) {
        if (i == 1) divideCoordinate(a, srcRow, srcRow, r10, state->y.srcSub);
        a.ldr(r10, frame.srcPitch[i]);
        a.ldr(r11, frame.srcBase[i]);
        a.mla(r11, srcRow, r10, r11);
        a.str(r11, frame.srcRows[i][row]);
    }
}

void MDyNearestSample(Reg dst, int component, int row, MDyConvState* state) {
    const Assembler a = state->assembler();
    // Luma is read last, and so may use up the column.
    const Reg sample = component == 0 ? rLeft : dst;
    a.ldr(r0, state->frame.srcRows[component][row]);
    divideCoordinate(a, sample, rLeft, r9, state->x.srcSubOf(component));
    a.ldrb(dst, at(r0, offsetOfSample(sample, component, r9, state)));
}

void MDyBilinearSample(Reg dst, int row, MDyConvState* state) {
    const Assembler a = state->assembler();
    const Frame& frame = state->frame;
    const Operand left = offsetOfSample(rLeft, 0, r9, state);
    const Operand right = offsetOfSample(rRight, 0, r9, state);
    a.ldr(r0, frame.srcRows[0][row]);
    a.ldr(r2, frame.below[row]);
    a.ldrb(dst, at(r0, left));
    a.ldrb(r10, at(r0, right));
    a.add(r0, r0, r2);
    a.ldrb(r2, at(r0, left));
    a.ldrb(r9, at(r0, right));
    a.ldr(r0, frame.yFraction[row]);
    blend(dst, r10, rFraction, state);
    blend(r2, r9, rFraction, state);
    blend(dst, r2, r0, state);
}

void MDyBilinearPacked(Reg dst, int channel, int row, MDyConvState* state) {
    const Assembler a = state->assembler();
    const BitField field = state->srcRgb.field[channel];
    extractChannel(a, dst, r9, field);
    if (!state->interpolates) return;
    extractChannel(a, r0, r10, field);
    blend(dst, r0, rFraction, state);
    extractChannel(a, r12, r2, field);
    extractChannel(a, r0, r1, field);
    blend(r12, r0, rFraction, state);
    a.ldr(r0, state->frame.yFraction[row]);
    blend(dst, r12, r0, state);
}

void MDyLoadMaskedSample(Reg dst, Reg row, Reg column, Reg temp, MDyConvState* state) {
    const Assembler a = state->assembler();
    const unsigned bits = state->ctx.srcDesc.indexBits;
    if (bits == 8) return a.ldrb(dst, at(row, column));
    // The first pixel of a byte is in its highest bits.
    a.mvn(temp, lsl(column, std::countr_zero(bits)));
    a.and_(temp, temp, 8 - bits);
    a.ldrb(dst, at(row, lsr(column, std::countr_zero(8 / bits))));
    a.mov(dst, lsr(dst, temp));
    a.and_(dst, dst, (1 << bits) - 1);
}

void MDyReadPixelStretch(int clamp, int row, int column, int chroma, MDyConvState* state) {
    findColumns(clamp, column, state);
    state->ctx.srcDesc.isRgb() ? readRgb(row, state) : readYuv(row, chroma, state);
}
