// Converting and storing one pixel in any format, for the n-by-m and the fixed-step loops.
#include "convert/compiler/pixel_steps.h"

#include <bit>

using namespace ozve;
using namespace ozve::convert;

namespace {

// The address of the sample that belongs to a pixel of the block, by way of r9.
Address sampleAddress(int component, int row, int column, Reg pitch, MDyConvState* state) {
    const Assembler a = state->assembler();
    const MPPConverter& conv = state->conv;
    const int across = conv.swapAxes ? row : column;
    const int down = conv.swapAxes ? column : row;

    int offset = across / conv.dstSubX[component] * conv.dst.step[component];
    // A block starts at an even column, and so a mirrored one at an odd column.
    if (component == 0) offset += lumaNudge(state->ctx.dstDesc.cls, across + (conv.mirrorX != 0));
    if (down / conv.dstSubY[component] == 0) return at(r3 + component, offset);
    if (pitch == kNoRegister) a.ldr(pitch = r9, state->frame.dstPitch[component]);
    a.add(r9, r3 + component, pitch);
    return at(r9, offset);
}

void storeRgb(Address to, MDyConvState* state) {
    const Assembler a = state->assembler();
    MDyPackRGB(r10, state);
    if (state->dstRgb.bits == 32) return a.str(r10, to);
    a.strh(r10, to);
    if (state->dstRgb.bits == 16) return;
    a.mov(r10, lsr(r10, 16));
    a.strb(r10, at(to.base, to.offset.value + 2));
}

// A single pixel's column may be even or odd.
void storeUnevenLuma(MDyConvState* state) {
    const Assembler a = state->assembler();
    const bool swapAxes = state->conv.swapAxes;
    const SourceAxis& across = swapAxes ? state->y : state->x;
    a.ldr(r9, swapAxes ? state->frame.row : state->frame.column);
    a.tst(r9, 1);
    a.when(eq).strb(r6, at(r3, lumaNudge(state->ctx.dstDesc.cls, across.dstCoordinate(0))));
    a.when(ne).strb(r6, at(r3, lumaNudge(state->ctx.dstDesc.cls, across.dstCoordinate(1))));
}

}  // namespace

void convert::divideCoordinate(Assembler a, Reg rd, Reg rn, Reg temp, int divisor) {
    if (std::has_single_bit(unsigned(divisor))) return a.divConst(rd, rn, temp, divisor);
    a.movConst(temp, UINT32_MAX / divisor + 1);
    a.umull(temp, rd, rn, temp);
}

void convert::unpackPixel(int row, MDyConvState* state) {
    if (state->ctx.copiesWholePixels()) return state->assembler().mov(r6, r9);
    for (int channel = 0; channel < 3; ++channel)
        MDyBilinearPacked(r6 + channel, channel, row, state);
    if (state->carriesFourthByte()) MDyBilinearPacked(r4, RgbLayout::kFourth, row, state);
}

void MDyRGBToYUVPixel(int chroma, MDyConvState* state) {
    // Each sum uses up its channels.
    for (int i = 0; chroma && i < 3; ++i)
        state->assembler().mov(r9 + i, r6 + i);
    MDyRGBToY(r6, r6, r7, r8, 0, MDYN_MOV, &state->buffer, &state->ctx);
    if (chroma) MDyRGBToUV(r7, r8, r9, r10, r11, r12, 0, MDYN_MOV, &state->buffer, &state->ctx);
}

void MDyConvertPixel(int chroma, Reg table, MDyConvState* state) {
    switch (state->ctx.kind) {
    case ConversionKind::YuvToYuv: return MDyRangeTableYUV(chroma, table, state);
    case ConversionKind::RgbToYuv: return MDyRGBToYUVPixel(chroma, state);
    case ConversionKind::RgbToRgb: return;
    case ConversionKind::YuvToRgb:
        if (chroma) {
            MUV2CrCgCbOffsetEx(r7, r8, r4, r5, table, r9, state);
            if (table == kNoRegister) table = r9;
        }
        return MCrCgCbOffset2RGBEx(r6, r7, r8, r4, r5, table, r9, nullptr, state);
    }
}

void MDyStorePixelFix(int row, int column, int chroma, Reg pitch, MDyConvState* state) {
    const Assembler a = state->assembler();
    if (state->ctx.dstDesc.isRgb()) return storeRgb(sampleAddress(0, row, column, pitch, state), state);

    if (state->block.width == 1 && lumaNudge(state->ctx.dstDesc.cls, 1) != 0)
        storeUnevenLuma(state);
    else
        a.strb(r6, sampleAddress(0, row, column, pitch, state));
    for (int i = 1; chroma && i < 3; ++i)
        a.strb(r6 + i, sampleAddress(i, row, column, kNoRegister, state));
}
