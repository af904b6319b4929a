// The photographer's kernels: denoising, tilt-shift and the all-in-one photo adjustment.
#pragma once

#include <ozve/effects/retouch.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::retouch {

// Each row is defined beside its effect.
extern const Effect kDenoise;
extern const Effect kPhotoAdjustment;
extern const Effect kTiltShift;

inline constexpr std::initializer_list<const Effect*> kFamily = {
    &kDenoise,
    &kPhotoAdjustment,
    &kTiltShift,
};

}  // namespace ozve::retouch
