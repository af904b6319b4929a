// One record for each effect that generated code knows.
#pragma once

#include <ozve/effect_compiler.h>

#include "effects/core/vocabulary/layout.h"

namespace ozve::codegen {

enum class Walk {
    Luma,       // plane 0 alone: chroma is left to the finishing flags
    EachPlane,  // a pass for each plane
    AllPlanes,  // one pass; in the one-pixel function the loop reads and stores, and `pixel` only computes
};

struct Recipe {
    Layouts layouts = kAllButPacked422;
    bool (*suits)(const EffectCtx&) = nullptr;  // for parameters that are better left to the built-in filter

    void (*startRow)(MDynCompileState*) = nullptr;
    void (*endRow)(MDynCompileState*) = nullptr;

    Walk walk = Walk::Luma;
    MDynEmitter* pixel = nullptr;

    // Without a body for its kind of layout, an effect has no four-pixel function.
    MDynEmitter* rgbBlock = nullptr;
    MDynEmitter* yuvBlock = nullptr;
    Walk blockWalk = Walk::EachPlane;
};

// Null where the built-in filter is to run.
const Recipe* findRecipe(const EffectCtx& ctx);

// Each is defined beside its emitters.
extern const Recipe kAutoExposure;
extern const Recipe kBlur;
extern const Recipe kCartoon;
extern const Recipe kColourTables;
extern const Recipe kColourTablesByPixel;
extern const Recipe kCopy;
extern const Recipe kDespeckle;
extern const Recipe kDither;
extern const Recipe kDynamicLighting;
extern const Recipe kEmboss;
extern const Recipe kFireLight;
extern const Recipe kFocalWhiteBlack;
extern const Recipe kFocus;
extern const Recipe kGlow;
extern const Recipe kGray;
extern const Recipe kGrayNegative;
extern const Recipe kGrid3D;
extern const Recipe kHighlightShadow;
extern const Recipe kHueSaturation;
extern const Recipe kHueSaturationClamp;
extern const Recipe kLumaHueSaturation;
extern const Recipe kMerge;
extern const Recipe kMirror;
extern const Recipe kMoonLight;
extern const Recipe kMosaic;
extern const Recipe kNoise;
extern const Recipe kOilPaint;
extern const Recipe kOldPhotoRgb;
extern const Recipe kOldPhotoYuv;
extern const Recipe kSampleTables;
extern const Recipe kSharpen;
extern const Recipe kSketch;
extern const Recipe kSpotlight;
extern const Recipe kStraighten;
extern const Recipe kSurface;
extern const Recipe kWarping;
extern const Recipe kWhiteBalance;

}  // namespace ozve::codegen
