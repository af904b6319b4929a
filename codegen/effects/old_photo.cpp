#include "effects/kernels/point/old_photo.h"

#include "codegen/effects/loops.h"

using namespace ozve;
using namespace ozve::codegen;
using point::OldPhoto;

namespace {

constexpr Reg rU = kPixel[1], rV = kPixel[2], rChromaTerm = r9;

void holdTones(State* s) { s->loadTable(rTable, s->work<OldPhoto>().tones); }

int toneYuv(State* s) {
    MDyn_OldPhotoCalcY(s);
    MDyn_CalcUV(s);
    return MDyn_GetYUV(false, s);
}

// The first pixel of a chroma sample replaces it, and leaves its term in the frame for the others.
void tonePixelOfBlock(State* s, int column) {
    constexpr Reg rOffset = r11;
    const Assembler a = s->assembler();
    const PlaneShape chroma = planeShape(*s->ctx, 1);
    const Address term = scratchWord(column >> chroma.shiftX);
    const bool isFirst = (column & chroma.shiftX) == 0 && (s->blockRow & chroma.shiftY) == 0;
    a.ldrb(rSample, post(rSrc, 1));
    MDyn_OldPhotoCalcY(s);
    if (!isFirst) {
        a.ldr(rChromaTerm, term);
        MDyn_GetYUV(true, s);
        return;
    }
    offsetOfColumn(a, rOffset, rX, chroma);
    a.ldrb(rU, at(kSrcPlanes[1], rOffset));
    a.ldrb(rV, at(kSrcPlanes[2], rOffset));
    MDyn_CalcUV(s);
    a.str(rChromaTerm, term);
    MDyn_GetYUV(false, s);
    a.strb(rU, at(kDstPlanes[1], rOffset));
    a.strb(rV, at(kDstPlanes[2], rOffset));
}

}  // namespace

int MDyn_OldPhoto(State* s) {
    const Assembler a = s->assembler();
    readNext(s);
    largestOf(a, r9, kPixel);
    smallestOf(a, r10, kPixel);
    a.add(r9, r9, r10);
    a.mov(r9, lsr(r9, 1));
    colourAtLevel(a, rTable, r9);
    return writeNext(s);
}

int MDyn_OldPhotoCalcY(State* s) {
    s->assembler().sub(rSample, rSample, OldPhoto::kLightnessBias);
    return 0;
}

int MDyn_CalcUV(State* s) {
    const Assembler a = s->assembler();
    const auto lookUp = [&](Reg sample, const auto& terms) {
        s->loadTable(r9, terms);
        a.add(sample, r9, lsl(sample, 1));
        a.ldrh(sample, at(sample));
    };
    lookUp(rU, OldPhoto::kTermOfU);
    lookUp(rV, OldPhoto::kTermOfV);
    a.add(rChromaTerm, rU, rV);
    return 0;
}

int MDyn_GetYUV(int lumaOnly, State* s) {
    const Assembler a = s->assembler();
    a.add(rSample, rSample, lsr(rChromaTerm, 7));
    clampToByte(a, rSample);
    lumaOnly ? a.ldrb(rSample, at(rTable, rSample)) : colourAtLevel(a, rTable, rSample);
    return 0;
}

int MDyn_OldPhotoYUV4x2(State* s) {
    constexpr Reg rLumas = r10;
    return forEachRowOfBlock(s, rLumas, [&] {
        for (int column = 0; column < kBlockWidth; ++column) {
            tonePixelOfBlock(s, column);
            packSample(s, rLumas, column);
        }
    });
}

constexpr Recipe codegen::kOldPhotoRgb{.layouts = kAnyRgb, .startRow = holdTones, .pixel = MDyn_OldPhoto};
constexpr Recipe codegen::kOldPhotoYuv{.layouts = kThreePlanes,
                                       .startRow = holdTones,
                                       .walk = Walk::AllPlanes,
                                       .pixel = toneYuv,
                                       .yuvBlock = MDyn_OldPhotoYUV4x2,
                                       .blockWalk = Walk::AllPlanes};
