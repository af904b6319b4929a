// The blend towards a layer or a fill colour.
#include "effects/kernels/point/merge.h"

#include "codegen/effects/loops.h"

using namespace ozve;
using namespace ozve::codegen;
using point::MergeFillColor;

namespace {

constexpr Reg rStrength = lr;
constexpr Reg rMaskedWeight = r1;

void startMerge(State* s) {
    const int unit = s->ctx->hasMask ? MergeFillColor::kMaskedWeight : MergeFillColor::kWeight;
    s->assembler().movConst(rStrength, s->work<MergeFillColor>().strength * unit);
}

void blend(State* s) {
    const Assembler a = s->assembler();
    const EffectCtx& ctx = *s->ctx;
    if (ctx.hasMask) a.ldrb(rMaskedWeight, at(rMaskRow, rX));
    if (ctx.hasLayer) readNext(s, kOther, rLayer);
    readNext(s);
    if (ctx.hasMask) {
        a.rsb(rMaskedWeight, rMaskedWeight, 255);
        MDyn_SmartMul(MDYN_MUL, rMaskedWeight, rStrength, rMaskedWeight, rMaskedWeight, s);
    }
    for (int c = 0; c < s->channels(); ++c) {
        const Operand fill = channelOf(s->work<MergeFillColor>().fillColor, s->plane + c);
        a.rsb(kOther[c], kPixel[c], ctx.hasLayer ? kOther[c] : fill);
        if (ctx.hasMask) {
            scale(s, kOther[c], rMaskedWeight, kOther[c]);
            a.add(kPixel[c], kPixel[c], asr(kOther[c], 21 - 16));
        } else {
            addScaled(s, kPixel[c], rStrength, kOther[c]);
        }
    }
}

}  // namespace

int MDyn_MergeFillColorRGB1x1(State* s) {
    blend(s);
    return MDyn_StrRGB1x1(kPixel, rDst, s);
}

int MDyn_MergeFillColorYUV1x1(State* s) {
    blend(s);
    return MDyn_StrYUV1x1(kPixel, kDstPlanes, s);
}

int MDyn_MergeFillColor(State* s) { return s->isRgb() ? MDyn_MergeFillColorRGB1x1(s) : MDyn_MergeFillColorYUV1x1(s); }
int MDyn_MergeFillColorRGB4x1(State* s) { return forEachPixelOfBlock(s, blend); }
int MDyn_MergeFillColorYUV4x2(State* s) { return forEachSampleOfBlock(s, blend); }

constexpr Recipe codegen::kMerge{.startRow = startMerge,
                                 .walk = Walk::EachPlane,
                                 .pixel = MDyn_MergeFillColor,
                                 .rgbBlock = MDyn_MergeFillColorRGB4x1,
                                 .yuvBlock = MDyn_MergeFillColorYUV4x2};
