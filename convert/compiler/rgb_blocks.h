// The bodies of 2x2 blocks with an RGB destination, whichever way their source is read.
#pragma once

#include "convert/compiler/rgb_pixels.h"

namespace ozve::convert {

// The registers that a block from YUV keeps from one turn of the loop to the next. Without dither the errors' are free.
struct YuvToRgbRegisters {
    Reg table;
    std::array<Reg, 3> errors;
};

// Before a row of such blocks. r14 carries an error, or the pitch of a 32-bit destination, which is never dithered.
inline void startYuvToRgbRow(const YuvToRgbRegisters& registers, MDyConvState* state) {
    const Assembler a = state->assembler();
    a.adr(registers.table, state->table.label);
    if (state->dstRgb.bits == 32) a.ldr(lr, state->frame.dstPitch);
    for (int i = 0; state->ctx.dithers() && i < 3; ++i) {
        const int halfOfDroppedBits = 0x7F >> state->dstRgb.field[i].size;
        a.mov(registers.errors[i], halfOfDroppedBits << ColourTable::kFractionBits);
    }
}

// r7 and r8 = the chroma of a source that has none.
inline void loadNeutralChroma(Assembler a) {
    a.mov(r7, kNeutralChroma);
    a.mov(r8, kNeutralChroma);
}

// loadChroma(pixel) puts U and V into r7 and r8, and may use r11 and r12. loadLuma(pixel) puts Y into r6, and may use
// r7.
template <class LoadChroma, class LoadLuma>
void convertYuvBlock(const YuvToRgbRegisters& registers, MDyConvState* state, const LoadChroma& loadChroma,
                     const LoadLuma& loadLuma) {
    const Reg vWord = r11, uWord = r12;
    const Reg* errors = state->ctx.dithers() ? registers.errors.data() : nullptr;
    Gathering rows;
    for (const BlockPixel& pixel : state->plan) {
        if (pixel.readsChroma) {
            state->srcComponents == 1 ? loadNeutralChroma(state->assembler()) : loadChroma(pixel);
            MUV2CrCgCbOffsetEx(r7, r8, vWord, uWord, registers.table, kNoRegister, state);
        }
        loadLuma(pixel);
        MCrCgCbOffset2RGBEx(r6, r7, r8, vWord, uWord, registers.table, kNoRegister, errors, state);
        StrRGBStretch(pixel.position, rows.opFor(r9 + pixel.position / 2), state);
    }
    storeGatheredBlock(state);
}

// With the destination pitch in r2. A 24-bit source is read by readChannels(pixel), into r9, r10 and r11; the others
// by readWords(registers), which has one for each pixel in source order.
template <class ReadChannels, class ReadWords>
void convertRgbBlock(MDyConvState* state, const ReadChannels& readChannels, const ReadWords& readWords) {
    if (state->srcRgb.bits == 24) {
        Gathering gathering;
        for (const BlockPixel& pixel : state->plan) {
            const auto [reg, pos] = placeInBlock(pixel.position, state);
            readChannels(pixel);
            MDyRGBComponentToRGB(reg, r9, r10, r11, pos, gathering.opFor(reg), state);
        }
    } else {
        constexpr Reg kByPosition[] = {r9, r10, r11, r12};
        Reg inSourceOrder[4];
        for (int i = 0; i < 4; ++i)
            inSourceOrder[i] = kByPosition[state->plan[i].position];
        readWords(inSourceOrder);
        state->srcRgb.bits == 16 ? MDyRGBPair2x2(kByPosition, state) : MDyRGBMove2x2(kByPosition, state);
    }
    MDyStrRGB2x2(state);
    MDyAdvanceDstPtrs2x2(r2, state);
}

}  // namespace ozve::convert
