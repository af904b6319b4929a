#include "codegen/effects/arithmetic.h"

#include <bit>

using namespace ozve;
using namespace ozve::codegen;

namespace {

constexpr Address kRowDistance = scratchWord(0);

void extremeOf(Assembler a, Reg rd, Regs pixel, Cond isBeaten) {
    a.mov(rd, pixel[0]);
    for (int c = 1; c < 3; ++c) {
        a.cmp(rd, pixel[c]);
        a.when(isBeaten).mov(rd, pixel[c]);
    }
}

int limit(State* s, Reg reg, Reg scratch, int32_t value, Cond isBeyond) {
    s->assembler().cmpConst(reg, scratch, value);
    return MMoveConstEx(reg, value, int(isBeyond), s);
}

}  // namespace

void codegen::clampToByte(Assembler a, Reg value) {
    a.cmp(value, 255);
    a.when(gt).mov(value, 255);
    a.bic(value, value, asr(value, 31));
}

void codegen::absolute(Assembler a, Reg value) {
    a.cmp(value, 0);
    a.when(lt).rsb(value, value, 0);
}

void codegen::largestOf(Assembler a, Reg rd, Regs pixel) { extremeOf(a, rd, pixel, lt); }
void codegen::smallestOf(Assembler a, Reg rd, Regs pixel) { extremeOf(a, rd, pixel, gt); }

void codegen::divide(Assembler a, Reg rd, Reg rn, Reg temp, int divisor) {
    const auto by = uint32_t(divisor);
    if (std::has_single_bit(by)) return a.divConst(rd, rn, temp, by);
    // A reciprocal that fills 32 bits, rounded up, is too close to change any quotient of 31.
    const int shift = int(std::bit_width(by)) - 1;
    a.movConst(temp, uint32_t((uint64_t{1} << (32 + shift)) / by + 1));
    a.umull(temp, rd, rn, temp);
    a.mov(rd, lsr(rd, shift));
}

void codegen::remainderOf(Assembler a, Reg rd, Reg rn, Reg temp, int divisor) {
    divide(a, rd, rn, temp, divisor);
    a.mulConst(rd, rd, temp, divisor);
    a.sub(rd, rn, rd);
}

void codegen::weigh(Assembler a, Reg rd, Regs values, Rgb weights, Reg temp) {
    for (int c = 0; c < 3; ++c) {
        a.movConst(temp, channelOf(weights, c));
        c == 0 ? a.mul(rd, temp, values[c]) : a.mla(rd, temp, values[c], rd);
    }
}

void codegen::lumaOf(State* s, Reg rd, Regs pixel, Reg temp) {
    const Assembler a = s->assembler();
    if (s->isRgb()) {
        weigh(a, rd, pixel, kLumaWeights, temp);
        a.mov(rd, asr(rd, 8));
    } else if (rd != pixel[0]) {
        a.mov(rd, pixel[0]);
    }
}

void codegen::scale(State* s, Reg rd, Reg fraction, Reg value) {
    const Assembler a = s->assembler();
    if (s->usesDsp()) return a.smulwb(rd, fraction, value);
    a.mul(rd, fraction, value);
    a.mov(rd, asr(rd, 16));
}

void codegen::addScaled(State* s, Reg sum, Reg fraction, Reg value) {
    const Assembler a = s->assembler();
    if (s->usesDsp()) return a.smlawb(sum, fraction, value, sum);
    a.mul(value, fraction, value);
    a.add(sum, sum, asr(value, 16));
}

void codegen::setGrey(State* s, Reg level) {
    for (int c = 0; c < s->channels(); ++c) {
        if (kPixel[c] != level) s->assembler().mov(kPixel[c], level);
    }
}

void codegen::brighten(State* s, Reg change) {
    for (int c = 0; c < s->channels(); ++c) {
        s->assembler().add(kPixel[c], kPixel[c], change);
        clampToByte(s->assembler(), kPixel[c]);
    }
}

void codegen::brightenWithinLuma(State* s, Reg change, Reg luma, Reg temp) {
    const Assembler a = s->assembler();
    lumaOf(s, luma, kPixel, temp);
    a.add(change, change, luma);
    clampToByte(a, change);
    a.sub(change, change, luma);
    brighten(s, change);
}

void codegen::pullTowards(State* s, Reg level, Reg fraction, Reg temp) {
    for (const Reg channel : kPixel.reg) {
        s->assembler().sub(temp, level, channel);
        addScaled(s, channel, fraction, temp);
        clampToByte(s->assembler(), channel);
    }
}

void codegen::colourAtLevel(Assembler a, Reg tables, Reg level) {
    a.add(kPixel[2], tables, level);
    for (int c = 0; c < 3; ++c) {
        a.ldrb(kPixel[c], at(kPixel[2], c * int(sizeof(Lut))));
    }
}

void codegen::startDistances(State* s, int centreY) {
    const Assembler a = s->assembler();
    a.ldr(r9, kY);
    a.subConst(r9, r9, centreY);
    a.mul(r10, r9, r9);
    a.str(r10, kRowDistance);
}

void codegen::squaredDistance(State* s, Reg rd, Reg temp, int centreX) {
    const Assembler a = s->assembler();
    a.ldr(rd, kRowDistance);
    a.subConst(temp, rX, centreX);
    MDyn_SmartMul(MDYN_MLA, rd, temp, temp, rd, s);
}

int MMoveConstEx(Reg rd, uint32_t value, int cond, State* s) {
    s->assembler().when(Cond(cond)).movConst(rd, value);
    return 0;
}

int MDyn_SmartShift(Reg rd, Reg rn, Reg rm, int shiftType, int amount, int op, MDynCodeBuf* buffer) {
    if (op != MDYN_ORR && op != MDYN_MOV) return 0;
    if (amount < 0) shiftType = shiftType == MDYN_LSL ? MDYN_LSR : MDYN_LSL;
    Assembler(buffer).process(op, rd, op == MDYN_MOV ? r0 : rn, Operand(rm, shiftType, std::abs(amount)));
    return 0;
}

int MDyn_SmartMul(int op, Reg rd, Reg rm, Reg rs, Reg rn, State* s) {
    const Assembler a = s->assembler();
    if (op == MDYN_MUL) {
        s->usesDsp() ? a.smulbb(rd, rm, rs) : a.mul(rd, rm, rs);
    } else {
        s->usesDsp() ? a.smlabb(rd, rm, rs, rn) : a.mla(rd, rm, rs, rn);
    }
    return 0;
}

int MDyn_MIN(Reg reg, Reg scratch, int32_t value, State* s) { return limit(s, reg, scratch, value, gt); }
int MDyn_MAX(Reg reg, Reg scratch, int32_t value, State* s) { return limit(s, reg, scratch, value, lt); }

int MDyn_ClipDataConst(Reg reg, Reg scratch, int32_t low, int32_t high, State* s) {
    MDyn_MIN(reg, scratch, high, s);
    return MDyn_MAX(reg, scratch, low, s);
}

int MDyn_RGBToY(Reg rd, Regs pixel, Regs weights, State* s) {
    for (int c = 0; c < 3; ++c) {
        MDyn_SmartMul(c == 0 ? MDYN_MUL : MDYN_MLA, rd, weights[c], pixel[c], rd, s);
    }
    return 0;
}

int MDyn_Bilinear(Regs from, Regs to, Reg fraction, State* s) {
    for (int c = 0; c < s->channels(); ++c) {
        s->assembler().sub(to[c], to[c], from[c]);
        addScaled(s, from[c], fraction, to[c]);
    }
    return 0;
}
