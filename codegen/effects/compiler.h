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
void RunCompiledStep(const EffectCtx& ctx, const MRect& rect, const StepRows& rows);

}  // namespace ozve::codegen
