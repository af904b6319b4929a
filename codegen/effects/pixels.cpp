#include "codegen/effects/pixels.h"

using namespace ozve;
using namespace ozve::codegen;

namespace {

int byteOf(const State* s, int channel) { return int(s->ctx->maskShift[channel] / 8); }

// How far a channel moves left, from the top of a byte to its place in the pixel.
int shiftIntoPlace(const State* s, int channel) {
    return int(s->ctx->maskShift[channel] + s->ctx->maskBits[channel]) - 8;
}

// `from` may be the third register of the pixel.
void loadRgb(State* s, Regs pixel, Reg from) {
    const Assembler a = s->assembler();
    if (!s->hasPackedChannels()) {
        for (int c = 0; c < 3; ++c) {
            a.ldrb(pixel[c], at(from, byteOf(s, c)));
        }
    } else if (s->shape().step == 3) {
        a.ldrb(pixel[0], at(from, 2));
        a.ldrh(pixel[2], at(from));
        a.orr(pixel[2], pixel[2], lsl(pixel[0], 16));
    } else {
        s->hasFourthByte() ? a.ldr(pixel[2], at(from)) : a.ldrh(pixel[2], at(from));
    }
}

// All of a pixel's bytes, into its first register.
void packPixel(State* s, Regs pixel) {
    const Assembler a = s->assembler();
    MDyn_RGBToRGB32(pixel, pixel[0], s);
    if (!s->hasFourthByte()) return;
    a.ldr(pixel[1], kFourthBytes);
    a.ldr(pixel[1], at(pixel[1], lsl(rX, 2)));
    a.and_(pixel[1], pixel[1], 0xFF000000);
    a.orr(pixel[0], pixel[0], pixel[1]);
}

// On YUYV the pixels of a pair are Y0 U and Y1 V: the chroma beside a pixel's luma, and that two bytes on or back.
void chromaOfPair(State* s, int op, Regs pixel, Reg luma) {
    const Assembler a = s->assembler();
    a.transfer(op, MDYN_BYTE, pixel[1], at(luma, 1));
    a.tst(rX, 1);
    a.when(eq).transfer(op, MDYN_BYTE, pixel[2], at(luma, 3));
    a.when(ne).transfer(op, MDYN_BYTE, pixel[2], at(luma, -1));
}

void skipUnlessLastOfPair(Assembler a, Reg position, Address last, Label& skip) {
    a.ldr(r9, last);
    a.cmp(position, r9);
    a.when(ne).andConst(r9, position, 1);
    a.when(ne).cmp(r9, 1);
    a.b(ne, skip);
}

}  // namespace

void codegen::offsetOfColumn(Assembler a, Reg rd, Reg column, const PlaneShape& shape) {
    if (shape.shiftX != 0) a.mov(rd, asr(column, shape.shiftX));
    a.mulConst(rd, shape.shiftX != 0 ? rd : column, rd, shape.step);
}

void codegen::loadY(State* s, Reg rd) {
    s->assembler().ldr(rd, kY);
    s->assembler().addConst(rd, rd, s->blockRow);
}

void codegen::toSourceRow(State* s, Reg row, Reg temp) {
    const Assembler a = s->assembler();
    a.ldr(temp, srcRowsOf(s->plane));
    if (s->shape().shiftY != 0) a.mov(row, asr(row, s->shape().shiftY));
    a.ldr(row, at(temp, lsl(row, 2)));
}

void codegen::readNext(State* s, Regs pixel, Reg from) {
    if (!s->isRgb()) {
        MDyn_ReadYUV1x1(pixel, {{from, kSrcPlanes[1], kSrcPlanes[2]}}, s);
        return;
    }
    MDyn_ReadRGB_PostIndex(pixel, from, s);
    if (s->hasPackedChannels()) MDyn_RGB16ToRGB(pixel[2], pixel, s);
}

void codegen::readAt(State* s, Regs pixel, Reg row, Reg offset) {
    if (!s->isRgb()) return s->assembler().ldrb(pixel[0], at(row, offset));
    MDyn_ReadRGB_Y(pixel, row, offset, s);
    if (s->hasPackedChannels()) MDyn_RGB16ToRGB(pixel[2], pixel, s);
}

void codegen::readWithChroma(State* s, Reg row, Reg offset) {
    if (!s->ctx->is(kYuyv)) return readAt(s, kPixel, row, offset);
    s->assembler().add(kPixel[2], row, offset);
    s->assembler().ldrb(kPixel[0], at(kPixel[2]));
    chromaOfPair(s, MDYN_LDR, kPixel, kPixel[2]);
}

void codegen::readSourceAt(State* s, Reg column, Reg row) {
    toSourceRow(s, row, rSample);
    offsetOfColumn(s->assembler(), column, column, s->shape());
    readAt(s, kPixel, row, column);
}

int codegen::writeNext(State* s) {
    return s->isRgb() ? MDyn_StrRGB1x1(kPixel, rDst, s) : MDyn_StrYUV1x1(kPixel, kDstPlanes, s);
}

int MDyn_ReadRGB_Y(Regs pixel, Reg base, Reg index, State* s) {
    s->assembler().add(pixel[2], base, index);
    loadRgb(s, pixel, pixel[2]);
    return 0;
}

int MDyn_ReadRGB_PostIndex(Regs pixel, Reg base, State* s) {
    loadRgb(s, pixel, base);
    s->assembler().add(base, base, s->shape().step);
    return 0;
}

int MDyn_RGB16ToRGB(Reg packed, Regs pixel, State* s) {
    const Assembler a = s->assembler();
    for (int c = 0; c < 3; ++c) {
        a.mov(pixel[c], shifted(packed, -shiftIntoPlace(s, c)));
        a.and_(pixel[c], pixel[c], 0xFF00 >> s->ctx->maskBits[c] & 0xFF);
    }
    return 0;
}

int MDyn_RGBToRGB32(Regs pixel, Reg rd, State* s) {
    for (int c = 0; c < 3; ++c) {
        const int unusedBits = 8 - int(s->ctx->maskBits[c]);
        if (unusedBits != 0) s->assembler().mov(pixel[c], lsr(pixel[c], unusedBits));
        MDyn_SmartShift(rd, rd, pixel[c], MDYN_LSL, int(s->ctx->maskShift[c]), c == 0 ? MDYN_MOV : MDYN_ORR, &s->emit);
    }
    return 0;
}

int MDyn_StrRGB1x1(Regs pixel, Reg to, State* s) {
    const Assembler a = s->assembler();
    const int bytes = s->shape().step;
    if (bytes == 3 && !s->hasPackedChannels()) {
        for (int c = 0; c < 3; ++c) {
            a.strb(pixel[c], at(to, byteOf(s, c)));
        }
        a.add(to, to, 3);
        return 0;
    }
    packPixel(s, pixel);
    bytes == 4 ? a.str(pixel[0], post(to, 4)) : a.strh(pixel[0], post(to, 2));
    if (bytes == 3) {
        a.mov(pixel[0], lsr(pixel[0], 16));
        a.strb(pixel[0], post(to, 1));
    }
    return 0;
}

int MDyn_StrRGB4x1(Reg pack, Regs pixel, Reg to, int index, State* s) {
    const Assembler a = s->assembler();
    const int bits = 8 * s->shape().step, filled = index * bits % 32;
    packPixel(s, pixel);
    MDyn_SmartShift(pack, pack, pixel[0], MDYN_LSL, filled, filled == 0 ? MDYN_MOV : MDYN_ORR, &s->emit);
    if (filled + bits >= 32) a.str(pack, post(to, 4));
    if (filled + bits > 32) a.mov(pack, lsr(pixel[0], 32 - filled));
    return 0;
}

int MDyn_ReadYUV1x1(Regs pixel, Regs from, State* s) {
    const Assembler a = s->assembler();
    a.ldrb(pixel[0], post(from[0], s->shape().step));
    if (!s->hasChromaInPass()) return 0;
    offsetOfColumn(a, pixel[2], rX, planeShape(*s->ctx, 1));
    a.ldrb(pixel[1], at(from[1], pixel[2]));
    a.ldrb(pixel[2], at(from[2], pixel[2]));
    return 0;
}

int MDyn_StrYUV1x1(Regs pixel, Regs to, State* s) {
    const Assembler a = s->assembler();
    if (s->ctx->is(kYuyv)) chromaOfPair(s, MDYN_STR, pixel, to[0]);
    a.strb(pixel[0], post(to[0], s->shape().step));
    if (!s->hasChromaInPass()) return 0;

    // In place, the other pixels of a shared sample must still find it as it was.
    const PlaneShape chroma = planeShape(*s->ctx, 1);
    const Reg temp = pixel[0];
    Label done;
    if (chroma.shiftX != 0) skipUnlessLastOfPair(a, rX, kLastColumn, done);
    if (chroma.shiftY != 0) {
        a.ldr(temp, kY);
        skipUnlessLastOfPair(a, temp, kLastRow, done);
    }
    offsetOfColumn(a, temp, rX, chroma);
    a.strb(pixel[1], at(to[1], temp));
    a.strb(pixel[2], at(to[2], temp));
    a.bind(done);
    return 0;
}

int MDyn_ReadYUV4x2(Reg samples, Reg from, State* s) {
    const Assembler a = s->assembler();
    if (s->shape().step == 1) {
        s->shape().shiftX == 0 ? a.ldr(samples, at(from)) : a.ldrh(samples, at(from));
        return 0;
    }
    a.ldrb(samples, at(from));
    a.ldrb(r9, at(from, 2));
    a.orr(samples, samples, lsl(r9, 8));
    return 0;
}

int MDyn_StrYUV4x2(Reg samples, Reg to, State* s) {
    const Assembler a = s->assembler();
    if (s->shape().step == 1) {
        s->shape().shiftX == 0 ? a.str(samples, at(to)) : a.strh(samples, at(to));
        return 0;
    }
    // Interleaved chroma: the byte between is the other plane's.
    a.strb(samples, at(to));
    a.mov(samples, lsr(samples, 8));
    a.strb(samples, at(to, 2));
    return 0;
}

int MDyn_StrYUV4x2Ex(Reg samples, Reg to, State* s) {
    MDyn_StrYUV4x2(samples, to, s);
    s->assembler().add(to, to, s->shape().offsetOf(kBlockWidth));
    return 0;
}
