// The tone and colour adjustments: levels, curves, hue bands, selective colour, exposure.
#pragma once

#include <ozve/effects/adjustments.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::adjustments {

// Each row is defined beside its effect.
extern const Effect kColorBalance;
extern const Effect kSelectiveColor;

inline constexpr std::initializer_list<const Effect*> kFamily = {
    &kColorBalance,
    &kSelectiveColor,
};

}  // namespace ozve::adjustments
