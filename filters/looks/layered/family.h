// The layered, compositing and paint looks.
#pragma once

#include <ozve/effects/layered.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::layered {

// Each row is defined beside its effect.

inline constexpr std::initializer_list<const Effect*> kFamily = {};

}  // namespace ozve::layered
