// The tone looks: curves, vignettes, glows and colour stages, without textures.
#pragma once

#include <ozve/effects/tone.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::tone {

// Each row is defined beside its effect.
extern const Effect kA01;
// A constexpr object at namespace scope has internal linkage by default. These extern declarations
// give the rows external linkage, so a source file that defines one must include this header
// before the definition. Without it the row would be private to its file, and the list below would
// not link.
extern const Effect kAmaro;
extern const Effect kBlackWhite;
extern const Effect kBlackWhiteA;
extern const Effect kBlackWhiteB;
extern const Effect kCamera;
extern const Effect kChalkBoard;
extern const Effect kClassicalNostalgia;
extern const Effect kColorBoots;
extern const Effect kColorEnhance;
extern const Effect kCoolChildren;
extern const Effect kCoolTime;
extern const Effect kDiamond;
extern const Effect kFreshPlant;
extern const Effect kGoldenTime;
extern const Effect kHandWrittenSection02;
extern const Effect kIce;
extern const Effect kLitteMonster;
extern const Effect kMonochrome1;
extern const Effect kN2vscocam;
extern const Effect kNature;
extern const Effect kNewWarmColor;
extern const Effect kNostalgicFresh;
extern const Effect kPemsolColor;
extern const Effect kPolarizedMaster;
extern const Effect kReverseLomo;
extern const Effect kRockOn1;
extern const Effect kRockOn2;
extern const Effect kSkinTone;
extern const Effect kSmallFresh;
extern const Effect kT1vscocam;
extern const Effect kVintageA;
extern const Effect kVintageB;
extern const Effect kVintageC;
extern const Effect kW01;
extern const Effect kWhite;

// Holds pointers, so no Effect is copied. The addresses of objects with static storage are
// constants, so the list is ready before any dynamic initialisation. A new look needs its extern
// line above, its definition and its entry here; if it is declared and defined but not listed,
// everything still compiles and the look is simply absent from kFamily.
inline constexpr std::initializer_list<const Effect*> kFamily = {
    &kA01,
    &kAmaro,
    &kBlackWhite,
    &kBlackWhiteA,
    &kBlackWhiteB,
    &kCamera,
    &kChalkBoard,
    &kClassicalNostalgia,
    &kColorBoots,
    &kColorEnhance,
    &kCoolChildren,
    &kCoolTime,
    &kDiamond,
    &kFreshPlant,
    &kGoldenTime,
    &kHandWrittenSection02,
    &kIce,
    &kLitteMonster,
    &kMonochrome1,
    &kN2vscocam,
    &kNature,
    &kNewWarmColor,
    &kNostalgicFresh,
    &kPemsolColor,
    &kPolarizedMaster,
    &kReverseLomo,
    &kRockOn1,
    &kRockOn2,
    &kSkinTone,
    &kSmallFresh,
    &kT1vscocam,
    &kVintageA,
    &kVintageB,
    &kVintageC,
    &kW01,
    &kWhite,
};

}  // namespace ozve::tone
