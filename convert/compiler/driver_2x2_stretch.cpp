// Compile_AnyToRGB_2x2Stretch: 2x2 blocks of RGB, from the nearest source pixels.
//
//   r0, r1   the two source rows
//   r2       the destination pitch; from YUV, the colour table
//   r4, r5   the 16.16 position of the block's first column, and the step
//
// Dither takes r1 and r5 for its errors.
#include "convert/compiler/loops.h"
#include "convert/compiler/rgb_blocks.h"

using namespace ozve;
using namespace ozve::convert;

namespace {

constexpr Reg rX = r4, rStep = r5;
constexpr YuvToRgbRegisters kYuvRegisters = {r2, {lr, r1, rStep}};

// dst = the position one or two columns on.
void stepOn(Reg dst, int columns, MDyConvState* state) {
    const Assembler a = state->assembler();
    if (state->ctx.dithers())
        a.addConst(dst, rX, uint32_t(columns) * uint32_t(state->x.step));
    else
        a.add(dst, rX, lsl(rStep, columns - 1));
}

// The position of a column of the block, in `temp` unless it is the first.
Reg positionOf(int column, Reg temp, MDyConvState* state) {
    if (column == 0) return rX;
    stepOn(temp, column, state);
    return temp;
}

void startRow(MDyConvState* state) {
    const Assembler a = state->assembler();
    const Frame& frame = state->frame;
    MDyUpdateSrcRows(2, MDY_ALL_COMPONENTS, state);
    a.ldr(r3, frame.dstBase);
    a.ldr(rX, frame.xPosition);
    a.movConst(rStep, state->x.step);
    state->is(ConversionKind::YuvToRgb) ? startYuvToRgbRow(kYuvRegisters, state) : a.ldr(r2, frame.dstPitch);
}

void convertFromYuv(MDyConvState* state) {
    const Assembler a = state->assembler();
    const Frame& frame = state->frame;
    const auto loadChroma = [&](const BlockPixel& pixel) {
        const Operand sample = lsr(positionOf(pixel.chromaColumn, r11, state), state->x.srcSub == 2 ? 17 : 16);
        a.ldr(r7, frame.srcRows[1][pixel.chromaRow]);
        a.ldr(r8, frame.srcRows[2][pixel.chromaRow]);
        a.ldrb(r7, at(r7, sample));
        a.ldrb(r8, at(r8, sample));
    };
    const auto loadLuma = [&](const BlockPixel& pixel) {
        Reg row = r0 + pixel.row;
        if (pixel.row == 1 && state->ctx.dithers()) a.ldr(row = r7, frame.srcRows[0][1]);
        a.ldrb(r6, at(row, lsr(positionOf(pixel.column, r6, state), 16)));
    };
    convertYuvBlock(kYuvRegisters, state, loadChroma, loadLuma);
    stepOn(rX, 2, state);
}

void convertFromRgb(MDyConvState* state) {
    const auto readChannels = [&](const BlockPixel& pixel) {
        MDyReadRGB24Stretch(r9, r10, r11, r0 + pixel.row, positionOf(pixel.column, r12, state), r12, state);
        if (&pixel == &state->plan.back()) stepOn(rX, 2, state);
    };
    const auto readWords = [&](const Reg* pixels) { MDyReadRGB_16_32Stretch(pixels, r1, r0, rX, rStep, lr, state); };
    convertRgbBlock(state, readChannels, readWords);
}

void emitFunction(MDyConvState* state) {
    const auto convertBlock = state->is(ConversionKind::YuvToRgb) ? convertFromYuv : convertFromRgb;
    MInitPara(state, 0, MDY_ROW_ADVANCE);
    MDyStartRowGroup(state);
    emitBlockLoops(
        state, {rX, 2 * uint32_t(state->x.step)}, [&] { startRow(state); }, [&] { convertBlock(state); });
    emitEpilogue(state);
}

}  // namespace

ZVEResult Compile_AnyToRGB_2x2Stretch(MPPBuildCtx* ctx) {
    MDyConvState state(*ctx, {2, 2});
    state.scales = true;
    MDyUVUpdateCal2x2(&state);
    MDyCalcFrameLayout(&state);
    return state.compile(emitFunction);
}
