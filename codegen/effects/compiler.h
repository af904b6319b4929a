// What the pipeline asks of the effect compiler, beside the builders of <ozve/effect_compiler.h>.
#pragma once

#include <ozve/effect_compiler.h>

#include "effects/core/vocabulary/context.h"

namespace ozve::codegen {

// Whether the steps of an instance are compiled. That goes by its first entry, and the format as the host gave it.
bool passesCompileGate(EffectId first, MPixelFormat format, Layouts layout);

struct StepRows {
    const PlaneRows &dst, &src, &layer, &mask;
};

// Runs a context's generated code over a rectangle that is not empty: blocks where they fit, single pixels elsewhere.
// `rect` is part of `whole`, the call's output, of which a chain gives a step a few rows at a time; each part gives
// what a run over the whole gives it.
void RunCompiledStep(EffectCtx& ctx, const MRect& rect, const MRect& whole, const StepRows& rows);

}  // namespace ozve::codegen
