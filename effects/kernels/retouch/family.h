// The photographer's kernels: denoising, tilt-shift and the all-in-one photo adjustment.
#pragma once

#include <ozve/effects/retouch.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::retouch {

// Each row is defined beside its effect.

inline constexpr std::initializer_list<const Effect*> kFamily = {};

}  // namespace ozve::retouch
