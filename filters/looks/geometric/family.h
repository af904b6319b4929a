// The geometric, mirror and texture looks: shards, neon, light leaks, lomo.
#pragma once

#include <ozve/effects/geometric.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::geometric {

// Each row is defined beside its effect.
extern const Effect kColorTemperature;
// A constexpr variable at namespace scope has internal linkage unless an extern declaration comes
// first, so a source file that defines a row needs its declaration in sight.
extern const Effect kFilter05;
extern const Effect kFilter14;
extern const Effect kGeometric;
extern const Effect kGorgeous;
extern const Effect kHandWrittenSection01;
extern const Effect kLightLeak;
extern const Effect kLomo2;
extern const Effect kLomo2NoMask;
extern const Effect kLomoGraphy55;
extern const Effect kLomoGraphy58;
extern const Effect kNeon;
extern const Effect kShardPrism;
extern const Effect kShardsBW;
extern const Effect kShardsInvert;
extern const Effect kSquare;
extern const Effect kVintageBreeze;

// Holds addresses, so it can be a constant here although the rows are defined elsewhere. A new
// look needs a declaration above and an entry here, or a walk through this list will miss it.
inline constexpr std::initializer_list<const Effect*> kFamily = {
    &kColorTemperature, &kFilter05, &kFilter14,     &kGeometric,    &kGorgeous,      &kHandWrittenSection01,
    &kLightLeak,        &kLomo2,    &kLomo2NoMask,  &kLomoGraphy55, &kLomoGraphy58,  &kNeon,
    &kShardPrism,       &kShardsBW, &kShardsInvert, &kSquare,       &kVintageBreeze,
};

}  // namespace ozve::geometric
