#include "effects/kernels/spatial/cartoon.h"

#include "codegen/effects/window.h"

using namespace ozve;
using namespace ozve::codegen;
using spatial::Cartoon;

namespace {

constexpr Reg rLuma = r5;

void startRow(State* s) {
    const int radius = s->work<Cartoon>().radius;
    startSums(s, radius, radius, radius);
}

// Leaves the flags at "greater" for a pixel that is paper, and not ink.
void testForPaper(State* s) {
    constexpr Reg rAround = r10, rOwn = r11;
    const Assembler a = s->assembler();
    const auto& cartoon = s->work<Cartoon>();
    lumaOf(s, rLuma, kPixel, r9);
    lumaOf(s, rAround, kSums, r9);
    a.add(rOwn, rLuma, cartoon.tolerance);
    a.mulConst(rOwn, rOwn, r9, cartoon.area);
    a.cmp(rLuma, Cartoon::kAlwaysInk);
    a.when(gt).cmp(rOwn, rAround);
}

void inkOverPicture(State* s) {
    const Assembler a = s->assembler();
    Label paper;
    a.b(gt, paper);
    a.sub(r9, rLuma, Cartoon::kBlackPoint);
    a.mov(r9, lsl(r9, 1));
    clampToByte(a, r9);
    a.sub(r9, r9, rLuma);
    brighten(s, r9);
    a.bind(paper);
}

void inkOnWhite(State* s) {
    s->assembler().when(gt).mov(rSample, 255);
    s->assembler().when(le).mov(rSample, 0);
    setGrey(s, rSample);
}

}  // namespace

int MDyn_Cartoon(State* s) {
    const int radius = s->work<Cartoon>().radius;
    addColumn(s, radius, radius);
    readCentre(s);
    testForPaper(s);
    s->ctx->effectId() == ZVE_EFFECT_Cartoon_Outline ? inkOnWhite(s) : inkOverPicture(s);
    writeNext(s);
    removeColumn(s, -radius, radius);
    return 0;
}

// On YUYV the pixel's chroma goes with it; chroma comes first on UYVY, which is left to the built-in filter.
constexpr Recipe codegen::kCartoon{.layouts = kAllButPacked422 | kYuyv, .startRow = startRow, .pixel = MDyn_Cartoon};
