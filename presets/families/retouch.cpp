/*
 * Builds the presets for retouching: colour and tone correction, noise reduction and selective
 * focus. The first two kinds use fixed parameters, while the focus presets work theirs out from
 * the width and height. For those, tiltShift makes the function that yields the parameters, and a
 * local helper in retouch() adds the traits and formats they have in common.
 */
#include <ozve/effects/retouch.h>

#include <algorithm>

#include "presets/families/families.h"

namespace ozve::presets {
namespace {

// Used with kDependsOnRectangle. The Effect5400_tables entry sets just the two gains and the
// brightness, drops that trait and lists a different set of formats.
constexpr Effect5400Params kWarmAndCrisp{.blueGain = -8,
                                         .redGain = 6,
                                         .saturation = 25,
                                         .brightness = 10,
                                         .whiteLevel = 245,
                                         .blackLevel = 8,
                                         .sharpness = 20,
                                         .lumaCurveCentre = 255,
                                         .liftPeak = 70,
                                         .lumaCurveLow = 190,
                                         .liftStart = 5,
                                         .liftAmount = 15,
                                         .lumaCurveAmount = -15};

// The strengths are the same for both Denoise presets, so these differ only in level, 40 and 80.
constexpr DenoiseParams denoising(int level) {
    return {.redStrength = 60, .greenStrength = 45, .blueStrength = 75, .level = level};
}

// The blur's radius is `blurShare` of the shorter side.
Params tiltShift(int shape, int blurType, double blurShare) {
    // Captures by value, since the function is called after tiltShift has returned.
    return [=](int width, int height) {
        const int side = std::min(width, height);
        // For 640 by 480 the shorter side is 480, so a circle gets a focus radius of 120, any
        // other shape 60, and the transition is 80. The blur radius is the truncated share plus 2:
        // a share of 0.005 gives 4, 0.012 gives 7 and 0.08 gives 40. It never falls below 2,
        // however small the image.
        return TiltShiftParams{.angle = 12,
                               .shape = shape,
                               .blurType = blurType,
                               .contrast = 20,
                               .curve = 15,
                               .focusRadius = shape == ZVE_FOCUS_CIRCLE ? side / 4 : side / 8,
                               .transition = side / 6,
                               .blurRadius = 2 + int(side * blurShare),
                               .centreX = width / 2,
                               .centreY = height / 3};
    };
}

}  // namespace

std::vector<Preset> retouch() {
    const Formats rgb = kTrueColourFormats + Formats{MPF_RGB565, MPF_BGR565};
    const Formats cameraFrames = {MPF_NV21, MPF_I420};
    constexpr unsigned kDenoiseTraits = kDependsOnRectangle | kNeedsDistinctBuffers | kChannelOrderMatters;
    // Capturing by reference works because the helper is called only within this function, while
    // cameraFrames still exists.
    const auto focus = [&](std::string_view name, Params params) {
        return Preset{name, ZVE_EFFECT_TiltShift, params, kNeedsDistinctBuffers, kTrueColourFormats + cameraFrames};
    };
    return {
        {"Effect5400", ZVE_EFFECT_Effect5400, kWarmAndCrisp, kDependsOnRectangle, rgb + cameraFrames},
        {"Effect5400_tables", ZVE_EFFECT_Effect5400, Effect5400Params{.blueGain = 12, .redGain = -5, .brightness = 25},
         0, kRgbFormats + kYuvFormats + kGreyFormats},
        {"Denoise", ZVE_EFFECT_Denoise, denoising(40), kDenoiseTraits, rgb + Formats{MPF_I444}},
        {"Denoise_strong", ZVE_EFFECT_Denoise, denoising(80), kDenoiseTraits, rgb + Formats{MPF_I444}},
        focus("TiltShift", tiltShift(ZVE_FOCUS_BAND, ZVE_FOCUS_BOX_BLUR, 0.005)),
        focus("TiltShift_wide", tiltShift(ZVE_FOCUS_BAND, ZVE_FOCUS_BOX_BLUR, 0.08)),
        focus("TiltShift_gaussian", tiltShift(ZVE_FOCUS_CIRCLE, ZVE_FOCUS_GAUSSIAN_BLUR, 0.012)),
    };
}

}  // namespace ozve::presets
