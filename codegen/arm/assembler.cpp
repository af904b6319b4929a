#include "codegen/arm/assembler.h"

#include <bit>

namespace ozve::arm {
namespace {

// Until its label is bound, a branch is an undefined instruction that holds its condition and the number of words
// back to the previous branch that waits for the same label (0 for none).
constexpr uint32_t kWaitingMark = 0xFF000000;
constexpr int kWaitingCondShift = 20;
constexpr uint32_t kWaitingLinkMask = (1 << kWaitingCondShift) - 1;

// pc reads as two words past its instruction.
int pcOffset(uint32_t from, uint32_t to) { return int((to - from - 2) * 4); }

}  // namespace

// The buffer, ready for one instruction. What a caller has left pending with MCond or MFlag still applies.
MDynCodeBuf* Assembler::next(int flags) const {
    if (cond_ != al) MCond(int(cond_), buffer_);
    if (flags != 0) MFlag(flags, buffer_);
    return buffer_;
}

void Assembler::require(bool encodable) const {
    if (!encodable) fail();
}

void Assembler::requireRegisters(std::initializer_list<Reg> registers) const {
    for (Reg reg : registers)
        require(reg >= r0 && reg <= pc);
}

int Assembler::shiftField(Operand operand) const {
    const bool reaches32 = operand.shiftType == MDYN_LSR || operand.shiftType == MDYN_ASR;
    require(operand.value >= 0 && operand.value <= (reaches32 ? 32 : 31));
    return operand.value & 31;
}

void Assembler::process(int op, Reg rd, Reg rn, Operand value, int flags) const {
    requireRegisters({rd, rn, value.reg});
    require(!value.subtracted);
    if (value.kind == Operand::Kind::Immediate) {
        int turns = 0;
        while (turns < 16 && std::rotl(uint32_t(value.value), 2 * turns) > 0xFF)
            ++turns;
        require(turns < 16);
        const uint32_t imm8 = std::rotl(uint32_t(value.value), 2 * turns);
        MDynDPIEx2(op, int(rd), int(rn), int(imm8), (16 - turns) & 15, next(flags));
    } else if (value.kind == Operand::Kind::ShiftedByRegister) {
        requireRegisters({Reg(value.value)});
        MDynDPRSEx2(op, int(rd), int(rn), int(value.reg), value.shiftType, value.value, next(flags));
    } else {
        const int amount = shiftField(value);
        MDynDPISEx2(op, int(rd), int(rn), int(value.reg), value.shiftType, amount, next(flags));
    }
}

void Assembler::multiply(int op, Reg rd, Reg rm, Reg rs, Reg rn) const {
    requireRegisters({rd, rm, rs, rn});
    MDynMulEx2(op, int(rd), int(rm), int(rs), int(rn), next());
}

void Assembler::multiplyLong(int op, Reg low, Reg high, Reg rm, Reg rs) const {
    requireRegisters({low, high, rm, rs});
    require(low != high);
    MDynMullEx2(op, int(low), int(high), int(rm), int(rs), next());
}

void Assembler::multiplyHalves(int op, Reg rd, Reg rm, Reg rs, Reg rn) const {
    requireRegisters({rd, rm, rs, rn});
    MDynDSPMULEx2(op, int(rd), int(rm), int(rs), int(rn), 0, 0, next());
}

void Assembler::transfer(int op, int size, Reg rd, Address address) const {
    const Operand& offset = address.offset;
    const bool shortForm = size != 0 && size != MDYN_BYTE;
    requireRegisters({rd, address.base, offset.reg});
    require(address.indexing == 0 || rd != address.base);
    if (offset.kind == Operand::Kind::Immediate) {
        const int reach = shortForm ? 255 : 4095;
        require(!offset.subtracted && offset.value >= -reach && offset.value <= reach);
        MDynLSIOEx2(op, int(rd), int(address.base), offset.value, next(size | address.indexing));
        return;
    }
    require(offset.kind == Operand::Kind::ShiftedByImmediate && !(shortForm && offset.value != 0));
    require(!(offset.subtracted && offset.reg == r0));
    const int index = offset.subtracted ? -int(offset.reg) : int(offset.reg);
    const int amount = shiftField(offset);
    MDynLSROEx2(op, int(rd), int(address.base), index, offset.shiftType, amount, next(size | address.indexing));
}

void Assembler::transferBlock(int op, int flags, Reg base, RegList list) const {
    requireRegisters({base});
    require(list.mask > 0 && list.mask <= 0xFFFF);
    MDynLSMEx2(op, int(base), list.mask, next(flags));
}

void Assembler::bx(Reg target) const {
    requireRegisters({target});
    MDynBROEx2(MDYN_B, int(target), next());
}

void Assembler::b(Label& target) const {
    const uint32_t here = buffer_->count;
    if (target.position_ != Label::kNowhere || !buffer_->out) {
        MDynBIOEx2(MDYN_B, pcOffset(here, target.position_), next());
        return;
    }
    const uint32_t link = target.lastWaiting_ == Label::kNowhere ? 0 : here - target.lastWaiting_;
    const uint32_t waiting = kWaitingMark | uint32_t(cond_) << kWaitingCondShift | link;
    require(link <= kWaitingLinkMask);
    MDynTableEx2(&waiting, sizeof waiting, buffer_);
    target.lastWaiting_ = here;
}

void Assembler::bind(Label& label) const {
    const uint32_t here = buffer_->count;
    require(label.position_ == Label::kNowhere || label.position_ == here);
    label.position_ = here;
    while (label.lastWaiting_ != Label::kNowhere && buffer_->out) {
        uint32_t& word = *(buffer_->out - (here - label.lastWaiting_));
        if (!isWaitingBranch(word)) return fail();
        const uint32_t link = word & kWaitingLinkMask;
        word = MDynBIO(MDYN_B, int(word >> kWaitingCondShift & 15), 0, pcOffset(label.lastWaiting_, here));
        label.lastWaiting_ = link == 0 ? Label::kNowhere : label.lastWaiting_ - link;
    }
}

bool Assembler::isWaitingBranch(uint32_t word) { return (word & kWaitingMark) == kWaitingMark; }

void Assembler::adr(Reg rd, const Label& target, int offset) const {
    require(target.position_ != Label::kNowhere);
    require(addPcConst(rd, uint32_t(pcOffset(buffer_->count, target.position_) + offset), 16));
}

}  // namespace ozve::arm
