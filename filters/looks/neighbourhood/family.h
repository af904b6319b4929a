// The looks and filters that blur: glows, definition, motion blur, oil painting.
#pragma once

#include <ozve/effects/neighbourhood.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::neighbourhood {

// Each row is defined beside its effect.
extern const Effect kBlackWhiteContrast;
extern const Effect kBlackWhiteDetails;
extern const Effect kBlackWhiteNoise;
extern const Effect kBrightly;
extern const Effect kBuilding;
extern const Effect kCandyColors;
extern const Effect kDefinition;
extern const Effect kFeather;
extern const Effect kForest;
extern const Effect kGaussBlur;
extern const Effect kGirlSoftLight;
extern const Effect kGirlTimes;
extern const Effect kMotionBlur;
extern const Effect kPaintingOil;
extern const Effect kPolaroidPurple;
extern const Effect kPolaroidYellowGreen;
extern const Effect kSharpenUSM;
extern const Effect kSoftness;
extern const Effect kSoftness02;
extern const Effect kWeddingWarm;

// The list holds addresses, which are constant expressions even though the rows are only declared
// here. A new effect needs both a declaration above and an entry below. The declaration also
// matters where the row is defined: a constexpr variable at namespace scope has internal linkage
// unless an extern declaration of it comes first, so without this header in view the definition
// would not link with this list.
inline constexpr std::initializer_list<const Effect*> kFamily = {
    &kBlackWhiteContrast,  &kBlackWhiteDetails, &kBlackWhiteNoise, &kBrightly,    &kBuilding,
    &kCandyColors,         &kDefinition,        &kFeather,         &kForest,      &kGaussBlur,
    &kGirlSoftLight,       &kGirlTimes,         &kMotionBlur,      &kPaintingOil, &kPolaroidPurple,
    &kPolaroidYellowGreen, &kSharpenUSM,        &kSoftness,        &kSoftness02,  &kWeddingWarm,
};

}  // namespace ozve::neighbourhood
