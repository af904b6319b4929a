// Compile_AnyToAnyFix: any pair of formats without scaling. Beside the general 2x2 body it has two that read whole
// words: from packed 4:2:2 to 16-bit RGB, and from packed 4:2:2 or planes to planes.
#include <algorithm>
#include <utility>

#include "convert/compiler/loops.h"
#include "convert/compiler/pixel_steps.h"
#include "convert/compiler/plane_block.h"
#include "convert/compiler/rgb_blocks.h"

using namespace ozve;
using namespace ozve::convert;

namespace {

// Emits the loops for conversion without scaling. The compile entry picks a body, which settles
// the block size and whether byte offsets are worked out beforehand; emitFunction picks again by
// the same test, so the two agree. Each loop pairs a row start, which loads the registers its body
// relies on, with a block body. The general body reads, converts and stores pixel by pixel from
// the plan, while the others load words and extract bytes from them. A body must advance its
// source pointer by the stride given in the RowWalk.
constexpr int kGroupBytes = 4;  // two pixels of packed 4:2:2

// The general body keeps these.
constexpr Reg rTable = r12, rDstPitch = lr;

// The body from packed pixels to RGB has its two rows in r0 and r5.
constexpr YuvToRgbRegisters kPackedRegisters = {r4};

// The body that moves samples keeps these, and its source pointer in r0.
constexpr Reg rSrcPitch = r1, rByteMask = lr;

// The address `offset` bytes into row 0 or 1 of the block at `pointer`, by way of `temp`.
Address sourceAddress(Reg pointer, int component, int row, int offset, Reg temp, MDyConvState* state) {
    const Assembler a = state->assembler();
    if (row == 0) return at(pointer, offset);
    // The temporary must differ from the pointer, which is still needed after this load. It may be
    // the register the caller loads into, since the address is used up by then.
    a.ldr(temp, state->frame.srcPitch[component]);
    a.add(temp, pointer, temp);
    return at(temp, offset);
}

void readRgb(const BlockPixel& pixel, MDyConvState* state) {
    const Address from = sourceAddress(r0, 0, pixel.row, pixel.column * state->conv.src.step[0], r10, state);
    // Three channel loads do unless the pixel is copied whole or its fourth byte goes along. Then
    // the whole pixel is loaded into r9 first.
    if (!state->ctx.copiesWholePixels() && !state->carriesFourthByte())
        return loadChannels(r6, r7, r8, from.base, from.offset.value, state);
    loadPixelWord(r9, from.base, from.offset.value, r6, state);
    unpackPixel(pixel.row, state);
}

void readYuv(const BlockPixel& pixel, MDyConvState* state) {
    MDyLoadSampleFix(r6, pixel.row, pixel.column, state);
    if (!pixel.readsChroma) return;
    // With one source component the loop below does not run, so the chroma registers are filled
    // here.
    if (state->srcComponents == 1) loadNeutralChroma(state->assembler());
    for (int i = 1; i < state->srcComponents; ++i)
        MDyLoadChromaFix(r6 + i, r0 + i, i, pixel.chromaRow, pixel.chromaColumn, state);
}

void emitGeneralLoops(MDyConvState* state) {
    const Assembler a = state->assembler();
    const auto startRow = [&] {
        loadRowPointers(state);
        a.ldr(rDstPitch, state->frame.dstPitch);
        if (state->table.data) a.adr(rTable, state->table.label);
    };
    emitBlockLoops(state, {r0, uint32_t(srcBytesPerBlock(0, state))}, startRow, [&] { AnyToAny2X2Fix(state); });
}

void emitPackedToRgbLoops(MDyConvState* state) {
    const Assembler a = state->assembler();
    const auto startRow = [&] {
        loadRowPointers(state);
        a.ldr(r5, state->frame.srcPitch);
        // Byte offsets in the block steps count from the start of the group, so the pointer goes
        // back from the first luma byte. This precedes the addition so that the second row starts
        // on a group too.
        a.sub(r0, r0, state->conv.src.offY);
        a.add(r5, r0, r5);
        startYuvToRgbRow(kPackedRegisters, state);
    };
    emitBlockLoops(state, {r0, kGroupBytes}, startRow, [&] { MDyPackedYUVToRGB(state); });
}

// For one plane, or from packed pixels for all.
void emitSampleMovingLoops(int component, MDyConvState* state) {
    const Assembler a = state->assembler();
    const Frame& frame = state->frame;
    const bool all = component == MDY_ALL_COMPONENTS;
    const int first = all ? 0 : component;
    const auto startRow = [&] {
        a.ldr(r0, frame.srcBase[first]);
        a.ldr(rSrcPitch, frame.srcPitch[first]);
        a.subConst(r0, r0, state->conv.src.offY);
        MDyLoadRegsFromFrame(r3, frame.dstBase[first].offset, all ? 3 : 1, r12, state);
        a.mov(rByteMask, 0xFF);
    };
    // The stride has to equal what MDyFixPlaneBlock adds to r0 after each block.
    const RowWalk walk = {r0, uint32_t(srcBytesPerBlock(first, state)), component};
    emitBlockLoops(state, walk, startRow, [&] { MDyFixPlaneBlock(component, state); });
}

// The bodies that read words take each to start on a chroma sample.
FixBody bodyFor(const MDyConvState& state) {
    // An axis with phase 1 and two pixels to a chroma sample goes to the general body. With one
    // pixel to a sample the phase does not matter.
    const auto splitsChroma = [](const SourceAxis& axis) { return axis.phase != 0 && axis.srcSub != 1; };
    return splitsChroma(state.x) || splitsChroma(state.y) ? FixBody::General : state.ctx.fixBody;
}

void emitFunction(MDyConvState* state) {
    const FixBody body = bodyFor(*state);
    MInitPara(state, MDY_AT_RECTANGLE | MDY_ROW_ADVANCE, MDY_ROW_ADVANCE);
    if (body != FixBody::General) MDyStartRowGroup(state);
    switch (body) {
    case FixBody::General: emitGeneralLoops(state); break;
    case FixBody::PackedToRgb16: emitPackedToRgbLoops(state); break;
    case FixBody::PackedToPlanes: emitSampleMovingLoops(MDY_ALL_COMPONENTS, state); break;
    case FixBody::PlanesToPlanes:
        for (int i = 0; i < 3; ++i)
            emitSampleMovingLoops(i, state);
    }
    emitEpilogue(state);
}

// Loads part of row 0 to 3 of the source block. Uses r2.
void loadSamples(Assembler a, Reg dst, int row, int offset, int bytes) {
    // A shifted operand gives one or two pitches in a single addition, but three pitches take a
    // second one.
    if (row == 3) {
        a.add(r2, rSrcPitch, lsl(rSrcPitch, 1));
        a.add(r2, r0, r2);
    } else if (row != 0) {
        a.add(r2, r0, lsl(rSrcPitch, row - 1));
    }
    a.transfer(MDYN_LDR, bytes == 2 ? MDYN_HALFWORD : 0, dst, at(row == 0 ? r0 : r2, offset));
}

// Reverses the order of the low two bytes, or of all four. Uses r7.
void reverseSamples(Assembler a, Reg word, int bytes) {
    // 0x1122 becomes 0x112211, whose low half is the reversed pair. The upper half must be clear
    // on entry, as a halfword load leaves it, and is not clear afterwards.
    if (bytes == 2) {
        a.mov(r7, lsr(word, 8));
        a.orr(word, r7, lsl(word, 8));
        return;
    }
    // With 0x11223344, r7 becomes 0x22662266 and then 0x22002266. The rotated word 0x44112233,
    // combined with 0x00220022, gives 0x44332211.
    a.eor(r7, word, ror(word, 16));
    a.bic(r7, r7, 0xFF0000);
    a.mov(word, ror(word, 8));
    a.eor(word, word, lsr(r7, 8));
}

void moveSamples(int component, Reg pointer, MDyConvState* state) {
    const Assembler a = state->assembler();
    const MPPConverter& conv = state->conv;
    const auto& [bytes, offsetOf] = state->blockSteps[component];
    // A destination row is then a run of neighbouring source bytes, at most reversed, so it is
    // loaded straight into its register without extracting bytes. Vertical subsampling may still
    // differ, as rows are chosen one by one.
    const bool rowsStayWhole =
        !conv.swapAxes && !conv.src.packed && state->x.srcSubOf(component) == state->x.dstSubOf(component);

    PlaneBlock block({r9, r10, r11, r12}, component, state);
    std::pair loaded = {-1, -1};  // which row and word r6 holds
    for (int row = 0; row < 4; ++row) {
        // With two rows to a sample, block rows 0 to 3 read source rows 0, 0, 1 and 1.
        const int srcRow = row / state->y.srcSubOf(component);
        if (!block.takesRow(row)) continue;
        if (rowsStayWhole) {
            const Reg word = block.placeOf(row, 0).reg;
            loadSamples(a, word, srcRow, 0, bytes);
            if (conv.mirrorX) reverseSamples(a, word, bytes);
            continue;
        }
        for (int column = 0; column < 4; ++column) {
            // Luma offsets 0, 2, 4 and 6 with four-byte loads lie in words 0, 0, 1 and 1, at bytes
            // 0, 2, 0 and 2. The pair is compared while code is emitted, so a word already in r6
            // is not loaded again.
            const std::pair wanted = {srcRow, offsetOf[column] / bytes};
            if (!block.takesColumn(column)) continue;
            if (std::exchange(loaded, wanted) != wanted) loadSamples(a, r6, srcRow, wanted.second * bytes, bytes);
            MDyExtractByteEx(r7, r6, offsetOf[column] % bytes, rByteMask, &state->buffer);
            block.put(r7, row, column);
        }
    }
    a.ldr(r8, state->frame.dstPitch[component]);
    block.store(pointer, r8);
}

}  // namespace

void MDyExtractByte(Reg dst, Reg word, int index, MDynCodeBuf* buffer) {
    // Byte 0 is the lowest eight bits, which a little-endian load takes from the lowest address.
    // Memory offsets can therefore serve as the index.
    extractChannel(Assembler(buffer), dst, word, {8 * index, 8});
}

void MDyExtractByteEx(Reg dst, Reg word, int index, Reg mask, MDynCodeBuf* buffer) {
    // The shift is part of the AND, so a byte takes one instruction, provided the mask register
    // holds 0xFF.
    Assembler(buffer).and_(dst, mask, lsr(word, 8 * index));
}

void MDyLoadSampleFix(Reg dst, int row, int column, MDyConvState* state) {
    // The phase counts here because the general body also takes rectangles that start inside a
    // chroma sample.
    const int offset = column * state->conv.src.step[0] + lumaNudge(state->ctx.srcDesc.cls, state->x.phase + column);
    state->assembler().ldrb(dst, sourceAddress(r0, 0, row, offset, dst, state));
}

void MDyLoadChromaFix(Reg dst, Reg pointer, int component, int row, int column, MDyConvState* state) {
    const int offset = column * state->conv.src.step[component];
    state->assembler().ldrb(dst, sourceAddress(pointer, component, row, offset, dst, state));
}

void AnyToAny2X2Fix(MDyConvState* state) {
    for (const BlockPixel& pixel : state->plan) {
        state->ctx.srcDesc.isRgb() ? readRgb(pixel, state) : readYuv(pixel, state);
        MDyConvertPixel(pixel.readsChroma, rTable, state);
        MDyStorePixelFix(pixel.row, pixel.column, pixel.storesChroma, rDstPitch, state);
    }
    // The pixels are addressed by offsets from the block's start, so the pointers move only after
    // the last one is read.
    for (int i = 0; i < state->srcComponents; ++i)
        state->assembler().add(r0 + i, r0 + i, srcBytesPerBlock(i, state));
    MDyAdvanceDstPtrs2x2(rDstPitch, state);
}

void MDyCalcBlockSteps(MDyConvState* state) {
    const MPPPlaneInfo& src = state->conv.src;
    const int firstSample[] = {src.offY, src.offU, src.offV};
    for (int i = 0; i < state->srcComponents; ++i) {
        BlockSteps& steps = state->blockSteps[i];
        const int sub = state->x.srcSubOf(i);
        // Four columns of a plane with one-byte samples take 4 bytes, or 2 if halved. Packed
        // chroma with step 4 spans 8, which is cut to a word.
        steps.loadBytes = std::min(4, 4 / sub * src.step[i]);
        for (int column = 0; column < 4; ++column) {
            const int nudge = i == 0 ? lumaNudge(state->ctx.srcDesc.cls, column) : 0;
            // Halved chroma with step 4 that starts at byte 0 gives offsets 0, 0, 4 and 4, so
            // neighbouring columns share a sample.
            steps.offsetOf[column] = firstSample[i] + column / sub * src.step[i] + nudge;
        }
    }
}

void MDyPackedYUVToRGB(MDyConvState* state) {
    const Reg group = r1;
    const auto extract = [&](Reg dst, int component, int column) {
        MDyExtractByte(dst, group, state->blockSteps[component].offsetOf[column], &state->buffer);
    };
    // The first pixel of each row reads chroma.
    const auto loadChroma = [&](const BlockPixel& pixel) {
        // The post-increment moves each row pointer on by one group, so no addition follows the
        // block. The word stays in r1 for the luma of both pixels.
        state->assembler().ldr(group, post(pixel.row == 0 ? r0 : r5, kGroupBytes));
        extract(r7, 1, 0);
        extract(r8, 2, 0);
    };
    convertYuvBlock(kPackedRegisters, state, loadChroma,
                    [&](const BlockPixel& pixel) { extract(r6, 0, pixel.column); });
}

void MDyFixPlaneBlock(int component, MDyConvState* state) {
    const bool all = component == MDY_ALL_COMPONENTS;
    for (int i = 0; i < (all ? 3 : 1); ++i)
        moveSamples(all ? i : component, r3 + i, state);
    // Components taken from packed pixels share r0, so it moves once, after the last of them.
    state->assembler().add(r0, r0, srcBytesPerBlock(all ? 0 : component, state));
}

ZVEResult Compile_AnyToAnyFix(MPPBuildCtx* ctx) {
    MDyConvState state(*ctx, {2, 2});
    const FixBody body = bodyFor(state);
    // The size must be settled before the function is emitted, since the prologue cuts the
    // rectangle to whole blocks of it.
    if (body == FixBody::PackedToPlanes || body == FixBody::PlanesToPlanes) state.block = {4, 4};
    if (body != FixBody::General) MDyCalcBlockSteps(&state);
    MDyInitBlockPlan(&state);
    MDyCalcFrameLayoutFix(&state);
    return state.compile(emitFunction);
}
