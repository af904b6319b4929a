// Each cell is the mean of every second pixel both ways. That is worked out as a row enters the cell, and then kept.
#include "effects/kernels/spatial/mosaic.h"

#include "codegen/effects/loops.h"

using namespace ozve;
using namespace ozve::codegen;
using spatial::Mosaic;

namespace {

// Every row sums its cells anew, which for larger ones would take far longer than the built-in filter.
constexpr int kLargestCell = 256;
constexpr int kStride = 2;

// The two rows of a block may lie in different cells, so each keeps its own.
constexpr Address cellEndOf(int blockRow) { return scratchWord(4 * blockRow); }
constexpr Address colourOf(int blockRow, int channel) { return scratchWord(4 * blockRow + 1 + channel); }

void startRow(State* s) {
    s->assembler().mov(r9, 0);
    for (int row = 0; row < s->rowsOfBlock(); ++row) {
        s->assembler().str(r9, cellEndOf(row));
    }
}

// kOther = the sums of the cell that holds the sample in progress.
void sumCell(State* s, int size) {
    constexpr Reg rCellLeft = r1, rRow = r2, rColumn = r5, rCellBottom = lr;
    const Assembler a = s->assembler();
    remainderOf(a, r10, rX, r9, size);
    a.sub(rCellLeft, rX, r10);
    a.addConst(r9, rCellLeft, size);
    a.str(r9, cellEndOf(s->blockRow));
    loadY(s, rRow);
    remainderOf(a, r10, rRow, r9, size);
    a.sub(rRow, rRow, r10);
    a.addConst(rCellBottom, rRow, size);
    for (int c = 0; c < s->channels(); ++c) {
        a.mov(kOther[c], 0);
    }

    Label row, column;
    a.bind(row);
    a.mov(rSrc, rRow);
    toSourceRow(s, rSrc, r6);
    a.mov(rColumn, rCellLeft);
    a.bind(column);
    a.mov(r6, rColumn);
    MDyn_MIN(r6, r7, s->ctx->srcWidth - 1, s);
    offsetOfColumn(a, r6, r6, s->shape());
    readAt(s, kPixel, rSrc, r6);
    for (int c = 0; c < s->channels(); ++c) {
        a.add(kOther[c], kOther[c], kPixel[c]);
    }
    a.ldr(r6, cellEndOf(s->blockRow));
    a.add(rColumn, rColumn, kStride);
    a.cmp(rColumn, r6);
    a.b(lt, column);
    a.add(rRow, rRow, kStride);
    a.cmp(rRow, rCellBottom);
    a.b(lt, row);
}

void readCellColour(State* s) {
    const Assembler a = s->assembler();
    const int size = s->work<Mosaic>().cellSize, samplesAcross = divideRoundingUp(size, kStride);
    Label known;
    a.ldr(r9, cellEndOf(s->blockRow));
    a.cmp(rX, r9);
    a.b(lt, known);
    sumCell(s, size);
    for (int c = 0; c < s->channels(); ++c) {
        divide(a, kOther[c], kOther[c], r6, samplesAcross * samplesAcross);
        a.str(kOther[c], colourOf(s->blockRow, c));
    }
    a.bind(known);
    for (int c = 0; c < s->channels(); ++c) {
        a.ldr(kPixel[c], colourOf(s->blockRow, c));
    }
}

}  // namespace

int MDyn_Mosaic(State* s) {
    readCellColour(s);
    return writeNext(s);
}

int MDyn_MosaicYUV4x2(State* s) { return forEachSampleOfBlock(s, readCellColour); }

constexpr Recipe codegen::kMosaic{
    .suits = [](const EffectCtx& ctx) { return ctx.work.get<Mosaic>()->cellSize <= kLargestCell; },
    .startRow = startRow,
    .walk = Walk::EachPlane,
    .pixel = MDyn_Mosaic,
    .yuvBlock = MDyn_MosaicYUV4x2};
