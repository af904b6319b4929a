// Which of the basic effects can be folded and chained.
#pragma once

#include <ozve/effect_ids.h>

namespace ozve {

// Its work area is a LookupTables, into which the next effect's may be folded.
bool IsMergeableEffect(EffectId effect);

// It is folded into a mergeable effect before it.
bool IsMergeSupportedEffect(EffectId effect);

// It may be one of several steps.
bool isChainable(EffectId effect);

}  // namespace ozve
