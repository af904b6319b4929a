// The corrections of light: exposure, tone and white balance.
#include "codegen/effects/loops.h"
#include "effects/kernels/point/auto_exposure.h"
#include "effects/kernels/point/highlight_shadow.h"
#include "effects/kernels/point/white_balance.h"

using namespace ozve;
using namespace ozve::codegen;
using point::AutoExposure;
using point::HighlightShadow;
using point::WhiteBalance;

namespace {

void lookUpAll(State* s, Reg table) { MDyn_LookUpTable(kPixel, {{table, table, table}}, s); }

}  // namespace

int MDyn_AutoExposure(State* s) {
    constexpr Reg rGain = r9;
    const Assembler a = s->assembler();
    readNext(s);
    if (!s->work<AutoExposure>().darkens) {
        lookUpAll(s, rTable);
        return writeNext(s);
    }
    lumaOf(s, rGain, kPixel, r10);
    a.ldrb(rGain, at(rTable, rGain));
    for (const Reg channel : kPixel.reg) {
        MDyn_SmartMul(MDYN_MUL, channel, rGain, channel, channel, s);
        a.mov(channel, lsr(channel, 8));
    }
    return writeNext(s);
}

int MDyn_HighlightShadow(State* s) {
    constexpr Reg rTotal = r9, rChange = r10;
    const Assembler a = s->assembler();
    readNext(s);
    if (!s->isRgb()) {
        lookUpAll(s, rTable);
        return writeNext(s);
    }
    largestOf(a, rTotal, kPixel);
    for (const Reg channel : kPixel.reg) {
        a.add(rTotal, rTotal, channel);
    }
    a.ldrb(rChange, at(rTable, lsr(rTotal, 2)));
    a.sub(rChange, rChange, lsr(rTotal, 2));
    brighten(s, rChange);
    return writeNext(s);
}

// The transform counts from blue to red. Inputs are limited to the light's white, but for blue and red in their own
// rows.
int MDyn_WhiteBalance(State* s) {
    constexpr Regs kLimited = kOther, kResults{{r2, r4, r5}};
    constexpr Reg rTemp = r1;
    const Assembler a = s->assembler();
    const auto& work = s->work<WhiteBalance>();
    readNext(s);
    lookUpAll(s, rTable);
    for (int c = 0; c < 3; ++c) {
        a.mov(kLimited[c], kPixel[c]);
        MDyn_MIN(kLimited[c], rTemp, work.wbTransform.white[2 - c], s);
    }
    for (int c = 0; c < 3; ++c) {
        const int32_t* row = work.wbTransform.matrix + 3 * (2 - c);
        Regs inputs = kLimited;
        if (c != 1) inputs.reg[c] = kPixel[c];
        weigh(a, kResults[c], inputs, {row[2], row[1], row[0]}, rTemp);
    }
    for (int c = 0; c < 3; ++c) {
        a.mov(kPixel[c], asr(kResults[c], 10));
        clampToByte(a, kPixel[c]);
    }
    s->loadTable(rTemp, work.fromLinear);
    lookUpAll(s, rTemp);
    return writeNext(s);
}

constexpr Recipe codegen::kAutoExposure{
    .layouts = kAnyRgb,
    .startRow = [](State* s) { s->loadTable(rTable, s->work<AutoExposure>().table); },
    .pixel = MDyn_AutoExposure};

constexpr Recipe codegen::kHighlightShadow{
    .startRow = [](State* s) { s->loadTable(rTable, s->work<HighlightShadow>().curve); },
    .pixel = MDyn_HighlightShadow};

constexpr Recipe codegen::kWhiteBalance{
    .layouts = kAnyRgb,
    .startRow = [](State* s) { s->loadTable(rTable, s->work<WhiteBalance>().toLinear); },
    .pixel = MDyn_WhiteBalance};
