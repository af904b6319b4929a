// The classic filters, which run on YUV images as well as on RGB.
#pragma once

#include <ozve/effects/multiformat.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::multiformat {

// Each row is defined beside its effect.
extern const Effect kAiryPastel;
extern const Effect kAiryPastelUndone;
extern const Effect kBrightGrey;
extern const Effect kColdLomo;
extern const Effect kComplexionOptimizing;
extern const Effect kCrayon;
extern const Effect kFineFood;
extern const Effect kFleetingTime;
extern const Effect kFleetingTimeUndone;
extern const Effect kNewReversal;
extern const Effect kNewReversalUndone;
extern const Effect kSnowFlakes;
extern const Effect kSoftPink;
extern const Effect kSoftPinkUndone;
extern const Effect kWarmLomo;
extern const Effect kWarmLomoUndone;

inline constexpr std::initializer_list<const Effect*> kFamily = {
    &kAiryPastel, &kAiryPastelUndone, &kBrightGrey,         &kColdLomo,       &kComplexionOptimizing, &kCrayon,
    &kFineFood,   &kFleetingTime,     &kFleetingTimeUndone, &kNewReversal,    &kNewReversalUndone,    &kSnowFlakes,
    &kSoftPink,   &kSoftPinkUndone,   &kWarmLomo,           &kWarmLomoUndone,
};

}  // namespace ozve::multiformat
