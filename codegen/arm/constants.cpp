// Arithmetic with constants that no single instruction holds. An immediate is eight bits at an even position, so a
// constant is taken in such chunks, from its lowest set bit up.
#include <bit>

#include "codegen/arm/assembler.h"

namespace ozve::arm {
namespace {

constexpr int kChunkBits = 8;

// The bits that a constant spans, from an even position.
struct Span {
    int low;
    int width;
};

Span spanOf(uint32_t value) {
    if (value == 0) return {0, 1};
    const int low = std::countr_zero(value) & ~1;
    return {low, int(std::bit_width(value)) - low};
}

bool isOneChunk(uint32_t value) { return spanOf(value).width <= kChunkBits; }
bool isNegative(uint32_t value) { return int32_t(value) < 0; }

}  // namespace

void Assembler::processChunk(int op, Reg rd, Reg rn, uint32_t value, int position) const {
    requireRegisters({rd, rn});
    MDynDPIEx2(op, int(rd), int(rn), int(uint64_t{value} >> position & 0xFF), position / 2, next());
}

// A chunk of zeros in the middle is emitted too: the length depends on the width alone.
void Assembler::processChunks(int firstOp, int laterOp, Reg rd, Reg rn, uint32_t value) const {
    const auto [low, width] = spanOf(value);
    processChunk(firstOp, rd, rn, value, low);
    for (int done = kChunkBits; done < width; done += kChunkBits)
        processChunk(laterOp, rd, rd, value, low + done);
}

void Assembler::movConst(Reg rd, uint32_t value) const {
    if (isNegative(value) && isOneChunk(~value)) return processChunk(MDYN_MVN, rd, r0, ~value, spanOf(~value).low);
    processChunks(MDYN_MOV, MDYN_ADD, rd, r0, value);
}

void Assembler::addOrSubtract(int op, Reg rd, Reg rn, uint32_t value) const {
    if (value == 0 && rd == rn) return;
    if (isNegative(value) && spanOf(value).width > 3 * kChunkBits) {
        op = op == MDYN_ADD ? MDYN_SUB : MDYN_ADD;
        value = 0 - value;
    }
    processChunks(op, op, rd, rn, value);
}

void Assembler::addConst(Reg rd, Reg rn, uint32_t value) const { addOrSubtract(MDYN_ADD, rd, rn, value); }
void Assembler::subConst(Reg rd, Reg rn, uint32_t value) const { addOrSubtract(MDYN_SUB, rd, rn, value); }

void Assembler::andConst(Reg rd, Reg rn, uint32_t mask) const {
    if (isOneChunk(mask)) return processChunk(MDYN_AND, rd, rn, mask, spanOf(mask).low);
    processChunks(MDYN_BIC, MDYN_BIC, rd, rn, ~mask);
}

void Assembler::cmpConst(Reg rn, Reg temp, uint32_t value) const {
    if (isOneChunk(value)) return processChunk(MDYN_CMP, r0, rn, value, spanOf(value).low);
    movConst(temp, value);
    cmp(rn, temp);
}

bool Assembler::addPcConst(Reg rd, uint32_t value, int bits) const {
    const auto [low, width] = spanOf(value);
    if (bits != kChunkBits && bits != 2 * kChunkBits) return false;
    // The sizing pass does not know the distance yet.
    if (buffer_->out && width > bits) return false;
    processChunk(MDYN_ADD, rd, pc, value, low);
    if (bits > kChunkBits) processChunk(MDYN_ADD, rd, rd, value, low + kChunkBits);
    return true;
}

void Assembler::divConst(Reg rd, Reg rn, Reg temp, uint32_t divisor) const {
    if (divisor == 0 || std::has_single_bit(divisor)) {
        const int shift = divisor == 0 ? 0 : std::countr_zero(divisor);
        if (rd != rn || shift != 0) mov(rd, asr(rn, shift));
        return;
    }
    if (divisor == 3) {
        // (rn + 1) * 0x5555, which is 5 * 17 * 257.
        add(rd, rn, 1);
        for (int shift : {2, 4, 8})
            add(rd, rd, lsl(rd, shift));
    } else {
        const Reg product = rd == rn ? temp : rd;
        movConst(product, 65536 / divisor);
        mla(product, rn, product, product);
        sub(rd, product, 1);
    }
    mov(rd, asr(rd, 16));
}

void Assembler::mulConst(Reg rd, Reg rn, Reg temp, int32_t factor) const {
    if (factor == 0) return mov(rd, 0);
    const uint32_t magnitude = factor < 0 ? 0 - uint32_t(factor) : uint32_t(factor);
    const int low = spanOf(magnitude).low;
    const uint32_t rest = magnitude >> low;
    if (std::has_single_bit(magnitude)) {
        if (rd != rn || magnitude != 1) mov(rd, lsl(rn, std::countr_zero(magnitude)));
    } else if (rest == 3 || rest == 5 || rest == 9) {
        const int shift = std::countr_zero(rest - 1);
        if (low != 0) mov(rd, lsl(rn, low));
        add(rd, low != 0 ? rd : rn, lsl(rn, rd == rn ? shift : low + shift));
    } else {
        movConst(rd == rn ? temp : rd, uint32_t(factor));
        return mul(rd, rd == rn ? temp : rn, rd);
    }
    if (factor < 0) rsb(rd, rd, 0);
}

}  // namespace ozve::arm

using ozve::arm::Assembler;
using ozve::arm::Reg;

int MGetBits(uint32_t value, uint32_t* low) {
    const auto span = ozve::arm::spanOf(value);
    *low = uint32_t(span.low);
    return span.width;
}

int MMoveConst(int rd, uint32_t value, MDynCodeBuf* buffer) {
    Assembler(buffer).movConst(Reg(rd), value);
    return 0;
}

int MAddConst(int rd, int rn, uint32_t value, MDynCodeBuf* buffer) {
    Assembler(buffer).addConst(Reg(rd), Reg(rn), value);
    return 0;
}

int MSubConst(int rd, int rn, uint32_t value, MDynCodeBuf* buffer) {
    Assembler(buffer).subConst(Reg(rd), Reg(rn), value);
    return 0;
}

int MAndConst(int rd, int rn, uint32_t mask, MDynCodeBuf* buffer) {
    Assembler(buffer).andConst(Reg(rd), Reg(rn), mask);
    return 0;
}

int MCmpConst(int rn, int rtmp, uint32_t value, MDynCodeBuf* buffer) {
    Assembler(buffer).cmpConst(Reg(rn), Reg(rtmp), value);
    return 0;
}

int MAddPCWithConst(int rd, uint32_t value, int bits, MDynCodeBuf* buffer) {
    return Assembler(buffer).addPcConst(Reg(rd), value, bits) ? 0 : 1;
}

int MDivConst(int rd, int rn, int rtmp, uint32_t divisor, MDynCodeBuf* buffer) {
    Assembler(buffer).divConst(Reg(rd), Reg(rn), Reg(rtmp), divisor);
    return 0;
}

int MMulConst(int rd, int rn, int rtmp, int32_t factor, MDynCodeBuf* buffer) {
    Assembler(buffer).mulConst(Reg(rd), Reg(rn), Reg(rtmp), factor);
    return 0;
}
