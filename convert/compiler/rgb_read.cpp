#include <algorithm>

#include "convert/compiler/rgb_pixels.h"

using namespace ozve;
using namespace ozve::convert;

namespace {

// dst = the address of a column of a row. `dst` may be `column`.
void addressPixel(Assembler a, Reg dst, Reg row, Reg column, int bits) {
    if (bits != 24) return a.add(dst, row, lsl(column, bits / 16));
    a.add(dst, column, lsl(column, 1));
    a.add(dst, row, dst);
}

}  // namespace

void convert::loadPixelWord(Reg dst, Reg pointer, int offset, Reg temp, MDyConvState* state) {
    const Assembler a = state->assembler();
    if (state->srcRgb.bits == 32) return a.ldr(dst, at(pointer, offset));
    if (state->srcRgb.bits == 16) return a.ldrh(dst, at(pointer, offset));
    a.ldrb(temp, at(pointer, offset + 2));
    a.ldrh(dst, at(pointer, offset));
    a.orr(dst, dst, lsl(temp, 16));
}

void convert::loadPixelWordAt(Reg dst, Reg row, Reg column, Reg temp, MDyConvState* state) {
    const Assembler a = state->assembler();
    if (state->srcRgb.bits == 32) return a.ldr(dst, at(row, lsl(column, 2)));
    addressPixel(a, dst, row, column, state->srcRgb.bits);
    loadPixelWord(dst, dst, 0, temp, state);
}

void convert::loadChannels(Reg r, Reg g, Reg b, Reg pointer, int offset, MDyConvState* state) {
    if (!state->srcRgb.hasByteChannels()) {
        loadPixelWord(b, pointer, offset, g, state);
        MDyRGB16decomposToRGB(b, r, g, b, 0, state);
        return;
    }
    const Reg channels[] = {r, g, b};
    for (int i = 0; i < 3; ++i)
        state->assembler().ldrb(channels[i], at(pointer, offset + state->srcRgb.field[i].position / 8));
}

void convert::extractChannel(Assembler a, Reg dst, Reg word, BitField field) {
    const int kept = std::min(field.size, 8);
    if (const int shift = 8 - field.size - field.position; shift != 0) {
        a.mov(dst, shifted(word, shift));
        word = dst;
    }
    a.and_(dst, word, 0xFF00 >> kept & 0xFF);
}

int MSameRGB(const MPPBuildCtx* ctx) { return ctx->dstDesc.isRgb() && ctx->srcDesc.isRgb(ctx->dstDesc.rgb); }

int MDyRGB16decomposToRGB(Reg source, Reg r, Reg g, Reg b, int index, MDyConvState* state) {
    const Reg channels[] = {r, g, b};
    for (int i = 0; i < 3; ++i) {
        const BitField field = state->srcRgb.field[i];
        extractChannel(state->assembler(), channels[i], source, {field.position + index % 2 * 16, field.size});
    }
    return 0;
}

int MDyReadRGB_16_32Pixel2x2(const Reg pixels[4], Reg secondRow, Reg firstRow, int pairs, MDyConvState* state) {
    const Assembler a = state->assembler();
    const bool halfwords = state->srcRgb.bits == 16 && !pairs;
    const int loadsPerRow = state->srcRgb.bits == 16 && pairs ? 1 : 2;
    for (int i = 0; i < 2 * loadsPerRow; ++i) {
        const Reg row = i < loadsPerRow ? firstRow : secondRow;
        halfwords ? a.ldrh(pixels[i], post(row, 2)) : a.ldr(pixels[i], post(row, 4));
    }
    return 0;
}

int MDyReadRGB_16_32Stretch(const Reg pixels[4], Reg secondRow, Reg firstRow, Reg x, Reg step, Reg temp,
                            MDyConvState* state) {
    const Assembler a = state->assembler();
    for (int column = 0; column < 2; ++column) {
        a.mov(temp, lsr(x, 16));
        loadPixelWordAt(pixels[column], firstRow, temp, kNoRegister, state);
        loadPixelWordAt(pixels[2 + column], secondRow, temp, kNoRegister, state);
        a.add(x, x, step);
    }
    return 0;
}

int MDyReadRGB24Pixel(Reg r, Reg g, Reg b, Reg pointer, MDyConvState* state) {
    loadChannels(r, g, b, pointer, 0, state);
    state->assembler().add(pointer, pointer, state->conv.src.step[0]);
    return 0;
}

int MDyReadRGB24Stretch(Reg r, Reg g, Reg b, Reg row, Reg x, Reg temp, MDyConvState* state) {
    const Assembler a = state->assembler();
    a.mov(temp, lsr(x, 16));
    addressPixel(a, temp, row, temp, state->srcRgb.bits);
    loadChannels(r, g, b, temp, 0, state);
    return 0;
}
