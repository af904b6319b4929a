#include "codegen/effects/loops.h"
#include "effects/kernels/spatial/rotation.h"

using namespace ozve;
using namespace ozve::codegen;
using spatial::Rotation;

namespace {

constexpr Reg rSines = lr, rCosines = r1, rExactY = r10, rExactX = r11;

// Of the four pixels around a position: the addresses of the two rows, the offsets of the two columns.
constexpr Address rowOf(int down) { return scratchWord(down); }
constexpr Address columnOf(int across) { return scratchWord(2 + across); }
constexpr Address kAcross = scratchWord(4), kDown = scratchWord(5);

void startRow(State* s) {
    s->loadTable(rSines, s->work<Rotation>().sines);
    s->loadTable(rCosines, s->work<Rotation>().cosines);
}

void wholePixelOf(State* s, Reg rd, Reg exact, int next, int size) {
    s->assembler().mov(rd, asr(exact, 16));
    s->assembler().addConst(rd, rd, next);
    MDyn_ClipDataConst(rd, r9, 0, size - 1, s);
}

// Leaves the address of a row in r7 and the offset of a column in r8: the position's own, or the next.
void findCorner(State* s, int next) {
    wholePixelOf(s, r7, rExactY, next, s->ctx->srcHeight);
    toSourceRow(s, r7, r9);
    wholePixelOf(s, r8, rExactX, next, s->ctx->srcWidth);
    offsetOfColumn(s->assembler(), r8, r8, s->shape());
}

// The fourth byte turns with the picture: the source need not reach under the output.
void takeFourthByteFromCorner(Assembler a) {
    a.add(r9, r7, r8);
    a.sub(r9, r9, lsl(rX, 2));
    a.str(r9, kFourthBytes);
}

void keepFraction(Assembler a, Reg exact, Address slot) {
    a.mov(exact, lsl(exact, 16));
    a.mov(exact, lsr(exact, 16));
    a.str(exact, slot);
}

// Along both rows, and then between them.
void interpolate(State* s) {
    constexpr Regs kLower{{r0, r2, r5}};
    const Reg fraction = s->isRgb() ? r4 : r5;  // only a plane has blocks, which need r4
    const Assembler a = s->assembler();
    const auto read = [&](Regs pixel, int across, int down) {
        a.ldr(pixel[1], rowOf(down));
        a.ldr(pixel[0], columnOf(across));
        readAt(s, pixel, pixel[1], pixel[0]);
    };
    for (const int next : {0, 1}) {
        if (next != 0) findCorner(s, next);
        a.str(r7, rowOf(next));
        a.str(r8, columnOf(next));
    }
    keepFraction(a, rExactX, kAcross);
    keepFraction(a, rExactY, kDown);
    a.ldr(fraction, kAcross);
    for (const int down : {0, 1}) {
        const Regs left = down == 0 ? kPixel : kLower;
        read(left, 0, down);
        read(kOther, 1, down);
        MDyn_Bilinear(left, kOther, fraction, s);
    }
    a.ldr(fraction, kDown);
    MDyn_Bilinear(kPixel, kLower, fraction, s);
}

void readTurned(State* s) {
    MDyn_Straighten_GetXY(s);
    findCorner(s, 0);
    if (s->hasFourthByte()) takeFourthByteFromCorner(s->assembler());
    s->work<Rotation>().interpolates ? interpolate(s) : readAt(s, kPixel, r7, r8);
}

}  // namespace

int MDyn_Straighten_GetXY(State* s) {
    const Assembler a = s->assembler();
    const int centreX = s->ctx->srcWidth / 2, centreY = s->ctx->srcHeight / 2;
    const int centreEntry = s->work<Rotation>().centreEntry;
    loadY(s, r9);
    a.addConst(r9, r9, centreEntry - centreY);
    a.ldr(r6, at(rSines, lsl(r9, 2)));
    a.ldr(r7, at(rCosines, lsl(r9, 2)));
    a.addConst(r9, rX, centreEntry - centreX);
    a.ldr(rExactY, at(rSines, lsl(r9, 2)));
    a.ldr(rExactX, at(rCosines, lsl(r9, 2)));
    a.add(rExactY, rExactY, r7);
    a.sub(rExactX, rExactX, r6);
    a.addConst(rExactY, rExactY, centreY << 16);
    a.addConst(rExactX, rExactX, centreX << 16);
    return 0;
}

int MDyn_Straighten(State* s) {
    readTurned(s);
    return writeNext(s);
}

int MDyn_StraightenYUV4x2(State* s) { return forEachSampleOfBlock(s, readTurned); }

constexpr Recipe codegen::kStraighten{
    .startRow = startRow, .walk = Walk::EachPlane, .pixel = MDyn_Straighten, .yuvBlock = MDyn_StraightenYUV4x2};
