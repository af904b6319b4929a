// Compile_AnyToYUV_4x4Stretch: one plane after the other, in 4x4 blocks, from the nearest source pixels.
//
//   r3, r4   the destination pointer and pitch
//   r7, r8   the 16.16 position of the next column, and the step or the level table
#include <cstddef>

#include "convert/compiler/loops.h"
#include "convert/compiler/plane_block.h"

using namespace ozve;
using namespace ozve::convert;

namespace {

// Emits code that fills the destination one plane after the other. For each plane the row start
// loads its pointer, pitch and first column position, then a block body gathers samples into a
// PlaneBlock and stores them. Both bodies must leave r7 four columns on, the stride the block
// loops are given. r8 holds the step unless a level table needs it, and then the step is added as
// a constant.
constexpr Reg rPitch = r4, rX = r7, rStep = r8, rLevels = r8;

void nextColumn(MDyConvState* state) {
    const Assembler a = state->assembler();
    state->ctx.yuvTable ? a.addConst(rX, rX, state->x.step) : a.add(rX, rX, rStep);
}

// Calls sample(row, column) for each pixel that gives a sample, with r7 at its column.
template <class Sample>
void forEachSample(const PlaneBlock& block, MDyConvState* state, const Sample& sample) {
    // Columns are the outer loop so that the position moves once for four rows. It also moves past
    // a column that gives no sample, so a block ends four steps on.
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            if (block.takesRow(row) && block.takesColumn(column)) sample(row, column);
        }
        nextColumn(state);
    }
}

// The block takes the registers of the source rows but the first, so those come from the frame.
void convertFromRgb(int component, MDyConvState* state) {
    constexpr MDyLumaBlock* kConversions[] = {MDyRGBToY, MDyRGBToU, MDyRGBToV};
    PlaneBlock block({r1, r2, r5, r12}, component, state);
    forEachSample(block, state, [&](int row, int column) {
        if (row != 0) state->assembler().ldr(lr, state->frame.srcRows[0][row]);
        MDyReadRGB24Stretch(r9, r10, r11, row == 0 ? r0 : lr, rX, r6, state);
        const auto [reg, pos, op] = block.placeOf(row, column);
        kConversions[component](reg, r9, r10, r11, pos, op, &state->buffer, &state->ctx);
    });
    block.store(r3, rPitch);
}

void startRow(int component, MDyConvState* state) {
    const Assembler a = state->assembler();
    const Frame& frame = state->frame;
    // convertFromRgb reads source plane 0 whichever component it makes, so the rows are found for
    // that plane.
    MDyUpdateSrcRows(4, state->is(ConversionKind::RgbToYuv) ? 0 : component, state);
    a.ldr(r3, frame.dstBase[component]);
    a.ldr(rPitch, frame.dstPitch[component]);
    a.ldr(rX, frame.xPosition);
    if (state->ctx.yuvTable)
        a.adr(rLevels, state->table.label, component == 0 ? offsetof(YuvLevels, luma) : offsetof(YuvLevels, chroma));
    else
        a.movConst(rStep, state->x.step);
}

void emitFunction(MDyConvState* state) {
    const auto convertBlock = state->is(ConversionKind::RgbToYuv) ? convertFromRgb : MDyPlaneStretch4x4;
    const SourceAxis& y = state->y;
    MInitPara(state, 0, MDY_ROW_ADVANCE);
    MDyStartRowGroup(state);
    for (int i = 0; i < state->dstComponents; ++i) {
        if (i != 0) {
            // A later plane starts again from the top. r7 may carry the coordinate, as the row
            // start reloads it.
            state->assembler().ldr(r7, state->frame.top);
            MInitStretchAxis(state, y.step, state->frame.yPosition.offset, y.dstOrigin, y.srcOrigin, r7);
        }
        emitBlockLoops(
            state, {rX, 4 * uint32_t(state->x.step), i}, [&] { startRow(i, state); }, [&] { convertBlock(i, state); });
    }
    emitEpilogue(state);
}

}  // namespace

void MDyPlaneStretch4x4(int component, MDyConvState* state) {
    constexpr Reg kSourceRows[] = {r0, r1, r2, r5};
    const Assembler a = state->assembler();
    PlaneBlock block({r9, r10, r11, r12}, component, state);
    if (component >= state->srcComponents) {
        // The source lacks this component. Two shifts spread the byte over the word: 0x80 would
        // become 0x8080, then 0x80808080.
        a.mov(r9, kNeutralChroma);
        a.orr(r9, r9, lsl(r9, 8));
        a.orr(r9, r9, lsl(r9, 16));
        for (const Reg row : {r10, r11, r12})
            a.mov(row, r9);
        // No sample loop runs here, so the position takes its four steps at once.
        a.addConst(rX, rX, 4 * uint32_t(state->x.step));
    } else {
        forEachSample(block, state, [&](int row, int column) {
            // A shift of 17 also halves the column: 0x50000 is column 5 and gives sample 2.
            a.ldrb(r6, at(kSourceRows[row], lsr(rX, state->x.srcSubOf(component) == 2 ? 17 : 16)));
            if (state->ctx.yuvTable) a.ldrb(r6, at(rLevels, r6));
            block.put(r6, row, column);
        });
    }
    block.store(r3, rPitch);
}

ZVEResult Compile_AnyToYUV_4x4Stretch(MPPBuildCtx* ctx) {
    MDyConvState state(*ctx, {4, 4});
    // The frame layout reserves the source row slots if this is set, so it comes first.
    state.scales = true;
    MDyCalcFrameLayout(&state);
    return state.compile(emitFunction);
}
