// Noise. The generator's state lives in the context between rows, so the code belongs to that context alone.
#include "effects/kernels/point/noise.h"

#include "codegen/effects/loops.h"
#include "filters/toolkit/stages/noise.h"

using namespace ozve;
using namespace ozve::codegen;

namespace {

constexpr Reg rGenerator = r5, rMultiplier = r2, rAmount = lr;

Address seedOf(State* s) {
    s->assembler().movConst(r9, uint32_t(uintptr_t(&s->ctx->effectSeed)));
    return at(r9);
}

void draw(State* s, Reg rd) { MDyn_Rand(rGenerator, rMultiplier, rd, 8, s); }

// The one-pixel function draws for every pixel, and a shared sample keeps the draw of its last. So where the loop has
// passed over the first of two columns or rows, skip() emits the draws that those would have had.
template <class Skip>
void ifSecondOfPair(Assembler a, Reg position, Address first, Skip skip) {
    Label done;
    a.ldr(r9, first);
    a.cmp(position, r9);
    a.when(ne).tst(position, 1);
    a.b(eq, done);
    skip();
    a.bind(done);
}

void skipRow(State* s) {
    const Assembler a = s->assembler();
    Label column;
    a.ldr(r10, kLastColumn);
    a.bind(column);
    draw(s, r9);
    a.cmp(r10, rX);
    a.sub(r10, r10, 1);
    a.b(gt, column);
}

void startRow(State* s) {
    const Assembler a = s->assembler();
    a.ldr(rGenerator, seedOf(s));
    a.movConst(rMultiplier, kNoiseMultiplier);
    a.mov(rAmount, s->work<point::Noise>().amount);
    if (s->takesBlocks || s->shape().shiftY == 0) return;
    a.ldr(r10, kY);
    ifSecondOfPair(a, r10, kTop, [&] { skipRow(s); });
}

void endRow(State* s) { s->assembler().str(rGenerator, seedOf(s)); }

void readWithNoise(State* s) {
    const Assembler a = s->assembler();
    readNext(s);
    for (int c = 0; c < s->channels(); ++c) {
        draw(s, r9);
        a.sub(r9, r9, 128);
        MDyn_SmartMul(MDYN_MUL, r9, rAmount, r9, r9, s);
        a.add(kPixel[c], kPixel[c], asr(r9, 5));
        clampToByte(a, kPixel[c]);
    }
}

}  // namespace

int MDyn_Rand(Reg generator, Reg multiplier, Reg rd, int bits, State* s) {
    const Assembler a = s->assembler();
    a.mul(generator, multiplier, generator);
    a.add(generator, generator, 1);
    a.mov(rd, lsr(generator, 32 - bits));
    return 0;
}

int MDyn_Noise(State* s) {
    if (s->shape().shiftX != 0) ifSecondOfPair(s->assembler(), rX, kLeft, [&] { draw(s, r9); });
    readWithNoise(s);
    return writeNext(s);
}

int MDyn_NoiseYUV4x2(State* s) { return forEachSampleOfBlock(s, readWithNoise); }

constexpr Recipe codegen::kNoise{
    .startRow = startRow, .endRow = endRow, .walk = Walk::EachPlane, .pixel = MDyn_Noise, .yuvBlock = MDyn_NoiseYUV4x2};
