#include "effects/kernels/point/hue_saturation.h"

#include "codegen/effects/loops.h"

using namespace ozve;
using namespace ozve::codegen;
using point::HueSaturation;

namespace {

constexpr Reg rRed = kPixel[0], rGreen = kPixel[1], rBlue = kPixel[2];
constexpr Reg rHigh = r1, rLow = r2, rSpread = r4, rHue = r5;

// Where red, green and blue lie in the word low | middle << 8 | high << 16, for each sixth of the circle.
constexpr uint8_t kSectorShifts[6][4] = {{16, 8, 0}, {8, 16, 0}, {0, 16, 8}, {0, 8, 16}, {8, 0, 16}, {16, 0, 8}};

// Of channels that tie for the largest, red counts before green and green before blue.
void findHue(State* s, int turn) {
    const Assembler a = s->assembler();
    const auto fromPrimary = [](Assembler when, int degrees, Reg rising, Reg falling) {
        when.sub(r9, rising, falling);
        when.movConst(rHue, degrees * HueSaturation::kDegree);
    };
    s->loadTable(r10, HueSaturation::kReciprocals);
    a.add(r10, r10, lsl(rSpread, 1));
    a.ldrh(r10, at(r10));
    fromPrimary(a, turn - 120, rRed, rGreen);
    a.cmp(rHigh, rGreen);
    fromPrimary(a.when(eq), turn + 120, rBlue, rRed);
    a.cmp(rHigh, rRed);
    fromPrimary(a.when(eq), turn, rGreen, rBlue);
    a.mla(rHue, r9, r10, rHue);
    a.cmp(rHue, 0);
    a.when(lt).addConst(rHue, rHue, 360 * HueSaturation::kDegree);
}

void colourOfHue(State* s) {
    constexpr int kSectorBits = 25;
    constexpr Reg rSector = r10, rAlong = rHue, rLevels = rLow;
    const Assembler a = s->assembler();
    a.mulConst(rHue, rHue, r9, (1 << kSectorBits) / HueSaturation::kSector);
    a.mov(rSector, lsr(rHue, kSectorBits));
    a.sub(rAlong, rHue, lsl(rSector, kSectorBits));
    a.mov(rAlong, lsr(rAlong, kSectorBits - 16));
    a.tst(rSector, 1);
    a.when(eq).rsb(rAlong, rAlong, 65536);
    scale(s, r9, rAlong, rSpread);
    a.sub(r9, rHigh, r9);
    a.orr(rLevels, rLow, lsl(r9, 8));
    a.orr(rLevels, rLevels, lsl(rHigh, 16));

    s->loadTable(r9, kSectorShifts);
    a.add(r9, r9, lsl(rSector, 2));
    for (int c = 0; c < 3; ++c) {
        a.ldrb(kPixel[c], at(r9, c));
        a.mov(kPixel[c], lsr(rLevels, kPixel[c]));
        a.and_(kPixel[c], kPixel[c], 255);
    }
}

int hueSaturation(State* s) {
    const auto& work = s->work<HueSaturation>();
    return MDyn_HueSaturation(work.hue, work.pull, s);
}

// Unlike the built-in filter, this drains blue as well.
int warmFade(State* s) {
    const Assembler a = s->assembler();
    MDyn_HueSaturation(0, point::pullForSaturation(-70), s);
    for (int c = 0; c < 3; ++c) {
        a.subs(kPixel[c], kPixel[c], channelOf(point::HueSaturationClamp::kLoss, c));
        a.when(mi).mov(kPixel[c], 0);
    }
    return 0;
}

int coldNegative(State* s) {
    constexpr Reg rLuma = r9, rWash = r10;
    const Assembler a = s->assembler();
    for (const Reg channel : kPixel.reg) {
        a.rsb(channel, channel, 255);
    }
    MDyn_HueSaturation(0, point::LumaHueSaturation::kFirstPull, s);
    lumaOf(s, rLuma, kPixel, r10);
    a.rsb(rWash, rLuma, 255);
    for (const Reg channel : {rRed, rGreen}) {
        MDyn_SmartMul(MDYN_MUL, channel, rLuma, channel, channel, s);
        a.add(channel, rWash, lsr(channel, 8));
    }
    a.mov(rBlue, 255);
    return MDyn_HueSaturation(0, point::LumaHueSaturation::kSecondPull, s);
}

constexpr Recipe onColours(MDynEmitter* operation) {
    return {.layouts = kAnyRgb, .walk = Walk::AllPlanes, .pixel = operation};
}

}  // namespace

// A grey has no spread, so it comes through both steps as it is.
int MDyn_HueSaturation(int degrees, int32_t pull, State* s) {
    const Assembler a = s->assembler();
    largestOf(a, rHigh, kPixel);
    if (degrees != 0) {
        smallestOf(a, rLow, kPixel);
        a.sub(rSpread, rHigh, rLow);
        findHue(s, degrees);
        colourOfHue(s);
    }
    if (pull != 0) {
        a.movConst(r10, pull);
        pullTowards(s, rHigh, r10, r9);
    }
    return 0;
}

constexpr Recipe codegen::kHueSaturation = onColours(hueSaturation);
constexpr Recipe codegen::kHueSaturationClamp = onColours(warmFade);
constexpr Recipe codegen::kLumaHueSaturation = onColours(coldNegative);
