// The looks and filters that blur: glows, definition, motion blur, oil painting.
#pragma once

#include <ozve/effects/neighbourhood.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::neighbourhood {

// Each row is defined beside its effect.

inline constexpr std::initializer_list<const Effect*> kFamily = {};

}  // namespace ozve::neighbourhood
