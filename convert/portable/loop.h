// The portable loop: the bytes of every driver's generated code, on any processor.
//
// Each row of a span is sampled, converted and stored, in stages that hand small arrays on. Formats, geometry and
// colour thus multiply no code, and each stage is a loop simple enough to vectorise.
#pragma once

#include "convert/portable/yuv_rows.h"

namespace ozve::convert {

// Does what ctx.driver would with a strip, given in destination coordinates. `conv` has the planes of this call, and
// `scratch` holds at least portableScratchBytes() for the strip's width.
void runPortableLoop(const MPPBuildCtx& ctx, const MPPConverter& conv, const MRect& rect, Scratch& scratch);

// What runPortableLoop needs in its scratch for any strip of `width` pixels.
size_t portableScratchBytes(const MPPBuildCtx& ctx, int width);

struct YuvToYuvOptions {
    ChromaSite site;
    bool bilinear = false;
    bool blocksShareChroma = false;
    const YuvLevels* levels = nullptr;
};

void convertYuvToYuv(const Strip& strip, const YuvToYuvOptions& options);
void convertRgbToYuv(const Strip& strip, const MPPBuildCtx& ctx, ChromaSite site);
void convertYuvToRgb(const Strip& strip, const MPPBuildCtx& ctx);
void ditherYuvToRgb(const Strip& strip, const MPPBuildCtx& ctx);
void convertRgbToRgb(const Strip& strip, const MPPBuildCtx& ctx);

}  // namespace ozve::convert
