// From operands to A32 instruction words, and from words to the code buffer.
#include <ozve/codegen.h>
#include <ozve/platform.h>

#include <algorithm>

namespace {

constexpr uint32_t field(int value, int position) { return uint32_t(value) << position; }
constexpr uint32_t magnitude(int value) { return value < 0 ? 0 - uint32_t(value) : uint32_t(value); }

constexpr uint32_t dataProcessing(int op, int cond, int flags, int rd, int rn) {
    const bool compares = op >= MDYN_TST && op <= MDYN_CMN;
    return field(cond, 28) | field(op, 21) | field(compares ? 1 : flags, 20) | field(rn, 16) | field(rd, 12);
}

constexpr uint32_t shiftedRegister(int rm, int shiftType, int imm5) {
    return field(imm5, 7) | field(shiftType, 5) | field(rm, 0);
}

constexpr uint32_t multiply(int cond, int high, int low, int rm, int rs) {
    return field(cond, 28) | field(high, 16) | field(low, 12) | field(rs, 8) | field(rm, 0);
}

// Halfwords, signed bytes and doublewords have an encoding of their own, with a shorter offset and no shift.
constexpr bool isExtraTransfer(int op, int flags) {
    return op != MDYN_PLD && (flags & (MDYN_DOUBLEWORD | MDYN_SIGNED_HALFWORD));
}

// A single load or store, all but its offset.
constexpr uint32_t transfer(int op, int cond, int flags, int rd, int rn, bool adds) {
    const uint32_t address = field(adds, 23) | field(rn, 16);
    if (op == MDYN_PLD) return 0xF550F000 | address;

    const uint32_t operands = field(cond, 28) | address | field(rd, 12);
    if (flags & MDYN_DOUBLEWORD) return operands | field(1, 24) | (op == MDYN_LDR ? 0xD0 : 0xF0);

    const uint32_t indexing = field(!(flags & MDYN_POST_INDEX), 24) | field(flags & MDYN_WRITE_BACK, 21);
    const uint32_t word = operands | indexing | field(op == MDYN_LDR, 20);
    if (isExtraTransfer(op, flags)) return word | 0x90 | uint32_t(flags & MDYN_SIGNED_HALFWORD);
    return word | field(1, 26) | field((flags & MDYN_BYTE) != 0, 22);
}

// Counts one instruction and, in the writing pass, stores what encode(cond, flags) gives.
template <class Encode>
int append(MDynCodeBuf* buffer, Encode encode) {
    ++buffer->count;
    if (!buffer->out) return 0;
    *buffer->out++ = encode(int(buffer->cond), int(buffer->flags));
    buffer->cond = MDYN_AL;
    buffer->flags = 0;
    return 0;
}

}  // namespace

uint32_t MDynDPRS(int op, int cond, int flags, int rd, int rn, int rm, int shiftType, int rs) {
    if (op >= MDYN_QADD)
        return field(cond, 28) | field(op / 2, 21) | field(rn, 16) | field(rd, 12) | 0x50 | field(rm, 0);
    return dataProcessing(op, cond, flags, rd, rn) | field(rs, 8) | field(1, 4) | shiftedRegister(rm, shiftType, 0);
}

uint32_t MDynDPIS(int op, int cond, int flags, int rd, int rn, int rm, int shiftType, int imm5) {
    return dataProcessing(op, cond, flags, rd, rn) | shiftedRegister(rm, shiftType, imm5);
}

uint32_t MDynDPI(int op, int cond, int flags, int rd, int rn, int imm8, int k) {
    const int rotateRight = (16 - k) & 15;
    return dataProcessing(op, cond, flags, rd, rn) | field(1, 25) | field(rotateRight, 8) | field(imm8, 0);
}

uint32_t MDynMul(int op, int cond, int flags, int rd, int rm, int rs, int rn) {
    const bool accumulates = op == MDYN_MLA;
    return multiply(cond, rd, accumulates ? rn : 0, rm, rs) | field(accumulates, 21) | field(flags, 20) | 0x90;
}

uint32_t MDynMull(int op, int cond, int flags, int rdLo, int rdHi, int rm, int rs) {
    return multiply(cond, rdHi, rdLo, rm, rs) | field(op, 21) | field(flags, 20) | 0x90;
}

uint32_t MDynLSIO(int op, int cond, int flags, int rd, int rn, int offset) {
    const uint32_t word = transfer(op, cond, flags, rd, rn, offset >= 0);
    const uint32_t distance = magnitude(offset);
    if (!isExtraTransfer(op, flags)) return word | distance;
    return word | field(1, 22) | (distance & 0xF0) << 4 | (distance & 0x0F);
}

uint32_t MDynLSRO(int op, int cond, int flags, int rd, int rn, int rm, int shiftType, int imm5) {
    const uint32_t word = transfer(op, cond, flags, rd, rn, rm >= 0) | magnitude(rm);
    return isExtraTransfer(op, flags) ? word : word | field(1, 25) | shiftedRegister(0, shiftType, imm5);
}

uint32_t MDynLSM(int op, int cond, int flags, int rn, int registers) {
    const bool loads = op == MDYN_LDM;
    int direction = flags & 15;
    if (direction == MDYN_BLOCK_STACK) direction = loads ? MDYN_BLOCK_IA : MDYN_BLOCK_DB;
    const bool writesBack = flags & MDYN_BLOCK_WRITE_BACK;
    return field(cond, 28) | field(1, 27) | field(direction & 3, 23) | field(writesBack, 21) | field(loads, 20) |
           field(rn, 16) | field(registers, 0);
}

uint32_t MDynBIO(int op, int cond, int /*flags*/, int offset) {
    const uint32_t words = uint32_t(offset >> 2) & 0xFFFFFF;
    if (op == MDYN_BLX) return 0xFA000000 | field(offset >> 1 & 1, 24) | words;
    return field(cond, 28) | 0x0A000000 | field(op == MDYN_BL, 24) | words;
}

uint32_t MDynBRO(int op, int cond, int /*flags*/, int rm) {
    return field(cond, 28) | (op == MDYN_BLX ? 0x012FFF30 : 0x012FFF10) | field(rm, 0);
}

uint32_t MDynDSPMUL(int op, int cond, int rd, int rm, int rs, int rn, int x, int y) {
    const uint32_t product = multiply(cond, rd, 0, rm, rs);
    const uint32_t sum = multiply(cond, rd, rn, rm, rs);
    const uint32_t halves = field(x, 5) | field(y, 6);
    switch (op) {
    case MDYN_SMLAXY: return 0x01000080 | sum | halves;
    case MDYN_SMLALXY: return 0x01400080 | sum | halves;
    case MDYN_SMLAWY: return 0x01200080 | sum | field(y, 6);
    case MDYN_SMULXY: return 0x01600080 | product | halves;
    case MDYN_SMULWY: return 0x012000A0 | product | field(y, 6);
    case MDYN_SMLAD: return 0x07000010 | sum;
    default: return field(op, 20) | 0x80 | sum | halves;
    }
}

int MDynDPRSEx2(int op, int rd, int rn, int rm, int shiftType, int rs, MDynCodeBuf* buffer) {
    return append(buffer, [=](int cond, int flags) { return MDynDPRS(op, cond, flags, rd, rn, rm, shiftType, rs); });
}

int MDynDPISEx2(int op, int rd, int rn, int rm, int shiftType, int imm5, MDynCodeBuf* buffer) {
    return append(buffer, [=](int cond, int flags) { return MDynDPIS(op, cond, flags, rd, rn, rm, shiftType, imm5); });
}

int MDynDPISEx2I3(int op, int rd, int rn, int rm, MDynCodeBuf* buffer) {
    return MDynDPISEx2(op, rd, rn, rm, MDYN_LSL, 0, buffer);
}

int MDynDPIEx2(int op, int rd, int rn, int imm8, int k, MDynCodeBuf* buffer) {
    return append(buffer, [=](int cond, int flags) { return MDynDPI(op, cond, flags, rd, rn, imm8, k); });
}

int MDynMulEx2(int op, int rd, int rm, int rs, int rn, MDynCodeBuf* buffer) {
    return append(buffer, [=](int cond, int flags) { return MDynMul(op, cond, flags, rd, rm, rs, rn); });
}

int MDynMullEx2(int op, int rdLo, int rdHi, int rm, int rs, MDynCodeBuf* buffer) {
    return append(buffer, [=](int cond, int flags) { return MDynMull(op, cond, flags, rdLo, rdHi, rm, rs); });
}

int MDynLSIOEx2(int op, int rd, int rn, int offset, MDynCodeBuf* buffer) {
    return append(buffer, [=](int cond, int flags) { return MDynLSIO(op, cond, flags, rd, rn, offset); });
}

int MDynLSROEx2(int op, int rd, int rn, int rm, int shiftType, int imm5, MDynCodeBuf* buffer) {
    return append(buffer, [=](int cond, int flags) { return MDynLSRO(op, cond, flags, rd, rn, rm, shiftType, imm5); });
}

int MDynLSMEx2(int op, int rn, int registers, MDynCodeBuf* buffer) {
    return append(buffer, [=](int cond, int flags) { return MDynLSM(op, cond, flags, rn, registers); });
}

int MDynBIOEx2(int op, int offset, MDynCodeBuf* buffer) {
    return append(buffer, [=](int cond, int flags) { return MDynBIO(op, cond, flags, offset); });
}

int MDynBROEx2(int op, int rm, MDynCodeBuf* buffer) {
    return append(buffer, [=](int cond, int flags) { return MDynBRO(op, cond, flags, rm); });
}

int MDynDSPMULEx2(int op, int rd, int rm, int rs, int rn, int x, int y, MDynCodeBuf* buffer) {
    return append(buffer, [=](int cond, int) { return MDynDSPMUL(op, cond, rd, rm, rs, rn, x, y); });
}

int MFlag(int flags, MDynCodeBuf* buffer) {
    if (buffer && buffer->out) buffer->flags = uint32_t(flags);
    return 0;
}

int MCond(int cond, MDynCodeBuf* buffer) {
    if (buffer && buffer->out) buffer->cond = uint32_t(cond);
    return 0;
}

int MDynCodeMove2(int n, MDynCodeBuf* buffer) {
    if (!buffer->out || buffer->count == 0 || n <= 0) return 0;
    uint32_t* last = buffer->out - 1;
    std::rotate(last - std::min(uint32_t(n), buffer->count - 1), last, buffer->out);
    return 0;
}

int MDynTableEx2(const void* data, uint32_t size, MDynCodeBuf* buffer) {
    const uint32_t words = size / 4 + (size % 4 != 0);
    buffer->count += words;
    if (!buffer->out || size == 0) return 0;
    MMemCpy(buffer->out, data, size);
    buffer->out += words;
    return 0;
}
