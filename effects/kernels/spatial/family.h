// The basic effects that read neighbours or move pixels: blurs, reliefs, sketches, mosaics, warps.
#pragma once

#include <ozve/effects/spatial.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::spatial {

// Each row is defined beside its effect.
extern const Effect kDespeckle;

inline constexpr std::initializer_list<const Effect*> kFamily = {
    &kDespeckle,
};

}  // namespace ozve::spatial
