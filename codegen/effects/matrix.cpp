// A colour matrix, in the cheapest form that its shape and its constants allow.
#include "codegen/effects/arithmetic.h"

using namespace ozve;
using namespace ozve::codegen;

namespace {

constexpr int kOffsetColumn = 3;
constexpr int indexOf(int row, int column) { return 4 * row + column; }

bool isNeverHeld(const State* s, int index) { return s->regHold[index] == MDYN_NEVER_HELD; }

// rd = value * a coefficient, or rd += that.
void emitTerm(State* s, Reg rd, Reg value, int index, bool isFirst, Reg scratch) {
    const Assembler a = s->assembler();
    if (!isNeverHeld(s, index)) {
        MDyn_SmartMul(isFirst ? MDYN_MUL : MDYN_MLA, rd, MDyn_GetReg(scratch, index, s), value, rd, s);
        return;
    }
    a.mulConst(isFirst ? rd : scratch, value, scratch, s->ctx->holdConst[index]);
    if (!isFirst) a.add(rd, rd, scratch);
}

// rd = some columns of a row, and its offset. Of the channels, rd may be the first that is used.
void emitRow(State* s, Reg rd, Regs pixel, int row, std::initializer_list<int> columns, Reg scratch) {
    const Assembler a = s->assembler();
    bool isFirst = true;
    for (const int column : columns) {
        if (s->ctx->holdConst[indexOf(row, column)] == 0) continue;
        emitTerm(s, rd, pixel[column], indexOf(row, column), isFirst, scratch);
        isFirst = false;
    }
    const int index = indexOf(row, kOffsetColumn), offset = s->ctx->holdConst[index];
    if (isFirst) return a.movConst(rd, offset);
    if (offset == 0 || isNeverHeld(s, index)) return a.addConst(rd, rd, offset);
    a.add(rd, rd, MDyn_GetReg(scratch, index, s));
}

void clip(State* s, Reg rd, Reg result, int row) {
    s->assembler().mov(rd, asr(result, 8));
    if (s->limitsHigh[row]) MDyn_MIN(rd, rd, 255, s);
    if (s->limitsLow[row]) MDyn_MAX(rd, rd, 0, s);
}

}  // namespace

Reg MDyn_GetReg(Reg rd, int index, State* s) {
    if (s->regHold[index] != MDYN_NOT_HELD && !isNeverHeld(s, index)) return Reg(s->regHold[index]);
    s->assembler().movConst(rd, s->ctx->holdConst[index]);
    return rd;
}

int MDyn_RGBHoldMatrix(const Reg* registers, int count, State* s) {
    constexpr int kOffsetsFirst[] = {3, 7, 11, 0, 1, 2, 4, 5, 6, 8, 9, 10};
    int used = 0;
    for (const int index : kOffsetsFirst) {
        if (!s->isRgb() || used == count || s->regHold[index] != MDYN_NOT_HELD) continue;
        s->regHold[index] = int(MDyn_GetReg(registers[used++], index, s));
    }
    return 0;
}

int MDyn_Cilp(Regs from, Regs to, State* s) {
    for (int c = 2; c >= 0; --c) {
        clip(s, to[c], from[c], c);
    }
    return 0;
}

int MDyn_CalMatrixStandard(Regs pixel, Regs temps, State* s) {
    for (int c = 0; c < 3; ++c) {
        const int op = s->ctx->holdConst[indexOf(c, c)] >= 1 ? MDYN_ADD : MDYN_SUB;
        s->assembler().process(op, pixel[c], MDyn_GetReg(temps[0], indexOf(c, kOffsetColumn), s), lsl(pixel[c], 8));
    }
    return MDyn_Cilp(pixel, pixel, s);
}

int MDyn_CalMatrixDiagonal(Regs pixel, Regs temps, State* s) {
    for (int c = 0; c < 3; ++c) {
        emitRow(s, pixel[c], pixel, c, {c}, temps[0]);
    }
    return MDyn_Cilp(pixel, pixel, s);
}

int MDyn_CalMatrixSample(Regs pixel, Regs temps, State* s) {
    emitRow(s, temps[1], pixel, 0, {0, 1, 2}, temps[0]);
    return MDyn_Cilp({{temps[1], temps[1], temps[1]}}, pixel, s);
}

int MDyn_CalMatrixNormal(Regs pixel, Regs temps, State* s) {
    const Regs results{{temps[0], temps[1], pixel[0]}};
    for (int row = 0; row < 3; ++row) {
        emitRow(s, results[row], pixel, row, {0, 1, 2}, temps[2]);
    }
    return MDyn_Cilp(results, pixel, s);
}

int MDyn_CalMatrixEx(Regs pixel, Regs temps, State* s) {
    switch (s->ctx->holdFlags) {
    case MDYN_MATRIX_DIAGONAL: return MDyn_CalMatrixDiagonal(pixel, temps, s);
    case MDYN_MATRIX_SINGLE_ROW: return MDyn_CalMatrixSample(pixel, temps, s);
    case MDYN_MATRIX_UNIT_DIAGONAL: return MDyn_CalMatrixStandard(pixel, temps, s);
    default: return MDyn_CalMatrixNormal(pixel, temps, s);
    }
}

int MDyn_CalMatrix_OneLine(Regs pixel, Reg scratch, int row, State* s) {
    emitRow(s, pixel[0], pixel, row, {0, 1, 2}, scratch);
    clip(s, pixel[0], pixel[0], row);
    return 0;
}
