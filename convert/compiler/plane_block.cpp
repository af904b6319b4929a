// Storing blocks of planes, a row at a time.
#include "convert/compiler/plane_block.h"

using namespace ozve;
using namespace ozve::convert;

namespace {

void storeSamples(Assembler a, int count, Reg samples, Address to) {
    a.transfer(MDYN_STR, count == 1 ? MDYN_BYTE : count == 2 ? MDYN_HALFWORD : 0, samples, to);
}

// Stores the chroma of row 0 or 1 of a block.
void storeChromaRow(int blockWidth, Reg pointer, Reg value, Reg temp, int component, int row, MDyConvState* state) {
    const Assembler a = state->assembler();
    if (state->dstComponents == 1) return;
    if (row == 1) a.ldr(temp, state->frame.dstPitch[component]);
    storeSamples(a, blockWidth / state->conv.dstSubX[component], value, row == 1 ? at(pointer, temp) : at(pointer));
}

}  // namespace

PlaneBlock::Place PlaneBlock::placeOf(int row, int column) {
    const MPPConverter& conv = state_->conv;
    const int across = conv.swapAxes ? row : column;
    const int down = conv.swapAxes ? column : row;
    const Reg reg = rows_[down / conv.dstSubY[component_]];
    const int byte = (conv.mirrorX ? 3 - across : across) / conv.dstSubX[component_];
    return {reg, 8 * byte, gathering_.opFor(reg)};
}

void PlaneBlock::put(Reg sample, int row, int column) {
    const auto [reg, pos, op] = placeOf(row, column);
    MDySmartShift(reg, reg, sample, pos, op, &state_->buffer);
}

void PlaneBlock::store(Reg pointer, Reg pitch) const {
    const MPPConverter& conv = state_->conv;
    MDyStore4x4Block(rows_.data(), conv.dstSubX[component_], conv.dstSubY[component_], pointer, pitch, state_);
    MDyAdvanceDstPtr(pointer, pitch, component_, 4, state_);
}

void MDyStore4x4Block(const Reg rows[4], int hSub, int vSub, Reg pointer, Reg pitch, MDyConvState* state) {
    const Assembler a = state->assembler();
    storeSamples(a, 4 / hSub, rows[0], at(pointer));
    storeSamples(a, 4 / hSub, rows[1], at(pointer, pitch));
    if (vSub == 2) return;
    const Reg lowerHalf = rows[0];
    a.add(lowerHalf, pointer, lsl(pitch, 1));
    storeSamples(a, 4 / hSub, rows[2], at(lowerHalf));
    storeSamples(a, 4 / hSub, rows[3], at(lowerHalf, pitch));
}

int MDynStorUV(Reg pointer, Reg value, Reg temp, int component, MDyConvState* state) {
    storeChromaRow(2, pointer, value, temp, component, 0, state);
    if (state->dstComponents == 1 || state->conv.dstSubY[component] == 2) return 0;
    state->assembler().mov(value, lsr(value, 16));
    storeChromaRow(2, pointer, value, temp, component, 1, state);
    return 0;
}

int MDynStorUVEX(Reg pointer, Reg value, Reg temp, int component, int row, MDyConvState* state) {
    storeChromaRow(4, pointer, value, temp, component, row, state);
    return 0;
}
