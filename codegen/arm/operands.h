// The operands of A32 instructions, spelled as in assembly:
//
//     r1, lsl #2      lsl(r1, 2)          [r0, #4]            at(r0, 4)
//     r1, lsr r2      lsr(r1, r2)         [r0, r1, lsl #2]    at(r0, lsl(r1, 2))
//     #255            255                 [r0, -r1]           at(r0, minus(r1))
//     {r4-r7, lr}     range(r4, r7) | lr  [r0, #1]!           pre(r0, 1)
//     {r0, r2}        {r0, r2}            [r0], #1            post(r0, 1)
#pragma once

#include <ozve/codegen.h>

#include <concepts>
#include <cstdint>
#include <initializer_list>

// The n-th register after `first`.
constexpr MDynReg operator+(MDynReg first, int n) { return MDynReg(int(first) + n); }

namespace ozve::arm {

using Reg = MDynReg;
using enum MDynReg;

// lo, ls, hs and hi compare unsigned values, such as pointers; lt, le, ge and gt signed ones.
enum class Cond : int { eq, ne, hs, lo, mi, pl, vs, vc, hi, ls, ge, lt, gt, le, al };
using enum Cond;

// The last operand of a data-processing instruction, or the offset of an address.
struct Operand {
    enum class Kind { Immediate, ShiftedByImmediate, ShiftedByRegister };

    template <std::integral T>
    constexpr Operand(T immediate) : kind(Kind::Immediate), value(int32_t(immediate)) {}
    constexpr Operand(Reg plain) : Operand(plain, MDYN_LSL, 0) {}
    // The encodings of "right by 0" mean something else, so no shift is always LSL.
    constexpr Operand(Reg rm, int type, int amount)
        : kind(Kind::ShiftedByImmediate), reg(rm), shiftType(amount == 0 ? MDYN_LSL : type), value(amount) {}
    constexpr Operand(Reg rm, int type, Reg amount)
        : kind(Kind::ShiftedByRegister), reg(rm), shiftType(type), value(int(amount)) {}

    Kind kind;
    Reg reg = r0;
    int shiftType = MDYN_LSL;
    int32_t value;  // the immediate, the shift amount, or the number of the register that holds it
    bool subtracted = false;
};

// The amount is an int or a Reg.
constexpr Operand lsl(Reg rm, auto amount) { return {rm, MDYN_LSL, amount}; }
constexpr Operand lsr(Reg rm, auto amount) { return {rm, MDYN_LSR, amount}; }
constexpr Operand asr(Reg rm, auto amount) { return {rm, MDYN_ASR, amount}; }
constexpr Operand ror(Reg rm, auto amount) { return {rm, MDYN_ROR, amount}; }

// Left by a positive amount, logically right by a negative one.
constexpr Operand shifted(Reg rm, int amount) { return amount < 0 ? lsr(rm, -amount) : lsl(rm, amount); }

// A register offset that is taken from the base. The encoders cannot say this of r0.
constexpr Operand minus(Operand index) {
    index.subtracted = true;
    return index;
}

struct Address {
    Reg base;
    Operand offset;
    int indexing;  // the modifier that says how the base moves
};

constexpr Address at(Reg base, Operand offset = 0) { return {base, offset, 0}; }
constexpr Address pre(Reg base, Operand offset) { return {base, offset, MDYN_WRITE_BACK}; }
constexpr Address post(Reg base, Operand offset) { return {base, offset, MDYN_POST_INDEX}; }

struct RegList {
    constexpr RegList(std::initializer_list<Reg> registers) {
        for (Reg reg : registers)
            mask |= 1 << int(reg);
    }
    int mask = 0;
};

constexpr RegList operator|(RegList list, Reg reg) {
    list.mask |= 1 << int(reg);
    return list;
}

// From `first` to `last`, both included.
constexpr RegList range(Reg first, Reg last) {
    RegList list{};
    list.mask = (2 << int(last)) - (1 << int(first));
    return list;
}

}  // namespace ozve::arm
