// The tone and colour adjustments: levels, curves, hue bands, selective colour, exposure.
#pragma once

#include <ozve/effects/adjustments.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::adjustments {

// Each row is defined beside its effect.
extern const Effect kBrightnessContrast;
// A constexpr definition alone would have internal linkage. These extern declarations give the
// rows external linkage, so a source that defines one must include this header before the
// definition.
extern const Effect kChannelMixer;
extern const Effect kChromaticAberration;
extern const Effect kColorBalance;
extern const Effect kCurve;
extern const Effect kDarkCorner;
extern const Effect kExposure;
extern const Effect kFresh;
extern const Effect kHighlightBrightDarkShadow;
extern const Effect kHsbAdjust;
extern const Effect kHslColor;
extern const Effect kLevels;
extern const Effect kNaturalSaturation;
extern const Effect kNewLomo;
extern const Effect kNewNaturalSaturation;
extern const Effect kNordicMonochrome;
extern const Effect kRemoveEdge;
extern const Effect kSaturation;
extern const Effect kSelectiveColor;
extern const Effect kSeparateTone;
extern const Effect kSoftLight;

// The list holds addresses, so it can be a constant without the rows' values being known here. It
// keeps the order of the declarations above; a new effect needs a declaration, a definition and an
// entry here, as declaring a row does not add it.
inline constexpr std::initializer_list<const Effect*> kFamily = {
    &kBrightnessContrast, &kChannelMixer, &kChromaticAberration,
    &kColorBalance,       &kCurve,        &kDarkCorner,
    &kExposure,           &kFresh,        &kHighlightBrightDarkShadow,
    &kHsbAdjust,          &kHslColor,     &kLevels,
    &kNaturalSaturation,  &kNewLomo,      &kNewNaturalSaturation,
    &kNordicMonochrome,   &kRemoveEdge,   &kSaturation,
    &kSelectiveColor,     &kSeparateTone, &kSoftLight,
};

}  // namespace ozve::adjustments
