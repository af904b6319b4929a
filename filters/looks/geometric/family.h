// The geometric, mirror and texture looks: shards, neon, light leaks, lomo.
#pragma once

#include <ozve/effects/geometric.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::geometric {

// Each row is defined beside its effect.

inline constexpr std::initializer_list<const Effect*> kFamily = {};

}  // namespace ozve::geometric
