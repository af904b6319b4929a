// Which of the basic effects can be chained.
#pragma once

#include <ozve/effect_ids.h>

namespace ozve {

// It may be one of several steps.
bool isChainable(EffectId effect);

}  // namespace ozve
