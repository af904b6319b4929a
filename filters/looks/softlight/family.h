// The looks that blend layers in soft light, or finish with a hue-band adjustment.
#pragma once

#include <ozve/effects/softlight.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::softlight {

// Each row is defined beside its effect.
extern const Effect kA05;
// A constexpr at namespace scope has internal linkage unless an earlier declaration says
// otherwise. The extern here gives a row its external linkage, so the file that defines it must
// see this declaration first.
extern const Effect kA08;
extern const Effect kA10;
extern const Effect kA11;
extern const Effect kA13;
extern const Effect kA14;
extern const Effect kA2vscocam;
extern const Effect kAmaroInstagram;
extern const Effect kC01;
extern const Effect kC1vscocam;
extern const Effect kColorFullLightSteaks84;
extern const Effect kColorOverlay;
extern const Effect kFilter1915;
extern const Effect kFlare06;
extern const Effect kG3Vscocam;
extern const Effect kGeometricHorizontal77;
extern const Effect kIce_16;
extern const Effect kLomoGraphy57;
extern const Effect kM1vscocam;
extern const Effect kM2_VSCOCAM;
extern const Effect kMomento_V1;
extern const Effect kMonochrome12;
extern const Effect kMonochrome13;
extern const Effect kMonochrome14;
extern const Effect kN3_VSCOCAM;
extern const Effect kNew_Fashion;
extern const Effect kOldGlass;
extern const Effect kOrangeGel;
extern const Effect kPrismMasks;
extern const Effect kQuorlin;
extern const Effect kRiseInstagram;
extern const Effect kS3vscocam;
extern const Effect kT3vscocam;
extern const Effect kVintageH;

// Lists every row declared above once, in the same order. Only the addresses are needed, so the
// list can be a constant although the rows are defined elsewhere; a listed row without a
// definition shows up when linking. A new look needs both a declaration and an entry, since a row
// left out here can't be reached through kFamily. The list holds pointers, not copies, and inline
// lets many source files include it and share one object.
inline constexpr std::initializer_list<const Effect*> kFamily = {
    &kA05,
    &kA08,
    &kA10,
    &kA11,
    &kA13,
    &kA14,
    &kA2vscocam,
    &kAmaroInstagram,
    &kC01,
    &kC1vscocam,
    &kColorFullLightSteaks84,
    &kColorOverlay,
    &kFilter1915,
    &kFlare06,
    &kG3Vscocam,
    &kGeometricHorizontal77,
    &kIce_16,
    &kLomoGraphy57,
    &kM1vscocam,
    &kM2_VSCOCAM,
    &kMomento_V1,
    &kMonochrome12,
    &kMonochrome13,
    &kMonochrome14,
    &kN3_VSCOCAM,
    &kNew_Fashion,
    &kOldGlass,
    &kOrangeGel,
    &kPrismMasks,
    &kQuorlin,
    &kRiseInstagram,
    &kS3vscocam,
    &kT3vscocam,
    &kVintageH,
};

}  // namespace ozve::softlight
