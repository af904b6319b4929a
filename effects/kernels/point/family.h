// The basic effects that change each pixel on its own: tables, tints, colour splashes, dark corners.
#pragma once

#include <ozve/effects/point.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::point {

// Each row is defined beside its effect.
extern const Effect kBrightnessContrastLut;
extern const Effect kChannelGainOffsetLut;
extern const Effect kChannelGainOffsetLut2;
extern const Effect kCurveLut4600;
extern const Effect kNegativeLut;
extern const Effect kChannelPercentLut;
extern const Effect kSolarizeLut;
extern const Effect kCurveLut2D00;
extern const Effect kCurveLut3000;
extern const Effect kWarmTintLut;
extern const Effect kCoolTintLut;

inline constexpr std::initializer_list<const Effect*> kFamily = {
    &kBrightnessContrastLut, &kChannelGainOffsetLut, &kChannelGainOffsetLut2, &kCurveLut4600,
    &kNegativeLut,           &kChannelPercentLut,    &kSolarizeLut,           &kCurveLut2D00,
    &kCurveLut3000,          &kWarmTintLut,          &kCoolTintLut,
};

}  // namespace ozve::point
