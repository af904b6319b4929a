// Compile_AnyToAny_nXm: the loop that takes any request, by single pixels or by 2x2 blocks.
// r14 is the 16.16 position of the step's first column.
#include <algorithm>

#include "convert/compiler/loops.h"
#include "convert/compiler/pixel_steps.h"

using namespace ozve;
using namespace ozve::convert;

namespace {

bool isSinglePixels(const MDyConvState* state) { return state->block.width == 1; }

// Moves r3, and r4 and r5 if that was the last pixel of their sample, past the pixel whose coordinate is in a slot.
void passPixel(const SourceAxis& axis, Slot coordinate, MDyConvState* state) {
    Assembler a = state->assembler();
    for (int i = 0; i < state->dstComponents; ++i) {
        if (const int sub = axis.dstSub; i == 1 && sub != 1) {
            // Samples are on a grid through the planes' pixel 0, wherever the image and the rectangle start.
            const int toNextSample = axis.reversed ? sub - axis.dstCoordinate(0) % sub : 1;
            a.ldr(r9, coordinate);
            a.add(r9, r9, toNextSample);
            divideCoordinate(a, r10, r9, r11, sub);
            a.mulConst(r11, r10, kNoRegister, sub);
            a.cmp(r9, r11);
            a = a.when(eq);
        }
        if (axis.alongDstRows) {
            a.addConst(r3 + i, r3 + i, state->conv.dst.step[i]);
        } else {
            a.ldr(r10, state->frame.dstPitch[i]);
            a.add(r3 + i, r3 + i, r10);
        }
    }
}

// The first column whose position is not before a source column. Those outside any rectangle are not told apart.
int firstColumnFrom(int srcColumn, const MDyConvState* state) {
    const SourceAxis& x = state->x;
    const int64_t distance = int64_t{srcColumn - x.srcOrigin} * kUnitStep - state->centring(x.step);
    const int64_t steps = (std::max<int64_t>(distance, 0) + x.step - 1) / x.step;
    return x.dstOrigin + int(std::min<int64_t>(steps, x.dstExtent));
}

// Counts a step as done, leaves its column in r9, and compares that with the one in a slot.
void finishStep(Slot limit, MDyConvState* state) {
    const Assembler a = state->assembler();
    a.ldr(r9, state->frame.column);
    a.ldr(r10, limit);
    a.add(r9, r9, state->block.width);
    a.str(r9, state->frame.column);
    a.cmp(r9, r10);
}

// The steps from the column in r9 to the one in a slot, of which there is at least one.
void emitUnclampedSteps(Slot limit, MDyConvState* state) {
    const Assembler a = state->assembler();
    Label step;
    a.bind(step);
    MDyConvertStepNxM(false, state);
    finishStep(limit, state);
    a.b(lt, step);
}

// Only the steps near the source's edges pay for keeping inside it.
void emitInterpolatedRow(MDyConvState* state) {
    const Assembler a = state->assembler();
    const Frame& frame = state->frame;
    const int interiorBegin = firstColumnFrom(state->conv.srcRect.left, state);
    const int interiorEnd = firstColumnFrom(state->conv.srcRect.right - 1, state) - (state->block.width - 1);
    Label choose, edge, done;

    a.ldr(r10, frame.right);
    a.movConst(r11, interiorEnd);
    a.cmp(r10, r11);
    a.when(gt).mov(r10, r11);
    a.str(r10, frame.rowEnd);

    a.bind(choose);
    a.ldr(r10, frame.rowEnd);
    a.cmpConst(r9, r11, interiorBegin);
    a.b(lt, edge);
    a.cmp(r9, r10);
    a.b(ge, edge);
    emitUnclampedSteps(frame.rowEnd, state);
    a.ldr(r10, frame.right);
    a.cmp(r9, r10);
    a.b(ge, done);

    a.bind(edge);
    MDyConvertStepNxM(true, state);
    finishStep(frame.right, state);
    a.b(lt, choose);
    a.bind(done);
}

void emitFunction(MDyConvState* state) {
    const Assembler a = state->assembler();
    const Frame& frame = state->frame;
    Label rowHead;
    MInitPara(state, 0, isSinglePixels(state) ? 0 : MDY_ROW_ADVANCE);
    startAtTop(state);

    a.bind(rowHead);
    for (int row = 0; row < state->block.height; ++row)
        MDyStretchRowSetup(row, state);
    MDyLoadRegsFromFrame(r3, frame.dstBase.offset, state->dstComponents, r12, state);
    a.ldr(lr, frame.xPosition);
    a.ldr(r9, frame.left);
    a.str(r9, frame.column);
    state->interpolates ? emitInterpolatedRow(state) : emitUnclampedSteps(frame.right, state);

    if (isSinglePixels(state)) {
        MDyLoadRegsFromFrame(r3, frame.dstBase.offset, state->dstComponents, r12, state);
        passPixel(state->y, frame.row, state);
        MDyStoreRegsToFrame(r3, frame.dstBase.offset, state->dstComponents, r12, state);
    } else {
        MDyAdvanceDstRows(MDY_ALL_COMPONENTS, state);
    }
    repeatRows(rowHead, state);
    emitEpilogue(state);
}

}  // namespace

void MDyConvertStepNxM(int clamp, MDyConvState* state) {
    const auto convert = [&](const BlockPixel& pixel) {
        MDyReadPixelStretch(clamp, pixel.row, pixel.column, pixel.readsChroma, state);
        MDyConvertPixel(pixel.readsChroma, kNoRegister, state);
        MDyStorePixelFix(pixel.row, pixel.column, pixel.storesChroma, kNoRegister, state);
    };
    if (isSinglePixels(state)) {
        // Every pixel stores its chroma, so a sample is left with that of its last.
        const bool stores = state->dstComponents == 3;
        convert({.readsChroma = stores || state->is(ConversionKind::YuvToRgb), .storesChroma = stores});
        passPixel(state->x, state->frame.column, state);
    } else {
        std::ranges::for_each(state->plan, convert);
        MDyAdvanceDstPtrs2x2(kNoRegister, state);
    }
    state->assembler().addConst(lr, lr, uint32_t(state->block.width) * uint32_t(state->x.step));
}

ZVEResult Compile_AnyToAny_nXm(MPPBuildCtx* ctx, int n, int m) {
    constexpr auto kNoSuchStep = ZVEResult{-1};
    if (n != m || (n != 1 && n != 2)) return kNoSuchStep;

    MDyConvState state(*ctx, {m, n});
    state.scales = true;
    state.interpolates = ctx->bilinear;
    if (n == 2) MDyInitBlockPlan(&state);
    MDyCalcFrameLayoutFix(&state);
    return state.compile(emitFunction);
}

ZVEResult Compile_AnyToAny(MPPBuildCtx* ctx) { return Compile_AnyToAny_nXm(ctx, 1, 1); }

ZVEResult Compile_AnyToAnyStretch(MPPBuildCtx* ctx) { return Compile_AnyToAny_nXm(ctx, 2, 2); }
