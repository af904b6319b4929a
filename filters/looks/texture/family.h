// The looks made of texture layers and gradient maps: gels, glitches, overlays, flares.
#pragma once

#include <ozve/effects/texture.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::texture {

// Each row is defined beside its effect.
extern const Effect kA02;
// A const at namespace scope is private to its source file unless it was declared extern first, so
// the file that defines a row must include this header.
extern const Effect kA16;
extern const Effect kBWSepia;
extern const Effect kBlueGelA;
// This row and kW02 are defined in one file, because both looks use the same chroma layer.
extern const Effect kC02;
extern const Effect kColorGradient;
extern const Effect kColors;
extern const Effect kF2Vscocam;
extern const Effect kFilter02;
extern const Effect kFilter1965;
extern const Effect kGeometricHexagon;
extern const Effect kGeometricVertical;
extern const Effect kGlamourLife;
extern const Effect kGlitch01;
extern const Effect kGlitch02;
extern const Effect kIzaKaya;
extern const Effect kLensFlare44;
extern const Effect kMomento;
extern const Effect kN1Vscocam;
extern const Effect kPolarized;
extern const Effect kPurpleOverlay;
extern const Effect kRedGelA;
extern const Effect kRedGelB;
extern const Effect kSepiaBrown;
extern const Effect kSepiaYellow;
extern const Effect kTest02;
extern const Effect kW02;
extern const Effect kW03;
extern const Effect kWarmOverlay;
extern const Effect kXProIIInstagram;
extern const Effect kYellowGel;

// Only addresses are stored, so the list can be a constant although the rows themselves are
// defined elsewhere. A new look needs its extern declaration above and an entry here; without the
// entry it still links but is missing from the family. A row that is listed but never defined
// fails at link time.
inline constexpr std::initializer_list<const Effect*> kFamily = {
    &kA02,
    &kA16,
    &kBWSepia,
    &kBlueGelA,
    &kC02,
    &kColorGradient,
    &kColors,
    &kF2Vscocam,
    &kFilter02,
    &kFilter1965,
    &kGeometricHexagon,
    &kGeometricVertical,
    &kGlamourLife,
    &kGlitch01,
    &kGlitch02,
    &kIzaKaya,
    &kLensFlare44,
    &kMomento,
    &kN1Vscocam,
    &kPolarized,
    &kPurpleOverlay,
    &kRedGelA,
    &kRedGelB,
    &kSepiaBrown,
    &kSepiaYellow,
    &kTest02,
    &kW02,
    &kW03,
    &kWarmOverlay,
    &kXProIIInstagram,
    &kYellowGel,
};

}  // namespace ozve::texture
