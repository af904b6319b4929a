// The classic filters, which run on YUV images as well as on RGB.
#pragma once

#include <ozve/effects/multiformat.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::multiformat {

// Each row is defined beside its effect.

inline constexpr std::initializer_list<const Effect*> kFamily = {};

}  // namespace ozve::multiformat
