// Compile_AnyToAny_2x2: blocks that running pointers read and whole words store.
//
//   from RGB   r0, r1 the two source rows; r2 the destination pitch
//   from YUV   r0, r5 the two luma rows; r1, r2 U and V, or dither errors; r4 the colour table
#include "convert/compiler/loops.h"
#include "convert/compiler/rgb_blocks.h"

using namespace ozve;
using namespace ozve::convert;

namespace {

// With dither r1 and r2 hold carried errors, so the chroma pointers that otherwise live there move
// to the frame. startRow and MDyYUVToRGB2x2 must agree on this.
constexpr YuvToRgbRegisters kYuvRegisters = {r4, {lr, r1, r2}};

// Asks the cache for the source rows of this row of blocks.
void preloadRows(MDyConvState* state) {
    constexpr int kLineBytes = 32;
    const Assembler a = state->assembler();
    const Frame& frame = state->frame;
    for (int i = 0; i < state->srcComponents; ++i) {
        Label line;
        a.ldr(r11, frame.srcBase[i]);
        a.ldr(r12, frame.srcPitch[i]);
        MDyInitRowSpan(r11, srcBytesPerBlock(i, state), state);
        a.ldr(r10, frame.rowEnd);
        a.bind(line);
        a.pld(at(r11));
        // In a vertically subsampled plane both luma rows share one chroma row, so the row after
        // it belongs to the next blocks.
        if (state->y.srcSubOf(i) == 1) a.pld(at(r11, r12));
        a.add(r11, r11, kLineBytes);
        a.cmp(r11, r10);
        a.b(lo, line);
    }
}

void startRow(MDyConvState* state) {
    const Assembler a = state->assembler();
    const Frame& frame = state->frame;
    const bool fromYuv = state->is(ConversionKind::YuvToRgb);
    const Reg secondRow = fromYuv ? r5 : r1;
    if (state->conv.mode == MPP_MODE_PRELOAD) preloadRows(state);
    loadRowPointers(state);
    a.ldr(secondRow, frame.srcPitch);
    a.add(secondRow, r0, secondRow);
    if (!fromYuv) return a.ldr(r2, frame.dstPitch);
    // Saves the chroma pointers from r1 and r2 before the next call is given those registers for
    // the errors.
    if (state->ctx.dithers()) MDyStoreRegsToFrame(r1, frame.chromaPointers.offset, 2, r12, state);
    startYuvToRgbRow(kYuvRegisters, state);
}

// dst = (a weighted sum of red and green, the halves of r6, and of blue, r8), in its place. Uses r9 and r10.
void weighDually(Reg dst, const ComponentWeights& weights, int pos, int op, MDyConvState* state) {
    const Assembler a = state->assembler();
    // smlabb reads the low half as signed, so a negative weight survives the cast: -1166 goes in
    // as 0xFB72.
    a.movConst(r9, uint16_t(weights.blue));
    a.mov(r10, weights.offset);
    a.smlabb(r10, r8, r9, r10);
    // Red goes low and green high, to match r6. Without the cast, the sign bits of a negative red
    // such as -2419 would be ORed over green's weight.
    a.movConst(r9, uint16_t(weights.red) | uint32_t(weights.green) << 16);
    a.smlad(r10, r6, r9, r10);
    MDynRGB2YUVMergeData(dst, r10, RgbToYuv::kFineShift, pos, op, &state->buffer);
}

// Four by two pixels from RGB to planes, neither turned nor mirrored.
void convertByDualMultiplies(MDyConvState* state) {
    const Assembler a = state->assembler();
    const RgbToYuv& matrix = RgbToYuv::fine(state->ctx.dstDesc.space);
    // These fill up byte by byte over four columns and are stored only after the last, so the
    // steps between must keep to r6 to r10.
    const Reg y = r11, u = r12, v = lr;
    for (int row = 0; row < 2; ++row) {
        const bool rowHasChroma = state->dstComponents == 3 && row % state->y.dstSub == 0;
        for (int column = 0; column < 4; ++column) {
            const int op = column == 0 ? MDYN_MOV : MDYN_ORR;
            MDyReadRGB24Pixel(r6, r7, r8, r0 + row, state);
            a.orr(r6, r6, lsl(r7, 16));
            weighDually(y, matrix.y, 8 * column, op, state);
            if (!rowHasChroma || column % state->x.dstSub != 0) continue;
            // A sample is that of the first pixel of its group. With a dstSub of 2, columns 0 and
            // 2 land at bits 0 and 8. Column 0 is always among them, and its move replaces the old
            // word.
            weighDually(u, matrix.u, 8 * column / state->x.dstSub, op, state);
            weighDually(v, matrix.v, 8 * column / state->x.dstSub, op, state);
        }
        a.str(y, row == 0 ? at(r3) : at(r3, r2));
        if (!rowHasChroma) continue;
        MDynStorUVEX(r4, u, r9, 1, row, state);
        MDynStorUVEX(r5, v, r9, 2, row, state);
    }
    MDyAdvanceDstPtrs2x2(r2, state);
}

void convertBlock(MDyConvState* state) {
    if (state->is(ConversionKind::YuvToRgb)) return MDyYUVToRGB2x2(state);
    if (state->ctx.dualMultiply) return convertByDualMultiplies(state);
    if (state->is(ConversionKind::RgbToYuv)) return MDyRGBToYUV2x2(state);
    convertRgbBlock(
        state, [&](const BlockPixel& pixel) { MDyReadRGB24Pixel(r9, r10, r11, r0 + pixel.row, state); },
        [&](const Reg* pixels) { MDyReadRGB_16_32Pixel2x2(pixels, r1, r0, false, state); });
}

void emitFunction(MDyConvState* state) {
    MInitPara(state, MDY_AT_RECTANGLE | MDY_ROW_ADVANCE, MDY_ROW_ADVANCE);
    MDyStartRowGroup(state);
    emitBlockLoops(
        state, {r0, uint32_t(srcBytesPerBlock(0, state))}, [&] { startRow(state); }, [&] { convertBlock(state); });
    emitEpilogue(state);
}

}  // namespace

void MDyRGBToYUV2x2(MDyConvState* state) {
    const Assembler a = state->assembler();
    const int step = state->conv.src.step[0];
    const bool pairs = state->srcRgb.bits == 16;
    constexpr Reg kPairs[] = {r9, r10, kNoRegister, kNoRegister};
    // Each sum uses up the channels, so a pixel that gives chroma is read twice.
    const auto read = [&](const BlockPixel& pixel) {
        if (pairs)
            MDyRGB16decomposToRGB(kPairs[pixel.row], r6, r7, r8, pixel.column, state);
        else
            loadChannels(r6, r7, r8, r0 + pixel.row, pixel.column * step, state);
    };
    // Both passes below take their pixels from r9 and r10, so these must last until luma is done.
    if (pairs) MDyReadRGB_16_32Pixel2x2(kPairs, r1, r0, true, state);

    Gathering chroma;
    for (const BlockPixel& pixel : state->plan) {
        if (!pixel.storesChroma) continue;
        read(pixel);
        MDyRGBToUV(r11, r12, r6, r7, r8, lr, 8 * pixel.position, chroma.opFor(r11), &state->buffer, &state->ctx);
    }
    // Chroma has to be stored before the luma pass, which gathers in r11 too.
    MDynStorUV(r4, r11, lr, 1, state);
    MDynStorUV(r5, r12, lr, 2, state);

    Gathering luma;
    for (const BlockPixel& pixel : state->plan) {
        read(pixel);
        // The position is the pixel's place in the destination. With the axes swapped, row 0
        // column 1 goes from 1 to 2, so its luma lands at bit 16, in the half stored to the second
        // row.
        MDyRGBToY(r11, r6, r7, r8, 8 * pixel.position, luma.opFor(r11), &state->buffer, &state->ctx);
    }
    a.mov(r12, lsr(r11, 16));
    a.strh(r11, at(r3));
    a.strh(r12, at(r3, r2));

    // loadChannels is given an offset for each column, so the row pointers pass both pixels here
    // in one step.
    for (int row = 0; !pairs && row < 2; ++row)
        a.add(r0 + row, r0 + row, 2 * step);
    MDyAdvanceDstPtrs2x2(r2, state);
}

void MDyYUVToRGB2x2(MDyConvState* state) {
    const Assembler a = state->assembler();
    // With dither the chroma pointers live in the frame, and pass through r11 and r12.
    const bool inFrame = state->ctx.dithers();
    const Slot slots = state->frame.chromaPointers;
    const Reg pointers = inFrame ? r11 : r1;

    const auto loadChroma = [&](const BlockPixel& pixel) {
        for (int i = 0; i < 2; ++i) {
            if (inFrame) a.ldr(pointers + i, slots[i]);
            MDyLoadChromaFix(r7 + i, pointers + i, 1 + i, pixel.chromaRow, pixel.chromaColumn, state);
        }
    };
    // The pointer moves with each read, so the plan has to visit the pixels of a row from left to
    // right, as MDyUVUpdateCal2x2 orders them.
    const auto loadLuma = [&](const BlockPixel& pixel) { a.ldrb(r6, post(pixel.row == 0 ? r0 : r5, 1)); };
    convertYuvBlock(kYuvRegisters, state, loadChroma, loadLuma);

    for (int i = 0; i < state->srcComponents - 1; ++i) {
        if (inFrame) a.ldr(pointers + i, slots[i]);
        a.add(pointers + i, pointers + i, srcBytesPerBlock(1 + i, state));
        if (inFrame) a.str(pointers + i, slots[i]);
    }
}

ZVEResult Compile_AnyToAny_2x2(MPPBuildCtx* ctx) {
    constexpr auto kNotCompiled = ZVEResult{1};
    // Turned away here because convertBlock would take this kind for RGB to RGB.
    if (ctx->kind == ConversionKind::YuvToYuv) return kNotCompiled;

    const int magnification = ctx->exactDouble ? 2 : 1;
    // Dual multiplies fill a word of four luma bytes in each of two rows. Exact doubling turns 2x2
    // source pixels into 4x4.
    const BlockSize block = ctx->dualMultiply ? BlockSize{4, 2} : BlockSize{2 * magnification, 2 * magnification};
    MDyConvState state(*ctx, block, magnification);
    // Takes chroma from the destination's left pixel, which in a mirrored row is source column 1.
    // The emitters read this plan, so it must be ready before compile.
    MDyUVUpdateCal2x2(&state);
    MDyCalcFrameLayout(&state);
    return state.compile(emitFunction);
}
