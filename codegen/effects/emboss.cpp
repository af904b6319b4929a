#include "effects/kernels/spatial/emboss.h"

#include "codegen/effects/loops.h"

using namespace ozve;
using namespace ozve::codegen;
using spatial::Emboss;

namespace {

constexpr Reg rComparedRow = r1, rRelief = r9;

void startRow(State* s) {
    s->assembler().ldr(rComparedRow, kY);
    s->assembler().add(rComparedRow, rComparedRow, s->work<Emboss>().depth);
    toSourceRow(s, rComparedRow, r9);
}

// Reads the pixel, and finds its relief against the one further down the diagonal.
void readRelief(State* s) {
    const Assembler a = s->assembler();
    a.add(r9, rX, s->work<Emboss>().depth);
    MDyn_MIN(r9, r10, s->ctx->srcWidth - 1, s);
    offsetOfColumn(a, r9, r9, s->shape());
    readAt(s, kOther, rComparedRow, r9);
    readNext(s);
    for (int c = 0; c < s->channels(); ++c) {
        a.sub(kOther[c], kPixel[c], kOther[c]);
    }
    lumaOf(s, rRelief, kOther, r2);
    a.add(rRelief, rRelief, 128);
    clampToByte(a, rRelief);
}

}  // namespace

int MDyn_EmbossYUV(State* s) {
    readRelief(s);
    setGrey(s, rRelief);
    return writeNext(s);
}

int MDyn_EmbossRGB(State* s) {
    readRelief(s);
    if (s->work<Emboss>().isGrey) {
        setGrey(s, rRelief);
    } else {
        lumaOf(s, r10, kPixel, r11);
        s->assembler().sub(r10, rRelief, r10);
        brighten(s, r10);
    }
    return writeNext(s);
}

int MDyn_Emboss(State* s) { return s->isRgb() ? MDyn_EmbossRGB(s) : MDyn_EmbossYUV(s); }

constexpr Recipe codegen::kEmboss{.startRow = startRow, .pixel = MDyn_Emboss};
