// Black and white, its negative, and moonlight.
#include "codegen/effects/loops.h"
#include "effects/kernels/point/moon_light.h"

using namespace ozve;
using namespace ozve::codegen;
using point::MoonLight;

namespace {

constexpr Regs kWeights{{r1, r2, r5}};

void holdWeights(State* s) {
    for (int c = 0; s->isRgb() && c < 3; ++c) {
        s->assembler().mov(kWeights[c], channelOf(kLumaWeights, c));
    }
}

void readLuma(State* s) {
    readNext(s);
    if (!s->isRgb()) return;
    MDyn_RGBToY(rSample, kPixel, kWeights, s);
    s->assembler().mov(rSample, lsr(rSample, 8));
}

}  // namespace

int MDyn_GrayRGB4x1(State* s) {
    readLuma(s);
    setGrey(s, rSample);
    return 0;
}

int MDyn_GrayRGB(State* s) {
    MDyn_GrayRGB4x1(s);
    return writeNext(s);
}

// No recipe has this body: the finishing flags do the same faster.
int MDyn_YUVGray4x2(State* s) {
    constexpr uint32_t kNeutralChroma = 0x80808080;
    const Assembler a = s->assembler();
    return forEachRowOfBlock(s, rPack, [&] {
        if (s->plane == 0) {
            MDyn_ReadYUV4x2(rPack, rSrc, s);
            a.add(rSrc, rSrc, kBlockWidth);
        } else {
            a.movConst(rPack, kNeutralChroma);
        }
        a.add(rX, rX, kBlockWidth);
    });
}

int MDyn_GrayNegative(State* s) {
    readLuma(s);
    s->assembler().rsb(rSample, rSample, 255);
    setGrey(s, rSample);
    return writeNext(s);
}

int MDyn_MoonLight(State* s) {
    const Assembler a = s->assembler();
    readLuma(s);
    a.subs(rSample, rSample, MoonLight::kDarkening);
    a.when(mi).mov(rSample, 0);
    for (int c = 2; s->isRgb() && c >= 0; --c) {
        a.addConst(kPixel[c], rSample, channelOf(MoonLight::kTint, c));
        clampToByte(a, kPixel[c]);
    }
    return writeNext(s);
}

constexpr Recipe codegen::kGray{
    .layouts = kAnyRgb, .startRow = holdWeights, .pixel = MDyn_GrayRGB, .rgbBlock = MDyn_ProcessRGB4x1};
constexpr Recipe codegen::kGrayNegative{.startRow = holdWeights, .pixel = MDyn_GrayNegative};
constexpr Recipe codegen::kMoonLight{.startRow = holdWeights, .pixel = MDyn_MoonLight};
