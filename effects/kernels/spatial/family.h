// The basic effects that read neighbours or move pixels: blurs, reliefs, sketches, mosaics, warps.
#pragma once

#include <ozve/effects/spatial.h>

#include <initializer_list>

#include "effects/core/vocabulary/effect.h"

namespace ozve::spatial {

// Each row is defined beside its effect.
extern const Effect kSharpen;
// These extern declarations must be seen where each row is defined: a constexpr object at
// namespace scope otherwise has internal linkage, and the list below could not link to it. Hence
// the effects' own sources include this header.
extern const Effect kBlur;
extern const Effect kDespeckle;
extern const Effect kEmboss;
extern const Effect kSketch;
extern const Effect kOilPaint;
extern const Effect kWarping;
extern const Effect kMirror;
extern const Effect kCartoonOutline;
extern const Effect kFocus;
extern const Effect kCartoon;
extern const Effect kLumaNeighbourhood;
extern const Effect kMosaic;
extern const Effect kStraighten;
extern const Effect kPencilSketch;
extern const Effect kDiffuse;
extern const Effect kHighlightBloom;
extern const Effect kFourPanelPopArt;
extern const Effect kDodgedDrawing;
extern const Effect kTintedRelief;
extern const Effect kLocalMean;
extern const Effect kRadialWarp;
extern const Effect kRotateFill;

// Holds addresses, not copies, so the rows may be defined in other sources. A new effect needs
// both a declaration above and an entry here; with the declaration alone it is absent from the
// list.
inline constexpr std::initializer_list<const Effect*> kFamily = {
    &kSharpen,       &kBlur,         &kDespeckle,      &kEmboss,     &kSketch,         &kOilPaint,
    &kWarping,       &kMirror,       &kCartoonOutline, &kFocus,      &kCartoon,        &kLumaNeighbourhood,
    &kMosaic,        &kStraighten,   &kPencilSketch,   &kDiffuse,    &kHighlightBloom, &kFourPanelPopArt,
    &kDodgedDrawing, &kTintedRelief, &kLocalMean,      &kRadialWarp, &kRotateFill,
};

}  // namespace ozve::spatial
