/*
 * Emits the steps of a sliding sum over plane 0. startSums clears the sums and adds the first
 * columns, which also sets rRows; from then on a pixel costs one column added and one removed,
 * whatever the window's width.
 */
#include "codegen/effects/window.h"

using namespace ozve;
using namespace ozve::codegen;

void codegen::pointAtRowEntry(State* s) {
    const Assembler a = s->assembler();
    a.ldr(rRows, srcRowsOf(0));
    a.ldr(r9, kY);
    a.add(rRows, rRows, lsl(r9, 2));
}

void codegen::readCentre(State* s) {
    s->assembler().ldr(kPixel[2], at(rRows));
    offsetOfColumn(s->assembler(), kPixel[1], rX, s->shape());
    readWithChroma(s, kPixel[2], kPixel[1]);
}

void codegen::startSums(State* s, int before, int after, int reach) {
    for (int c = 0; c < s->channels(); ++c) {
        s->assembler().mov(kSums[c], 0);
    }
    forEachFirstColumn(s, before, after, [&] { MDyn_FocusSUM(kSums, reach, MDYN_ADD, s); });
}

void codegen::addColumn(State* s, int across, int reach) {
    s->assembler().addConst(rColumn, rX, across);
    MDyn_FocusSUM(kSums, reach, MDYN_ADD, s);
}

// A column outside the image is clipped to the same edge column as when it was added, so the sums
// stay exact.
void codegen::removeColumn(State* s, int across, int reach) {
    s->assembler().addConst(rColumn, rX, across);
    MDyn_FocusSUM(kSums, reach, MDYN_SUB, s);
}

int MDyn_FocusSUM(Regs sums, int reach, int op, State* s) {
    forEachInColumn(s, reach, [&] {
        for (int c = 0; c < s->channels(); ++c) {
            s->assembler().process(op == MDYN_ADD ? MDYN_ADD : MDYN_SUB, sums[c], sums[c], kPixel[c]);
        }
    });
    return 0;
}
