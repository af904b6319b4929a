// The encoders under their mnemonics, so that an emitter reads like the code it emits:
//
//     Assembler a(buffer);
//     Label loop;
//     a.bind(loop);
//     a.ldrb(rValue, post(rSrc, 1));
//     a.subs(rValue, rValue, 10);
//     a.when(mi).mov(rValue, 0);
//     a.strb(rValue, post(rDst, 1));
//     a.cmp(rDst, rEnd);
//     a.b(lo, loop);
//
// Unlike the encoders it checks its operands: what cannot be encoded fails the build (see fail()).
#pragma once

#include <ozve/codegen.h>

#include "codegen/arm/operands.h"

namespace ozve::arm {

// A place in the code, bound once a pass. A branch may come before or after that, and the label may be a local
// variable. One that outlives a pass must be bound to the same place in the next.
class Label {
    friend class Assembler;
    static constexpr uint32_t kNowhere = UINT32_MAX;

    uint32_t position_ = kNowhere;
    uint32_t lastWaiting_ = kNowhere;  // the latest branch that was written before the position was known
};

// Only a view of a buffer: make one wherever it is needed, and pass it by value.
class Assembler {
public:
    explicit Assembler(MDynCodeBuf* buffer) : buffer_(buffer) {}

    MDynCodeBuf* buffer() const { return buffer_; }

    // An assembler whose every instruction has this condition.
    [[nodiscard]] Assembler when(Cond cond) const {
        Assembler conditional = *this;
        conditional.cond_ = cond;
        return conditional;
    }

    // Gives up. The rest of the writing pass is only counted, which is how buildCode() learns of it.
    void fail() const { buffer_->out = nullptr; }

    // Data processing. An immediate must be eight bits, rotated by an even amount: for others see "Constants".
    void mov(Reg rd, Operand value) const { process(MDYN_MOV, rd, r0, value); }
    void mvn(Reg rd, Operand value) const { process(MDYN_MVN, rd, r0, value); }
    void add(Reg rd, Reg rn, Operand value) const { process(MDYN_ADD, rd, rn, value); }
    void adc(Reg rd, Reg rn, Operand value) const { process(MDYN_ADC, rd, rn, value); }
    void sub(Reg rd, Reg rn, Operand value) const { process(MDYN_SUB, rd, rn, value); }
    void rsb(Reg rd, Reg rn, Operand value) const { process(MDYN_RSB, rd, rn, value); }
    void and_(Reg rd, Reg rn, Operand value) const { process(MDYN_AND, rd, rn, value); }
    void orr(Reg rd, Reg rn, Operand value) const { process(MDYN_ORR, rd, rn, value); }
    void eor(Reg rd, Reg rn, Operand value) const { process(MDYN_EOR, rd, rn, value); }
    void bic(Reg rd, Reg rn, Operand value) const { process(MDYN_BIC, rd, rn, value); }
    void movs(Reg rd, Operand value) const { process(MDYN_MOV, rd, r0, value, MDYN_SET_FLAGS); }
    void adds(Reg rd, Reg rn, Operand value) const { process(MDYN_ADD, rd, rn, value, MDYN_SET_FLAGS); }
    void subs(Reg rd, Reg rn, Operand value) const { process(MDYN_SUB, rd, rn, value, MDYN_SET_FLAGS); }
    void rsbs(Reg rd, Reg rn, Operand value) const { process(MDYN_RSB, rd, rn, value, MDYN_SET_FLAGS); }
    void ands(Reg rd, Reg rn, Operand value) const { process(MDYN_AND, rd, rn, value, MDYN_SET_FLAGS); }
    void cmp(Reg rn, Operand value) const { process(MDYN_CMP, r0, rn, value); }
    void cmn(Reg rn, Operand value) const { process(MDYN_CMN, r0, rn, value); }
    void tst(Reg rn, Operand value) const { process(MDYN_TST, r0, rn, value); }
    void teq(Reg rn, Operand value) const { process(MDYN_TEQ, r0, rn, value); }
    void process(int op, Reg rd, Reg rn, Operand value, int flags = 0) const;

    // Multiplies.
    void mul(Reg rd, Reg rm, Reg rs) const { multiply(MDYN_MUL, rd, rm, rs, r0); }
    void mla(Reg rd, Reg rm, Reg rs, Reg rn) const { multiply(MDYN_MLA, rd, rm, rs, rn); }
    void umull(Reg low, Reg high, Reg rm, Reg rs) const { multiplyLong(MDYN_UMULL, low, high, rm, rs); }
    void smull(Reg low, Reg high, Reg rm, Reg rs) const { multiplyLong(MDYN_SMULL, low, high, rm, rs); }
    void smlal(Reg low, Reg high, Reg rm, Reg rs) const { multiplyLong(MDYN_SMLAL, low, high, rm, rs); }
    void smulbb(Reg rd, Reg rm, Reg rs) const { multiplyHalves(MDYN_SMULXY, rd, rm, rs, r0); }
    void smlabb(Reg rd, Reg rm, Reg rs, Reg rn) const { multiplyHalves(MDYN_SMLAXY, rd, rm, rs, rn); }
    void smulwb(Reg rd, Reg rm, Reg rs) const { multiplyHalves(MDYN_SMULWY, rd, rm, rs, r0); }
    void smlawb(Reg rd, Reg rm, Reg rs, Reg rn) const { multiplyHalves(MDYN_SMLAWY, rd, rm, rs, rn); }
    void smlad(Reg rd, Reg rm, Reg rs, Reg rn) const { multiplyHalves(MDYN_SMLAD, rd, rm, rs, rn); }

    // Loads and stores. ARMv7 takes these at any address.
    void ldr(Reg rd, Address from) const { transfer(MDYN_LDR, 0, rd, from); }
    void ldrb(Reg rd, Address from) const { transfer(MDYN_LDR, MDYN_BYTE, rd, from); }
    void ldrh(Reg rd, Address from) const { transfer(MDYN_LDR, MDYN_HALFWORD, rd, from); }
    void ldrsb(Reg rd, Address from) const { transfer(MDYN_LDR, MDYN_SIGNED_BYTE, rd, from); }
    void ldrsh(Reg rd, Address from) const { transfer(MDYN_LDR, MDYN_SIGNED_HALFWORD, rd, from); }
    void str(Reg rd, Address to) const { transfer(MDYN_STR, 0, rd, to); }
    void strb(Reg rd, Address to) const { transfer(MDYN_STR, MDYN_BYTE, rd, to); }
    void strh(Reg rd, Address to) const { transfer(MDYN_STR, MDYN_HALFWORD, rd, to); }
    void pld(Address soon) const { transfer(MDYN_PLD, 0, r0, soon); }
    void transfer(int op, int size, Reg rd, Address address) const;

    // Block transfers. These trap unless the address is a multiple of 4.
    void ldmia(Reg base, RegList list) const { transferBlock(MDYN_LDM, MDYN_BLOCK_IA, base, list); }
    void stmia(Reg base, RegList list) const { transferBlock(MDYN_STM, MDYN_BLOCK_IA, base, list); }
    void push(RegList list) const { transferBlock(MDYN_STM, MDYN_BLOCK_STACK | MDYN_BLOCK_WRITE_BACK, sp, list); }
    void pop(RegList list) const { transferBlock(MDYN_LDM, MDYN_BLOCK_STACK | MDYN_BLOCK_WRITE_BACK, sp, list); }
    void transferBlock(int op, int flags, Reg base, RegList list) const;

    // Labels.
    void bind(Label& label) const;
    void b(Label& target) const;
    void b(Cond cond, Label& target) const { when(cond).b(target); }
    void bx(Reg target) const;
    // rd = the address of `offset` bytes into what stands at `target`, in two instructions. The label lies ahead and
    // outlives the passes, as a LiteralTable's does.
    void adr(Reg rd, const Label& target, int offset = 0) const;

    // Moves the last instruction in front of the n before it, so that a load's result is ready sooner.
    // None of them may be a branch, follow a label or read pc.
    void hoist(int n = 1) const { MDynCodeMove2(n, buffer_); }

    // Constants of any size, as MMoveConst and its kin in <ozve/codegen.h> describe them.
    void movConst(Reg rd, uint32_t value) const;
    void addConst(Reg rd, Reg rn, uint32_t value) const;
    void subConst(Reg rd, Reg rn, uint32_t value) const;
    void andConst(Reg rd, Reg rn, uint32_t mask) const;
    void cmpConst(Reg rn, Reg temp, uint32_t value) const;
    void mulConst(Reg rd, Reg rn, Reg temp, int32_t factor) const;
    void divConst(Reg rd, Reg rn, Reg temp, uint32_t divisor) const;
    [[nodiscard]] bool addPcConst(Reg rd, uint32_t value, int bits) const;

    // Whether `word` is a branch whose label has not been bound.
    static bool isWaitingBranch(uint32_t word);

private:
    MDynCodeBuf* next(int flags = 0) const;
    void require(bool encodable) const;
    void requireRegisters(std::initializer_list<Reg> registers) const;
    int shiftField(Operand operand) const;
    void multiply(int op, Reg rd, Reg rm, Reg rs, Reg rn) const;
    void multiplyLong(int op, Reg low, Reg high, Reg rm, Reg rs) const;
    void multiplyHalves(int op, Reg rd, Reg rm, Reg rs, Reg rn) const;
    void processChunk(int op, Reg rd, Reg rn, uint32_t value, int position) const;
    void processChunks(int firstOp, int laterOp, Reg rd, Reg rn, uint32_t value) const;
    void addOrSubtract(int op, Reg rd, Reg rn, uint32_t value) const;

    MDynCodeBuf* buffer_;
    Cond cond_ = al;
};

}  // namespace ozve::arm
