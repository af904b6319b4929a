#pragma once

#include "effects/core/vocabulary/context.h"

namespace ozve::geometric {

// Writes the alpha of the context's neon figure along one row of the picture: srcWidth bytes.
void drawNeonRow(const EffectCtx& ctx, int y, uint8_t* alphas);

}  // namespace ozve::geometric
