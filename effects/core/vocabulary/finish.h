// For set-up: what becomes of the chroma of a YUV image after each band, so that the effect's loop need not write it.
#pragma once

#include "effects/core/vocabulary/context.h"

namespace ozve {

inline void finishByCopyingChroma(EffectCtx& ctx) {
    if (ctx.is(kThreePlanes)) ctx.finishFlags |= kCopyChroma;
}

inline void finishByFillingChroma(EffectCtx& ctx, int u, int v) {
    if (!ctx.is(kThreePlanes)) return;
    ctx.finishFlags |= kFillChroma;
    ctx.finishFill = {0, u, v};
}

inline void finishWithNeutralChroma(EffectCtx& ctx) { finishByFillingChroma(ctx, 128, 128); }

}  // namespace ozve
