// The looks made of texture layers and gradient maps: gels, glitches, overlays, flares.
#pragma once

#include <ozve/effects/texture.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::texture {

// Each row is defined beside its effect.

inline constexpr std::initializer_list<const Effect*> kFamily = {};

}  // namespace ozve::texture
