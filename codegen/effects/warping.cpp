/*
 * Emits a loop that reads an output pixel from a source position scaled about the middle of the
 * image. MDyn_Warping_Init loads three tables at the start of a row, and MDyn_Warping_GetPoint
 * relies on their registers afterwards. The single-pixel and the block function share that second
 * step, so both find positions alike.
 */
#include "effects/kernels/spatial/warping.h"

#include "codegen/effects/loops.h"

using namespace ozve;
using namespace ozve::codegen;
using spatial::Warping;

namespace {

constexpr Reg rColumnTerms = r1, rRowTerms = r2, rScale = r5;

// A position along an axis of `size` pixels, with its offset from the middle scaled.
void scaleFromMiddle(State* s, Reg rd, Reg position, int size) {
    const Assembler a = s->assembler();
    a.movConst(r9, size - 1);
    // The offset is doubled, so that it stays whole when an even size has its middle between two
    // pixels. At kUnitScale, position 10 of 100 gives -79, and the sum is 20.5 * kUnitScale.
    a.rsb(rd, r9, lsl(position, 1));
    a.movConst(r9, size * Warping::kUnitScale - Warping::kUnitScale / 2);
    a.mla(rd, rScale, rd, r9);
    a.mov(rd, asr(rd, 15));
    MDyn_ClipDataConst(rd, r9, 0, size - 1, s);
}

}  // namespace

int MDyn_Warping_Init(State* s) {
    const auto& warp = s->work<Warping>();
    s->loadTable(rTable, warp.scales);
    s->loadTable(rColumnTerms, warp.columnTerms);
    s->loadTable(rRowTerms, warp.rowTerms);
    return 0;
}

int MDyn_Warping_GetPoint(State* s) {
    constexpr Reg rRow = r10, rColumn = r11, rLastRow = r8;
    const Assembler a = s->assembler();
    loadY(s, rRow);
    a.ldr(rScale, at(rColumnTerms, lsl(rX, 2)));
    a.ldr(r9, at(rRowTerms, lsl(rRow, 2)));
    a.add(rScale, rScale, r9);
    // The sum indexes the scales next, so it must not pass kRim.
    MDyn_MIN(rScale, r9, Warping::kRim, s);
    a.ldr(rScale, at(rTable, lsl(rScale, 2)));
    scaleFromMiddle(s, rColumn, rX, s->ctx->srcWidth);

    // Rows are counted upwards.
    a.movConst(rLastRow, s->ctx->srcHeight - 1);
    // The shift in scaleFromMiddle rounds down; on the mirrored row, a fraction therefore goes
    // towards the bottom of the picture.
    a.sub(rRow, rLastRow, rRow);
    scaleFromMiddle(s, rRow, rRow, s->ctx->srcHeight);
    a.sub(rRow, rLastRow, rRow);
    readSourceAt(s, rColumn, rRow);
    return 0;
}

int MDyn_Warping(State* s) {
    MDyn_Warping_GetPoint(s);
    return writeNext(s);
}

int MDyn_WarpYUV4x2(State* s) { return forEachSampleOfBlock(s, MDyn_Warping_GetPoint); }

constexpr Recipe codegen::kWarping{.startRow = [](State* s) { MDyn_Warping_Init(s); },
                                   .walk = Walk::EachPlane,
                                   .pixel = MDyn_Warping,
                                   .yuvBlock = MDyn_WarpYUV4x2};
