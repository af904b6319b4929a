// The catalogue: the one place that knows every family of effects.
#pragma once

#include "effects/core/vocabulary/context.h"

namespace ozve {

// Null for an ID that names no effect.
const Effect* findEffect(EffectId id);

// Prepares the effect of `entry` in a context that knows its images.
ZVEResult SetupEffect(EffectCtx& ctx, const ZVEEffectEntry& entry);

}  // namespace ozve
