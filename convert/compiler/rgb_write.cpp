// Packing RGB pixels and storing blocks of them. Block transfers would trap on a row that is not aligned, so every
// store is a single one.
#include <algorithm>

#include "convert/compiler/rgb_pixels.h"

using namespace ozve;
using namespace ozve::convert;

namespace {

constexpr BitField kByte = {0, 8};
constexpr Reg kBlockPixels[] = {r6, r7, r8, lr};

// Places the top bits of one field of `source` at the top of a field of `dst`.
void moveField(Assembler a, Reg dst, Reg source, Reg temp, BitField from, BitField to, int op) {
    const int kept = std::min({from.size, to.size, 8});
    const int lowest = from.position + from.size - kept;
    a.andConst(temp, source, ((1u << kept) - 1) << lowest);
    MDySmartShift(dst, dst, temp, to.position + to.size - kept - lowest, op, a.buffer());
}

BitField movedUp(BitField field, int bits) { return {field.position + bits, field.size}; }

void packChannels(Reg dst, const std::array<Reg, 3>& channels, int pos, int op, MDyConvState* state) {
    for (int i = 0; i < 3; ++i, op = MDYN_ORR) {
        const BitField field = movedUp(state->dstRgb.field[i], pos);
        if (field.size >= 8)
            MDySmartShift(dst, dst, channels[i], field.position + field.size - 8, op, &state->buffer);
        else
            moveField(state->assembler(), dst, channels[i], channels[i], kByte, field, op);
    }
}

void addAlpha(Reg dst, MDyConvState* state) {
    const BitField fourth = state->dstRgb.field[RgbLayout::kFourth];
    if (fourth.size != 0) state->assembler().orr(dst, dst, state->conv.alpha << fourth.position);
}

int repackBlock(const Reg pixels[4], MDyConvState* state) {
    Gathering gathering;
    for (int position = 0; position < 4; ++position) {
        const auto [reg, pos] = placeInBlock(position, state);
        if (MSameRGB(&state->ctx))
            MDySmartShift(reg, reg, pixels[position], pos, gathering.opFor(reg), &state->buffer);
        else
            MDyRGB_16_32ToRGB(reg, pixels[position], position == 0 ? lr : pixels[0], 0, pos, gathering.opFor(reg),
                              state);
    }
    return 0;
}

// Where StrRGBStretch keeps a 24-bit pixel. The last to be converted stays in r6, which no other could.
Reg gatheredPixel(int position, const MDyConvState* state) {
    if (position < 2) return r9 + position;
    return position == state->plan[3].position ? r6 : lr;
}

}  // namespace

BlockPlace convert::placeInBlock(int position, const MDyConvState* state) {
    if (state->dstRgb.bits == 16) return {r6 + position / 2, position % 2 * 16};
    return {kBlockPixels[position], 0};
}

int MDyRGB_16_32ToRGB(Reg dst, Reg source, Reg temp, int index, int pos, int op, MDyConvState* state) {
    const int fields = state->carriesFourthByte() ? 4 : 3;
    for (int i = 0; i < fields; ++i, op = MDYN_ORR) {
        moveField(state->assembler(), dst, source, temp, movedUp(state->srcRgb.field[i], index % 2 * 16),
                  movedUp(state->dstRgb.field[i], pos), op);
    }
    if (!state->carriesFourthByte()) addAlpha(dst, state);
    return 0;
}

int MDyRGBPair2x2(const Reg pixels[4], MDyConvState* state) {
    if (!MSameRGB(&state->ctx)) return repackBlock(pixels, state);
    state->assembler().orr(r6, pixels[0], lsl(pixels[1], 16));
    state->assembler().orr(r7, pixels[2], lsl(pixels[3], 16));
    return 0;
}

int MDyRGBMove2x2(const Reg pixels[4], MDyConvState* state) { return repackBlock(pixels, state); }

int MDyRGBComponentToRGB(Reg dst, Reg r, Reg g, Reg b, int pos, int op, MDyConvState* state) {
    packChannels(dst, {r, g, b}, pos, op, state);
    addAlpha(dst, state);
    return 0;
}

int MDyRGBComponentToRGB16(Reg dst, Reg r, Reg g, Reg b, int pos, int op, MDyConvState* state) {
    const Reg channels[] = {r, g, b};
    for (int i = 0; i < 3; ++i, op = MDYN_ORR)
        MDySmartShift(dst, dst, channels[i], state->dstRgb.field[i].position + pos, op, &state->buffer);
    return 0;
}

void MDyPackRGB(Reg dst, MDyConvState* state) {
    const Assembler a = state->assembler();
    if (state->ctx.copiesWholePixels()) {
        a.mov(dst, r6);
    } else if (state->is(ConversionKind::YuvToRgb) && state->dstRgb.bits == 16) {
        MDyRGBComponentToRGB16(dst, r6, r7, r8, 0, MDYN_MOV, state);
    } else if (state->carriesFourthByte()) {
        packChannels(dst, {r6, r7, r8}, 0, MDYN_MOV, state);
        a.orr(dst, dst, lsl(r4, state->dstRgb.field[RgbLayout::kFourth].position));
    } else {
        MDyRGBComponentToRGB(dst, r6, r7, r8, 0, MDYN_MOV, state);
    }
}

int MDyStrRGB24(const Reg pixels[4], Reg pointer, Reg pitch, MDyConvState* state) {
    const Assembler a = state->assembler();
    const auto storeRow = [&](Reg left, Reg right, Reg row) {
        a.orr(left, left, lsl(right, 24));
        a.mov(right, lsr(right, 8));
        a.str(left, at(row));
        a.strh(right, at(row, 4));
    };
    storeRow(pixels[0], pixels[1], pointer);
    a.add(pixels[0], pointer, pitch);
    storeRow(pixels[2], pixels[3], pixels[0]);
    return 0;
}

int MDyStrRGB32(const Reg pixels[4], Reg pointer, Reg pitch, MDyConvState* state) {
    const Assembler a = state->assembler();
    a.str(pixels[0], at(pointer));
    a.add(pixels[0], pointer, pitch);
    a.str(pixels[1], at(pointer, 4));
    a.str(pixels[2], at(pixels[0]));
    a.str(pixels[3], at(pixels[0], 4));
    return 0;
}

void MDyStorePackedWord(Reg word, int row, Reg pitch, MDyConvState* state) {
    const Assembler a = state->assembler();
    if (state->magnification == 1) return a.str(word, row == 0 ? at(r3) : at(r3, pitch));

    const Reg left = r6, right = word, pointer = r11;
    a.mov(left, lsl(word, 16));
    a.mov(right, lsr(word, 16));
    a.orr(left, left, lsr(left, 16));
    a.orr(right, right, lsl(right, 16));
    row == 0 ? a.mov(pointer, r3) : a.add(pointer, r3, lsl(pitch, 1));
    a.str(right, at(pointer, 4));
    a.str(left, post(pointer, pitch));
    a.str(left, at(pointer));
    a.str(right, at(pointer, 4));
}

int MDyStrRGB2x2(MDyConvState* state) {
    if (state->dstRgb.bits == 24) return MDyStrRGB24(kBlockPixels, r3, r2, state);
    if (state->dstRgb.bits == 32) return MDyStrRGB32(kBlockPixels, r3, r2, state);
    MDyStorePackedWord(r6, 0, r2, state);
    MDyStorePackedWord(r7, 1, r2, state);
    return 0;
}

int StrRGBStretch(int position, int op, MDyConvState* state) {
    const Assembler a = state->assembler();
    const int row = position / 2, column = position % 2;
    if (state->dstRgb.bits == 16) return MDyRGBComponentToRGB16(r9 + row, r6, r7, r8, 16 * column, op, state);
    if (state->dstRgb.bits == 24)
        return MDyRGBComponentToRGB(gatheredPixel(position, state), r6, r7, r8, 0, MDYN_MOV, state);

    MDyRGBComponentToRGB(r9, r6, r7, r8, 0, MDYN_MOV, state);
    if (row == 1) a.add(r10, r3, lr);
    a.str(r9, at(row == 1 ? r10 : r3, 4 * column));
    return 0;
}

void convert::storeGatheredBlock(MDyConvState* state) {
    const Reg pitch = state->dstRgb.bits == 32 ? lr : r8;
    if (pitch != lr) state->assembler().ldr(pitch, state->frame.dstPitch);
    if (state->dstRgb.bits == 16) {
        MDyStorePackedWord(r9, 0, pitch, state);
        MDyStorePackedWord(r10, 1, pitch, state);
    } else if (state->dstRgb.bits == 24) {
        const Reg pixels[] = {r9, r10, gatheredPixel(2, state), gatheredPixel(3, state)};
        MDyStrRGB24(pixels, r3, pitch, state);
    }
    MDyAdvanceDstPtrs2x2(pitch, state);
}
