// Which pixels of a 2x2 block read and store chroma. It is never averaged: a sample is that of one pixel.
#include <utility>

#include "convert/compiler/state.h"

using namespace ozve;
using namespace ozve::convert;

namespace {

// Along one axis, what BlockPixel::chromaRow and chromaColumn say of the block's pixel 0 or 1.
int chromaOf(int pixel, const SourceAxis& axis, const MDyConvState& state) {
    if (state.ctx.srcDesc.cls == kClassGrey) return 0;
    if (axis.srcSub == 1) return pixel;
    if (state.scales) return state.ctx.blocksShareChroma() ? 0 : pixel;
    return (axis.phase + pixel) / axis.srcSub;
}

// The pixel that gives a group's chroma is the first in source order; or, `fromTheLeft`, the destination's left one.
bool givesChroma(int pixel, const SourceAxis& axis, bool fromTheLeft) {
    return axis.dstSub == 1 || pixel == int(fromTheLeft && axis.alongDstRows && axis.reversed);
}

void planBlock(MDyConvState& state, bool byColumns, bool fromTheLeft) {
    std::pair held = {-1, -1};
    for (int i = 0; i < 4; ++i) {
        BlockPixel& pixel = state.plan[i];
        pixel.row = byColumns ? i % 2 : i / 2;
        pixel.column = byColumns ? i / 2 : i % 2;
        pixel.position = MYUVCalPixelShift(2 * pixel.row + pixel.column, &state.ctx);
        pixel.chromaRow = chromaOf(pixel.row, state.y, state);
        pixel.chromaColumn = chromaOf(pixel.column, state.x, state);
        pixel.storesChroma = state.dstComponents == 3 && givesChroma(pixel.row, state.y, fromTheLeft) &&
                             givesChroma(pixel.column, state.x, fromTheLeft);

        const std::pair wanted = {pixel.chromaRow, pixel.chromaColumn};
        pixel.readsChroma = (pixel.storesChroma || state.is(ConversionKind::YuvToRgb)) && wanted != held;
        if (pixel.readsChroma) held = wanted;
    }
}

}  // namespace

int MYUVCalPixelShift(int position, const MPPBuildCtx* ctx) {
    if (ctx->conv.swapAxes) position = position >> 1 | (position & 1) << 1;
    return ctx->conv.mirrorX ? position ^ 1 : position;
}

void MDyUVUpdateCal2x2(MDyConvState* state) { planBlock(*state, false, true); }

void MDyInitBlockPlan(MDyConvState* state) {
    const bool columnsShareChroma = chromaOf(1, state->y, *state) == 0;
    planBlock(*state, columnsShareChroma, false);
}
