// The classic filters, which run on YUV images as well as on RGB.
#pragma once

#include <ozve/effects/multiformat.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::multiformat {

// Each row is defined beside its effect.
extern const Effect kAiryPastel;
// Without these declarations the constexpr rows would have internal linkage, and the list below
// could not refer to them. A source file that defines a row must therefore include this header.
extern const Effect kAiryPastelUndone;
extern const Effect kBrightGrey;
extern const Effect kColdBlue;
extern const Effect kColdLomo;
extern const Effect kComplexionOptimizing;
extern const Effect kCrayon;
// Its row is written out in full because its second route takes kSemiPlanar, which cameraRow and
// photoRow do not offer.
extern const Effect kCurveBrightness;
extern const Effect kDeepQuite;
extern const Effect kFineFood;
// Both fish-eye filters can be created only for kPhotoLayouts.
extern const Effect kFishEye;
extern const Effect kFishEyeMagnifier;
extern const Effect kFleetingTime;
extern const Effect kFleetingTimeUndone;
extern const Effect kGothic;
extern const Effect kKaleidoScope;
extern const Effect kNewReversal;
// Has routes for 24-bit RGB and NV21 but none for YUYV, unlike kNewReversal.
extern const Effect kNewReversalUndone;
extern const Effect kNostalgic;
extern const Effect kPolaroid;
extern const Effect kPurple;
extern const Effect kReversalFilm;
extern const Effect kSepia;
extern const Effect kSingleColor;
extern const Effect kSnowFlakes;
extern const Effect kSoftPink;
extern const Effect kSoftPinkUndone;
extern const Effect kSunny;
extern const Effect kVintage;
extern const Effect kVintageBlackWhite;
extern const Effect kWarmLomo;
extern const Effect kWarmLomoUndone;

// Holds addresses, which are constant even where a row's contents are not visible. A new filter
// needs its declaration above and an entry here.
inline constexpr std::initializer_list<const Effect*> kFamily = {
    &kAiryPastel,   &kAiryPastelUndone,   &kBrightGrey,     &kColdBlue,     &kColdLomo,    &kComplexionOptimizing,
    &kCrayon,       &kCurveBrightness,    &kDeepQuite,      &kFineFood,     &kFishEye,     &kFishEyeMagnifier,
    &kFleetingTime, &kFleetingTimeUndone, &kGothic,         &kKaleidoScope, &kNewReversal, &kNewReversalUndone,
    &kNostalgic,    &kPolaroid,           &kPurple,         &kReversalFilm, &kSepia,       &kSingleColor,
    &kSnowFlakes,   &kSoftPink,           &kSoftPinkUndone, &kSunny,        &kVintage,     &kVintageBlackWhite,
    &kWarmLomo,     &kWarmLomoUndone,
};

}  // namespace ozve::multiformat
