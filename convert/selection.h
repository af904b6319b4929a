// Which routine carries out a request. Routines round differently, so these rules decide the bytes.
#pragma once

#include "convert/build_context.h"

namespace ozve::convert {

// The strategy nearest to `requested` that has a routine for the request. Runs before the aspect fit.
uint32_t chooseStrategy(const MPPBuildCtx& ctx, uint32_t requested);

// Settles the strategy, then records a fixed routine or a driver, and its block size. Runs after the aspect fit.
void selectRoutine(MPPBuildCtx& ctx);

}  // namespace ozve::convert
