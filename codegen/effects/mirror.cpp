// The right part of each row shows the left, reflected about the column width - width / 2.
#include "codegen/effects/loops.h"

using namespace ozve;
using namespace ozve::codegen;

namespace {

// Reflects `position`, which counts samples or pixels, within a row of `count`.
void reflect(Assembler a, Reg position, int count) {
    a.movConst(r10, count - count / 2);
    a.cmp(position, r10);
    a.when(gt).rsb(position, position, lsl(r10, 1));
}

// A block reflects a subsampled plane about its own middle sample, and a single pixel takes the sample of its image.
void readReflected(State* s) {
    const Assembler a = s->assembler();
    const PlaneShape shape = s->shape();
    const int shiftBefore = s->takesBlocks ? shape.shiftX : 0;
    a.mov(r9, lsr(rX, shiftBefore));
    reflect(a, r9, s->ctx->srcWidth >> shiftBefore);
    if (shiftBefore != shape.shiftX) a.mov(r9, lsr(r9, shape.shiftX));
    a.sub(r9, r9, lsr(rX, shape.shiftX));
    a.mulConst(r9, r9, r10, shape.step);
    readAt(s, kPixel, rSrc, r9);
    a.add(rSrc, rSrc, shape.step);
}

}  // namespace

int MDyn_Mirror(State* s) {
    readReflected(s);
    return writeNext(s);
}

int MDyn_MirrorRGB4x1(State* s) {
    readReflected(s);
    return 0;
}

int MDyn_MirrorYUV4x2(State* s) { return forEachSampleOfBlock(s, readReflected); }

constexpr Recipe codegen::kMirror{
    .walk = Walk::EachPlane, .pixel = MDyn_Mirror, .rgbBlock = MDyn_ProcessRGB4x1, .yuvBlock = MDyn_MirrorYUV4x2};
