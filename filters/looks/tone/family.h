// The tone looks: curves, vignettes, glows and colour stages, without textures.
#pragma once

#include <ozve/effects/tone.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::tone {

// Each row is defined beside its effect.

inline constexpr std::initializer_list<const Effect*> kFamily = {};

}  // namespace ozve::tone
