// The table from YUV to RGB, and the blocks that look colours up.
#include "convert/compiler/colour_table.h"

#include <algorithm>
#include <cstddef>

#include "convert/compiler/state.h"
#include "platform/arithmetic.h"

namespace ozve::convert {
namespace {

constexpr int kLevel = 16;  // in 12.4

// Dither carries up to the low seven bits of a level, so terms are only ever moved by multiples of this.
constexpr int kPeriod = 128;

// Strong adjustments spread red and blue over more levels than a word holds. A term that gives black or white
// whatever luma adds is brought nearer, as far as it still does.
int drawnIn(int term, int lumaSpan) {
    while (term + lumaSpan < -2 * kPeriod * kLevel)
        term += kPeriod * kLevel;
    while (term > (256 + kPeriod) * kLevel)
        term -= kPeriod * kLevel;
    return term;
}

uint32_t halves(int high, int low) { return uint32_t(high) << 16 | (uint32_t(low) & 0xFFFF); }

Reg tableIn(Reg table, Reg temp, MDyConvState* state) {
    if (table != kNoRegister) return table;
    state->assembler().adr(temp, state->table.label);
    return temp;
}

void lookUpWord(Assembler a, Reg word, Reg table, Reg index, size_t section) {
    a.add(index, index, section / 4);
    a.ldr(word, at(table, lsl(index, 2)));
}

}  // namespace

void ColourTable::fill(const YuvToRgb& colour) {
    const int lumaSpan = (colour.lumaGain * 255 >> 12) + 1;
    const auto red = [&](int i) { return drawnIn(colour.redOfV(i), lumaSpan); };
    const auto blue = [&](int i) { return drawnIn(colour.blueOfU(i), lumaSpan); };

    // Every sum is raised by `bias` levels, so that the lowest is not negative. Green's terms have no say in how: they
    // also lie under red and blue, where they are part of the result.
    int lowest =
        std::min(colour.greenOfU(0), colour.greenOfU(255)) + std::min(colour.greenOfV(0), colour.greenOfV(255));
    for (int i = 0; i < 256; ++i)
        lowest = std::min({lowest, red(i), blue(i), 0});
    const int bias = divideRoundingUp(-lowest, kPeriod * kLevel) * kPeriod;
    const int greenBias = colour.greenBias * kLevel;

    for (int i = 0; i < 256; ++i) {
        y[i] = (uint32_t(colour.lumaGain * i) << 4) + (uint32_t(bias - colour.greenBias) << kFractionBits);
        u[i] = halves(blue(i) + greenBias, colour.greenOfU(i));
        v[i] = halves(red(i) + greenBias, colour.greenOfV(i) + greenBias);
    }
    for (int i = 0; i < int(sizeof clip); ++i)
        clip[i] = uint8_t(clampByte(i - bias));
}

}  // namespace ozve::convert

using namespace ozve;
using namespace ozve::convert;

void MUV2CrCgCbOffsetEx(Reg u, Reg v, Reg vWord, Reg uWord, Reg table, Reg temp, MDyConvState* state) {
    table = tableIn(table, temp, state);
    lookUpWord(state->assembler(), uWord, table, u, offsetof(ColourTable, u));
    lookUpWord(state->assembler(), vWord, table, v, offsetof(ColourTable, v));
}

void MCrCgCbOffset2RGBEx(Reg y, Reg g, Reg b, Reg vWord, Reg uWord, Reg table, Reg temp, const Reg* errors,
                         MDyConvState* state) {
    const Assembler a = state->assembler();
    table = tableIn(table, temp, state);
    lookUpWord(a, y, table, y, offsetof(ColourTable, y));
    a.add(g, uWord, vWord);
    a.add(b, y, uWord);
    a.add(g, y, lsl(g, 16));
    a.add(y, y, vWord);

    const Reg channels[] = {y, g, b};
    const auto& field = state->dstRgb.field;
    for (int i = 0; i < 3; ++i) {
        if (errors) {
            a.add(channels[i], channels[i], errors[i]);
            a.and_(errors[i], channels[i], (0xFF >> field[i].size) << ColourTable::kFractionBits);
        }
        a.ldrb(channels[i], at(table, lsr(channels[i], ColourTable::kFractionBits)));
    }
    if (state->dstRgb.bits != 16) return;
    for (int i = 0; i < 3; ++i)
        a.mov(channels[i], shifted(channels[i], field[i].size - 8));
}

void MDyRangeTableYUV(int chroma, Reg table, MDyConvState* state) {
    if (!state->ctx.yuvTable) return;
    const Assembler a = state->assembler();
    table = tableIn(table, r9, state);
    a.ldrb(r6, at(table, r6));
    // Grey stays grey.
    if (!chroma || state->srcComponents == 1) return;
    a.add(r10, table, offsetof(YuvLevels, chroma));
    a.ldrb(r7, at(r10, r7));
    a.ldrb(r8, at(r10, r8));
}
