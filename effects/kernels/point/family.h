// The basic effects that change each pixel on its own: tables, tints, colour splashes, dark corners.
#pragma once

#include <ozve/effects/point.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::point {

// Each row is defined beside its effect.
extern const Effect kAutoExposure;
// The rows are defined as constexpr, which on its own would give them internal linkage. A
// definition that has seen its extern declaration here gets external linkage instead, and without
// that the addresses in kFamily would not link. A new row therefore needs its declaration, a
// definition that sees it, and an entry in the list.
extern const Effect kBrightnessContrastLut;
extern const Effect kChannelGainOffsetLut;
extern const Effect kChannelGainOffsetLut2;
extern const Effect kChannelLut7600;
extern const Effect kChannelPercentLut;
extern const Effect kChannelStretch;
extern const Effect kColorSplash;
extern const Effect kColorSplashByHue;
extern const Effect kCoolTintLut;
extern const Effect kCurveLut2D00;
extern const Effect kCurveLut3000;
extern const Effect kCurveLut4600;
extern const Effect kDither;
extern const Effect kDynamicLighting;
// This row and the next two are plain copies. The first two ask for a window of radius 0, and
// kEffect2400 for one of radius 1.
extern const Effect kEffect1500;
extern const Effect kEffect2300;
extern const Effect kEffect2400;
extern const Effect kFireLight;
extern const Effect kFocalWhiteBlack;
extern const Effect kGammaCurve;
extern const Effect kGlow;
extern const Effect kGradientBlendLook;
extern const Effect kGradientLightenLook;
extern const Effect kGray;
extern const Effect kGrayNegative;
extern const Effect kGrid3D;
extern const Effect kHighlightShadow;
extern const Effect kHueSaturation;
extern const Effect kHueSaturationClamp;
extern const Effect kHueSaturationFixed;
extern const Effect kLomoDarkCorner;
extern const Effect kLumaHueSaturation;
extern const Effect kMergeFillColor;
extern const Effect kMergeLayer;
extern const Effect kMoonLight;
extern const Effect kNegativeLut;
extern const Effect kNoise;
extern const Effect kOldPhoto;
extern const Effect kPatternThreshold;
extern const Effect kSolarizeLut;
extern const Effect kSpotlight;
extern const Effect kSurface;
extern const Effect kSurface2;
extern const Effect kTonedMonochrome;
extern const Effect kWarmTintLut;
extern const Effect kWhiteBalance;

// Holds addresses, not copies, so the list can be a constant even though the rows are defined in
// other sources. Being inline, it is one object for the whole program. The entries keep the
// alphabetical order of the declarations above, which makes a forgotten one easy to spot; the
// compiler does not report a row that is declared but not listed.
inline constexpr std::initializer_list<const Effect*> kFamily = {
    &kAutoExposure,
    &kBrightnessContrastLut,
    &kChannelGainOffsetLut,
    &kChannelGainOffsetLut2,
    &kChannelLut7600,
    &kChannelPercentLut,
    &kChannelStretch,
    &kColorSplash,
    &kColorSplashByHue,
    &kCoolTintLut,
    &kCurveLut2D00,
    &kCurveLut3000,
    &kCurveLut4600,
    &kDither,
    &kDynamicLighting,
    &kEffect1500,
    &kEffect2300,
    &kEffect2400,
    &kFireLight,
    &kFocalWhiteBlack,
    &kGammaCurve,
    &kGlow,
    &kGradientBlendLook,
    &kGradientLightenLook,
    &kGray,
    &kGrayNegative,
    &kGrid3D,
    &kHighlightShadow,
    &kHueSaturation,
    &kHueSaturationClamp,
    &kHueSaturationFixed,
    &kLomoDarkCorner,
    &kLumaHueSaturation,
    &kMergeFillColor,
    &kMergeLayer,
    &kMoonLight,
    &kNegativeLut,
    &kNoise,
    &kOldPhoto,
    &kPatternThreshold,
    &kSolarizeLut,
    &kSpotlight,
    &kSurface,
    &kSurface2,
    &kTonedMonochrome,
    &kWarmTintLut,
    &kWhiteBalance,
};

}  // namespace ozve::point
