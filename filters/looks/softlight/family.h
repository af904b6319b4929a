// The looks that blend layers in soft light, or finish with a hue-band adjustment.
#pragma once

#include <ozve/effects/softlight.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::softlight {

// Each row is defined beside its effect.

inline constexpr std::initializer_list<const Effect*> kFamily = {};

}  // namespace ozve::softlight
