// The layered, compositing and paint looks.
#pragma once

#include <ozve/effects/layered.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::layered {

// Each row is defined beside its effect.
extern const Effect kA04;
// A constexpr object at namespace scope is private to its .cpp unless an extern declaration comes
// first. The file that defines a row must therefore include this header and stay in this
// namespace, or the reference from kFamily will not link.
extern const Effect kAuroraMaster;
extern const Effect kBrannan;
extern const Effect kColorEffect;
extern const Effect kColorReveal;
extern const Effect kDarkMood;
extern const Effect kFilter1995;
// This row and the next come from one template, and differ in their texture and effect id.
extern const Effect kFlare07;
extern const Effect kFlare08;
extern const Effect kFourColorPanelMaster;
extern const Effect kGeometric75;
extern const Effect kGeometricTriangles;
extern const Effect kGolden;
extern const Effect kGrunge;
extern const Effect kHDR;
extern const Effect kHudson;
extern const Effect kKaleiDoScope_Zolbay;
extern const Effect kKaleidaHorizontal;
extern const Effect kLofi;
extern const Effect kLomoGraphy56;
extern const Effect kMultiExposure02;
extern const Effect kMultiExposure62;
extern const Effect kMultilyExposure03;
extern const Effect kMultilyExposure04;
extern const Effect kPaintStrokes;
extern const Effect kPaintStrokes02;
extern const Effect kSepiaRed;
extern const Effect kToaster;
extern const Effect kType01;
extern const Effect kType02;
extern const Effect kType04;
extern const Effect kValencia;
extern const Effect kVintage_30_F;
extern const Effect kWaterColor;
extern const Effect kWood_85;

// Holds addresses, which are constant expressions even though the rows are defined in other files;
// their contents can't be read at compile time from here. A new look needs both an extern line
// above and an entry here, as the declaration alone doesn't put it in the list.
inline constexpr std::initializer_list<const Effect*> kFamily = {
    &kA04,
    &kAuroraMaster,
    &kBrannan,
    &kColorEffect,
    &kColorReveal,
    &kDarkMood,
    &kFilter1995,
    &kFlare07,
    &kFlare08,
    &kFourColorPanelMaster,
    &kGeometric75,
    &kGeometricTriangles,
    &kGolden,
    &kGrunge,
    &kHDR,
    &kHudson,
    &kKaleiDoScope_Zolbay,
    &kKaleidaHorizontal,
    &kLofi,
    &kLomoGraphy56,
    &kMultiExposure02,
    &kMultiExposure62,
    &kMultilyExposure03,
    &kMultilyExposure04,
    &kPaintStrokes,
    &kPaintStrokes02,
    &kSepiaRed,
    &kToaster,
    &kType01,
    &kType02,
    &kType04,
    &kValencia,
    &kVintage_30_F,
    &kWaterColor,
    &kWood_85,
};

}  // namespace ozve::layered
