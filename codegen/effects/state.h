// What all emitters of effect loops share: the register plan, the frame, and the record of a build.
#pragma once

#include <ozve/effect_compiler.h>

#include <cstddef>

#include "codegen/arm/builder.h"
#include "codegen/effects/recipes.h"
#include "effects/core/vocabulary/context.h"

namespace ozve::codegen {

using namespace arm;
using Regs = MDynRegs;
using State = MDynCompileState;

// The loops' registers. An effect that finds its own way in the source may reuse rSrc.
inline constexpr Reg rSrc = r0;
inline constexpr Reg rDst = r3;
inline constexpr Reg rX = r12;
inline constexpr Regs kPixel{{r6, r7, r8}};
inline constexpr Reg rSample = r6;

// The effect's: these four, r1, r2, r4 and r5. The loops overwrite r9 between pixels.
inline constexpr Regs kOther{{r9, r10, r11}};
inline constexpr Reg rTable = lr;

// Taken from the effect by a block, by a merge, and by a pass over all planes.
inline constexpr Reg rPack = r4;
inline constexpr Reg rLayer = r2;
inline constexpr Reg rMaskRow = r5;
inline constexpr Regs kSrcPlanes{{rSrc, r1, r2}};
inline constexpr Regs kDstPlanes{{rDst, r4, r5}};

inline constexpr int kBlockWidth = 4;
inline constexpr int kMaxPointers = 6;

// The generated function's stack: 184 bytes, below the 40 of the registers that it saves. Addresses in it are words,
// whatever the compiler itself runs on.
struct Frame {
    int32_t left, top, lastColumn, lastRow;
    int32_t y;
    uint32_t srcRows[3], dstRows[3], layerRows[3], maskRows;
    int32_t rowSteps[kMaxPointers];  // from the first row of a block to the second
    uint32_t fourthBytes;            // the row of 32-bit pixels that a store takes its fourth byte from
    int32_t scratch[24];             // the effect's
};
static_assert(sizeof(Frame) == 184);

constexpr Address inFrame(size_t offset, int word = 0) { return at(sp, int(offset) + 4 * word); }
constexpr Address scratchWord(int word) { return inFrame(offsetof(Frame, scratch), word); }
constexpr Address srcRowsOf(int plane) { return inFrame(offsetof(Frame, srcRows), plane); }

inline constexpr Address kLeft = inFrame(offsetof(Frame, left));
inline constexpr Address kTop = inFrame(offsetof(Frame, top));
inline constexpr Address kLastColumn = inFrame(offsetof(Frame, lastColumn));
inline constexpr Address kLastRow = inFrame(offsetof(Frame, lastRow));
inline constexpr Address kY = inFrame(offsetof(Frame, y));
inline constexpr Address kFourthBytes = inFrame(offsetof(Frame, fourthBytes));

}  // namespace ozve::codegen

struct MDynCompileState {
    EffectCtx* ctx;
    const ozve::codegen::Recipe* recipe;
    MDynCodeBuf emit;
    ozve::arm::LiteralTable tables[3];

    bool takesBlocks;     // the four-pixel function
    bool takesAllPlanes;  // in one pass
    int plane;            // of the pass in progress
    int blockRow;         // of the sample in progress: 0 or 1
    ozve::arm::Label rowLoop;

    // Of the colour matrix: where each constant is, and which results are limited from above and from below.
    int32_t regHold[12];
    bool limitsHigh[3], limitsLow[3];

    ozve::arm::Assembler assembler() { return ozve::arm::Assembler(&emit); }

    template <class Work>
    const Work& work() const {
        return *ctx->work.get<Work>();
    }

    bool isRgb() const { return ctx->is(ozve::kAnyRgb); }
    bool hasPackedChannels() const { return isRgb() && ctx->maskBits[0] + ctx->maskBits[1] + ctx->maskBits[2] != 24; }
    bool hasFourthByte() const { return ctx->bytesPerSample[0] == 4; }
    bool hasChromaInPass() const { return takesAllPlanes && ctx->is(ozve::kThreePlanes); }
    bool usesDsp() const { return (ctx->mergeMode & 1) != 0; }

    // Of the plane in progress.
    int channels() const { return isRgb() ? 3 : 1; }
    ozve::PlaneShape shape() const { return ozve::planeShape(*ctx, plane); }
    int rowsOfBlock() const { return takesBlocks && !isRgb() ? 2 >> shape().shiftY : 1; }
    int samplesAcrossBlock() const { return ozve::codegen::kBlockWidth >> shape().shiftX; }

    // Has a table copied behind the code, once however often it is asked for, and points rd `offset` bytes into it.
    void loadBytes(MDynReg rd, const void* data, size_t bytes, int offset);

    template <class Table>
    void loadTable(MDynReg rd, const Table& table, int offset = 0) {
        loadBytes(rd, &table, sizeof table, offset);
    }

    template <class Entry>
    void loadTable(MDynReg rd, const ozve::Buffer<Entry>& table) {
        loadBytes(rd, table.data(), table.size() * sizeof(Entry), 0);
    }
};
