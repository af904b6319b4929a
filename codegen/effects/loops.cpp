// Every loop counts columns and rows of the image, never addresses. A one-pixel pass over subsampled chroma visits each
// sample once, as the last of its pixels that the rectangle holds.
#include "codegen/effects/loops.h"

using namespace ozve;
using namespace ozve::codegen;

namespace {

// r3 is saved only to keep the stack aligned to 8 bytes.
constexpr RegList kSaved = range(r3, r11);
constexpr int kSavedBytes = 10 * 4;

// A multiple of 8, as the stack must be.
constexpr int kFrameBytes = sizeof(Frame);
static_assert(kFrameBytes % 8 == 0);

constexpr Address dstRowsOf(int plane) { return inFrame(offsetof(Frame, dstRows), plane); }
constexpr Address layerRowsOf(int plane) { return inFrame(offsetof(Frame, layerRows), plane); }
constexpr Address kMaskRows = inFrame(offsetof(Frame, maskRows));

bool readsLayer(const State* s) { return s->ctx->mergeFillActive && s->ctx->hasLayer; }
bool readsMask(const State* s) { return s->ctx->mergeFillActive && s->ctx->hasMask; }

// A register that the loop points into each row.
struct Pointer {
    Reg reg;
    Address rows;
    int shiftY;
    bool runsAlong;  // with the column; otherwise it stays at the start of the row
    Address rowStep;
};

template <class Visit>
void forEachPointer(State* s, Visit visit) {
    int count = 0;
    const auto add = [&](Reg reg, Address rows, int plane, bool runsAlong) {
        const int shiftY = planeShape(*s->ctx, plane).shiftY;
        visit(Pointer{reg, rows, shiftY, runsAlong, inFrame(offsetof(Frame, rowSteps), count++)});
    };
    add(rSrc, srcRowsOf(s->plane), s->plane, true);
    add(rDst, dstRowsOf(s->plane), s->plane, true);
    if (readsLayer(s)) add(rLayer, layerRowsOf(s->plane), s->plane, true);
    if (readsMask(s)) add(rMaskRow, kMaskRows, 0, false);
    for (int plane = 1; s->hasChromaInPass() && plane < 3; ++plane) {
        add(kSrcPlanes[plane], srcRowsOf(plane), plane, false);
        add(kDstPlanes[plane], dstRowsOf(plane), plane, false);
    }
}

void moveToLastOfPair(Assembler a, Reg position, Address last) {
    a.ldr(r9, last);
    a.orr(position, position, 1);
    a.cmp(position, r9);
    a.when(gt).mov(position, r9);
}

void repeatUpTo(Assembler a, Reg position, Address last, Label& loop) {
    a.ldr(r9, last);
    a.cmp(position, r9);
    a.b(le, loop);
}

void emitPixel(State* s) {
    const Assembler a = s->assembler();
    if (s->shape().shiftX != 0) moveToLastOfPair(a, rX, kLastColumn);
    if (s->takesAllPlanes) readNext(s);
    if (s->recipe->pixel) s->recipe->pixel(s);
    if (s->takesAllPlanes) writeNext(s);
    a.add(rX, rX, 1);
}

void emitPass(State* s) {
    MDyn_InitPtr(s);
    MDyn_PreloadSrc(s);
    s->takesAllPlanes ? MDyn_HoldReg(s) : MDyn_HoldReg1x(s);

    Label columnLoop;
    s->assembler().bind(columnLoop);
    if (s->takesBlocks) {
        blockBodyOf(s)(s);
    } else {
        emitPixel(s);
    }
    repeatUpTo(s->assembler(), rX, kLastColumn, columnLoop);

    if (s->recipe->endRow) s->recipe->endRow(s);
    MDyn_CalPtr(s);
}

}  // namespace

ZVEResult codegen::buildFunction(State* s) {
    EffectCtx& ctx = *s->ctx;
    s->takesAllPlanes = walkOf(s) == Walk::AllPlanes;
    const int passes = walkOf(s) == Walk::EachPlane ? int(ctx.planeCount) : 1;
    // Into an area of its own, so that a build that fails leaves the step as it was.
    CodeArea code;
    ZVE_TRY(buildCode(code, s->emit, {&s->tables[0], &s->tables[1], &s->tables[2]}, [&](Assembler a) {
        std::ranges::copy(ctx.compileParams, s->regHold);
        a.push(kSaved | lr);
        a.subConst(sp, sp, kFrameBytes);
        MDyn_BackInputParam(s);
        for (s->plane = 0; s->plane < passes; ++s->plane) {
            emitPass(s);
        }
        a.addConst(sp, sp, kFrameBytes);
        a.pop(kSaved | pc);
    }));
    (s->takesBlocks ? ctx.code4x : ctx.code1x) = std::move(code);
    return ZVE_OK;
}

void codegen::leaveBlockRow(State* s) {
    if (s->rowsOfBlock() == 1) return;
    const Assembler a = s->assembler();
    const bool goesDown = s->blockRow == 0;
    forEachPointer(s, [&](const Pointer& pointer) {
        if (pointer.shiftY != 0) return;
        a.ldr(r9, pointer.rowStep);
        if (goesDown && pointer.runsAlong) a.sub(pointer.reg, pointer.reg, s->shape().offsetOf(kBlockWidth));
        a.process(goesDown ? MDYN_ADD : MDYN_SUB, pointer.reg, pointer.reg, r9);
    });
    if (goesDown) a.sub(rX, rX, kBlockWidth);
}

void codegen::packSample(State* s, Reg pack, int index) {
    MDyn_SmartShift(pack, pack, rSample, MDYN_LSL, 8 * index, index == 0 ? MDYN_MOV : MDYN_ORR, &s->emit);
    s->assembler().add(rX, rX, 1 << s->shape().shiftX);
}

// The arguments are the rectangle, and the PlaneRows of the destination, the source, the layer and the mask.
int MDyn_BackInputParam(State* s) {
    const Assembler a = s->assembler();
    const auto keep = [&](Address slot, Address from) {
        a.ldr(r4, from);
        a.str(r4, slot);
    };
    a.ldmia(r0, range(r4, r7));
    a.sub(r6, r6, 1);
    a.sub(r7, r7, 1);
    a.add(r0, sp, kLeft.offset);
    a.stmia(r0, range(r4, r7));

    for (int plane = 0; plane < int(s->ctx->planeCount); ++plane) {
        keep(dstRowsOf(plane), at(r1, 4 * plane));
        keep(srcRowsOf(plane), at(r2, 4 * plane));
        if (readsLayer(s)) keep(layerRowsOf(plane), at(r3, 4 * plane));
    }
    if (readsMask(s)) {
        a.ldr(r0, at(sp, kFrameBytes + kSavedBytes));
        keep(kMaskRows, at(r0));
    }
    return 0;
}

int MDyn_InitPtr(State* s) {
    const Assembler a = s->assembler();
    a.ldr(r11, kTop);
    s->rowLoop = {};
    a.bind(s->rowLoop);
    if (!s->takesBlocks && s->shape().shiftY != 0) moveToLastOfPair(a, r11, kLastRow);
    a.str(r11, kY);
    return MDyn_GetPtr(s);
}

// The row is in r11.
int MDyn_GetPtr(State* s) {
    const Assembler a = s->assembler();
    a.ldr(rX, kLeft);
    offsetOfColumn(a, r8, rX, s->shape());
    forEachPointer(s, [&](const Pointer& pointer) {
        a.ldr(r9, pointer.rows);
        a.mov(r10, lsr(r11, pointer.shiftY));
        a.ldr(pointer.reg, pre(r9, lsl(r10, 2)));
        if (s->rowsOfBlock() == 2 && pointer.shiftY == 0) {
            a.ldr(r9, at(r9, 4));
            a.sub(r9, r9, pointer.reg);
            a.str(r9, pointer.rowStep);
        }
        if (pointer.reg == rSrc && s->hasFourthByte()) a.str(rSrc, kFourthBytes);
        if (pointer.runsAlong) a.add(pointer.reg, pointer.reg, r8);
    });
    return 0;
}

int MDyn_CalPtr(State* s) {
    const Assembler a = s->assembler();
    a.ldr(r11, kY);
    a.add(r11, r11, s->takesBlocks && !s->isRgb() ? 2 : 1);
    repeatUpTo(a, r11, kLastRow, s->rowLoop);
    return 0;
}

int MDyn_HoldReg1x(State* s) {
    if (s->recipe->startRow) s->recipe->startRow(s);
    return 0;
}

int MDyn_HoldReg(State* s) {
    constexpr Reg kFree[] = {r1, r2, r4, r5};
    if (s->ctx->holdFlags & MDYN_MATRIX_HELD) MDyn_RGBHoldMatrix(kFree, int(std::size(kFree)), s);
    return MDyn_HoldReg1x(s);
}

int MDyn_PreloadSrc(State*) { return 0; }

int MDyn_ProcessRGB4x1(State* s) {
    if (s->ctx->work.get<LookupTables>()) return forEachPixelOfBlock(s, MDyn_LookUpTableRGB4x1);
    return forEachPixelOfBlock(s, s->ctx->effectId() == ZVE_EFFECT_Gray ? MDyn_GrayRGB4x1 : MDyn_MirrorRGB4x1);
}

int MDyn_CalBackUpPara(int flags, Regs pitches, Regs pointers, Reg width, Reg y, Reg x, Reg temp, State* s) {
    const Assembler a = s->assembler();
    const bool takesTwoRows = (flags & MDYN_FOUR_PIXELS) != 0 && !s->isRgb();
    const int planes = flags & MDYN_WITH_CHROMA ? int(s->ctx->planeCount) : 1;
    for (int plane = 0; plane < planes; ++plane) {
        const PlaneShape shape = planeShape(*s->ctx, plane);
        a.mov(temp, asr(y, shape.shiftY));
        a.mla(pointers[plane], temp, pitches[plane], pointers[plane]);
        offsetOfColumn(a, temp, x, shape);
        a.add(pointers[plane], pointers[plane], temp);
        offsetOfColumn(a, temp, width, shape);
        a.rsb(pitches[plane], temp, lsl(pitches[plane], takesTwoRows && shape.shiftY == 0 ? 1 : 0));
    }
    return 0;
}
