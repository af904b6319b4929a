// A window that slides along a row of plane 0. Between pixels it lacks its right column: a body adds that, uses the
// window, and takes its left column away. Columns outside the image repeat its edge, as the row tables do for rows.
#pragma once

#include "codegen/effects/loops.h"

namespace ozve::codegen {

inline constexpr Reg rRows = rSrc;  // points at the row table's entry for the row in progress
inline constexpr Reg rColumn = r9;

void pointAtRowEntry(State* s);

// kPixel = the source under the pixel in progress, as readWithChroma reads it.
void readCentre(State* s);

// Runs visit() with each pixel of column rColumn in kPixel, from `reach` rows above to as many below. Takes kOther.
template <class Visit>
void forEachInColumn(State* s, int reach, Visit visit) {
    constexpr Reg rEntry = r10, rRemaining = r11;
    const Assembler a = s->assembler();
    const auto visitRow = [&](Address entry) {
        a.ldr(kPixel[2], entry);
        readAt(s, kPixel, kPixel[2], rColumn);
        visit();
    };
    MDyn_ClipDataConst(rColumn, r10, 0, s->ctx->srcWidth - 1, s);
    offsetOfColumn(a, rColumn, rColumn, s->shape());
    if (reach <= 1) {
        for (int down = -reach; down <= reach; ++down) {
            visitRow(at(rRows, 4 * down));
        }
        return;
    }
    Label row;
    a.subConst(rEntry, rRows, 4 * reach);
    a.movConst(rRemaining, 2 * reach + 1);
    a.bind(row);
    visitRow(post(rEntry, 4));
    a.subs(rRemaining, rRemaining, 1);
    a.b(ne, row);
}

// At the start of a row: runs add() with rColumn at each column from `before` left of the first pixel up to, but
// without, the one `after` right of it. Takes r5.
template <class Add>
void forEachFirstColumn(State* s, int before, int after, Add add) {
    constexpr Reg rNext = r5;
    const Assembler a = s->assembler();
    Label column;
    pointAtRowEntry(s);
    a.subConst(rNext, rX, before);
    a.bind(column);
    a.mov(rColumn, rNext);
    add();
    a.add(rNext, rNext, 1);
    a.addConst(r9, rX, after);
    a.cmp(rNext, r9);
    a.b(lt, column);
}

// A window that is known by the sum of each channel.
inline constexpr Regs kSums{{r1, r2, r4}};

void startSums(State* s, int before, int after, int reach);

// The column `across` from the pixel in progress.
void addColumn(State* s, int across, int reach);
void removeColumn(State* s, int across, int reach);

}  // namespace ozve::codegen
