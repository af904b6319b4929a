#include "convert/portable/loop.h"

namespace ozve::convert {
namespace {

ChromaSite chromaSiteOf(Driver driver, const Mapping& mapping) {
    if (driver == Driver::AnyToAny) return ChromaSite::lastInSource(mapping);
    ChromaSite site = ChromaSite::firstInSource(mapping);
    // This driver mirrors within a block, but flips only by walking the rows upwards.
    if (driver == Driver::AnyToAny2x2) site.right = false;
    return site;
}

}  // namespace

void runPortableLoop(const MPPBuildCtx& ctx, const MPPConverter& conv, const MRect& rect, Scratch& scratch) {
    const Strip strip = {rect, Mapping::of(conv, conv.geometry, ctx.bilinear), componentsOf(ctx.srcDesc, conv.src),
                         componentsOf(ctx.dstDesc, conv.dst), scratch};
    const ChromaSite site = chromaSiteOf(ctx.driver, strip.mapping);
    switch (ctx.kind) {
    case ConversionKind::YuvToYuv:
        return convertYuvToYuv(strip,
                               {site, ctx.bilinear, ctx.blocksShareChroma(), ctx.yuvTable ? &ctx.levels : nullptr});
    case ConversionKind::RgbToYuv: return convertRgbToYuv(strip, ctx, site);
    case ConversionKind::YuvToRgb: return ctx.dithers() ? ditherYuvToRgb(strip, ctx) : convertYuvToRgb(strip, ctx);
    case ConversionKind::RgbToRgb: return convertRgbToRgb(strip, ctx);
    }
}

size_t portableScratchBytes(const MPPBuildCtx& ctx, int width) {
    // Spans end on whole chroma groups: one that may start inside a group still takes the whole strip.
    const int widest = width + std::max(ctx.dstDesc.subX, 1) - 1;
    return Scratch::bytesFor(std::min(widest, Strip::longestSpan(ctx.conv.swapAxes)));
}

}  // namespace ozve::convert
