#include "convert/compiler/state.h"

#include "platform/result.h"

using namespace ozve;
using namespace ozve::convert;

namespace {

int componentsOf(const MPPFormatDesc& desc) { return desc.isRgb() || desc.cls == kClassGrey ? 1 : 3; }

// Completes an axis whose source half is filled in.
SourceAxis mappedOnto(SourceAxis axis, bool dstRows, const MPPBuildCtx& ctx, int magnification) {
    const MPPConverter& conv = ctx.conv;
    axis.alongDstRows = dstRows;
    axis.reversed = dstRows ? conv.mirrorX : conv.flipY;
    axis.dstSub = dstRows ? ctx.dstDesc.subX : ctx.dstDesc.subY;
    axis.dstExtent = dstRows ? conv.dstWidth : conv.dstHeight;

    // Blocks lie on a grid through the destination planes' pixel 0, so all start on the same side of a source pair.
    const int gridLine = axis.reversed ? axis.dstCoordinate(-1) : 0;
    axis.phase = (axis.srcOrigin + (gridLine - axis.dstOrigin) / magnification) & 1;
    return axis;
}

}  // namespace

MDyConvState::MDyConvState(MPPBuildCtx& context, BlockSize blockSize, int magnify)
    : ctx(context),
      conv(ctx.conv),
      srcRgb(ctx.srcDesc.rgb),
      dstRgb(ctx.dstDesc.rgb),
      block(blockSize),
      magnification(magnify),
      srcComponents(componentsOf(ctx.srcDesc)),
      dstComponents(componentsOf(ctx.dstDesc)),
      x(mappedOnto({conv.stepX, conv.srcX0, conv.dstX0, ctx.srcDesc.subX}, !conv.swapAxes, ctx, magnify)),
      y(mappedOnto({conv.stepY, conv.srcY0, conv.dstY0, ctx.srcDesc.subY}, conv.swapAxes, ctx, magnify)) {}

bool MDyConvState::carriesFourthByte() const {
    return srcRgb.field[RgbLayout::kFourth].size != 0 && dstRgb.field[RgbLayout::kFourth].size != 0;
}

ZVEResult MDyConvState::compile(void (*emit)(MDyConvState*)) {
    ColourTable colours;
    if (is(ConversionKind::YuvToRgb)) {
        colours.fill(ctx.yuvToRgb);
        table = {&colours, sizeof colours};
    } else if (ctx.yuvTable) {
        table = {&ctx.levels, sizeof ctx.levels};
    } else if (ctx.srcDesc.isIndexed()) {
        table = {ctx.palette.data(), uint32_t{sizeof ctx.palette[0]} << ctx.srcDesc.indexBits};
    }

    CodeArea code;
    ZVE_TRY(buildCode(code, buffer, {&table}, [&](Assembler) { emit(this); }));
    MCodeFree(ctx.conv.code);
    ctx.conv.convert = code.entry<MPPRoutine>();
    ctx.conv.code = code.release();
    return ZVE_OK;
}
