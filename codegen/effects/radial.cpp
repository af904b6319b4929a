// The effects that change a pixel by its distance from a centre.
#include "codegen/effects/loops.h"
#include "effects/kernels/point/focal_white_black.h"
#include "effects/kernels/point/glow.h"
#include "effects/kernels/point/spotlight.h"

using namespace ozve;
using namespace ozve::codegen;
using point::FocalWhiteBlack;
using point::Glow;
using point::Spotlight;

namespace {

constexpr int kWhole = 65536;
constexpr Reg rRowGain = r4;

void startGlow(State* s) {
    const Assembler a = s->assembler();
    s->loadTable(rTable, s->work<Glow>().columnGains);
    s->loadTable(r10, s->work<Glow>().rowGains);
    a.ldr(r9, kY);
    a.add(r10, r10, lsl(r9, 1));
    a.ldrsh(rRowGain, at(r10));
    a.sub(rRowGain, rRowGain, 256);  // only the change is wanted
}

}  // namespace

int MDyn_Spotlight(State* s) {
    constexpr Reg rShare = r10, rGain = r11;
    const Assembler a = s->assembler();
    const auto& spot = s->work<Spotlight>();
    squaredDistance(s, rShare, r9, spot.circle.x);
    MDyn_MIN(rShare, r9, spot.circle.radiusSquared, s);
    a.mov(rShare, lsr(rShare, spot.spotShift));
    a.mulConst(rShare, rShare, r9, spot.spotScale);
    a.rsb(rGain, rShare, kWhole);
    a.add(rGain, rGain, lsl(rGain, 3));
    a.mov(rGain, lsr(rGain, 1));
    a.cmpConst(rShare, r9, Spotlight::kEdge);
    a.when(gt).mov(rGain, kWhole);

    readNext(s);
    for (int c = 0; c < s->channels(); ++c) {
        a.mov(r9, lsr(kPixel[c], 4));
        a.add(kPixel[c], r9, lsr(kPixel[c], 2));
        scale(s, kPixel[c], rGain, kPixel[c]);
        MDyn_MIN(kPixel[c], r9, 255, s);
    }
    return writeNext(s);
}

int MDyn_FocalWhiteBlack(State* s) {
    constexpr Reg rDistance = r10, rPull = r11, rHigh = r10;
    const Assembler a = s->assembler();
    const auto& focal = s->work<FocalWhiteBlack>();
    squaredDistance(s, rDistance, r9, focal.circle.x);
    a.mulConst(rPull, rDistance, r9, focal.slope);
    a.mov(rPull, lsr(rPull, 10));
    a.subConst(rPull, rPull, FocalWhiteBlack::kThird);
    a.cmpConst(rDistance, r9, focal.circle.radiusSquared / 4);
    a.when(lt).mov(rPull, 0);
    a.cmpConst(rDistance, r9, focal.circle.radiusSquared);
    a.when(ge).mov(rPull, kWhole);

    readNext(s);
    largestOf(a, rHigh, kPixel);
    pullTowards(s, rHigh, rPull, r9);
    return writeNext(s);
}

int MDyn_Glow(State* s) {
    constexpr Reg rChange = r10, rGain = r11;
    const Assembler a = s->assembler();
    a.add(rGain, rTable, lsl(rX, 1));
    a.ldrsh(rGain, at(rGain));
    readNext(s);
    a.add(rGain, rGain, rRowGain);
    lumaOf(s, rChange, kPixel, r9);
    MDyn_SmartMul(MDYN_MUL, rChange, rGain, rChange, rChange, s);
    a.mov(rChange, asr(rChange, 8));
    brighten(s, rChange);
    return writeNext(s);
}

constexpr Recipe codegen::kSpotlight{.layouts = kAnyRgb | kGrey,
                                     .startRow = [](State* s) { startDistances(s, s->work<Spotlight>().circle.y); },
                                     .pixel = MDyn_Spotlight};

constexpr Recipe codegen::kFocalWhiteBlack{
    .layouts = kAnyRgb,
    .startRow = [](State* s) { startDistances(s, s->work<FocalWhiteBlack>().circle.y); },
    .pixel = MDyn_FocalWhiteBlack};

constexpr Recipe codegen::kGlow{.startRow = startGlow, .pixel = MDyn_Glow};
