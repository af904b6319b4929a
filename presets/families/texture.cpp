/*
 * Builds another family's preset rows, nearly all with the default true-colour formats. Most need
 * no more than a fixed block or none, but one has its parameters made anew for the size and format
 * of the picture at hand. The rows become visible to callers through allPresets(), which adds the
 * family name.
 */
#include <ozve/effects/texture.h>

#include "presets/families/families.h"

namespace ozve::presets {

std::vector<Preset> texture() {
    // Values are matched by position, so a row with traits but no parameters needs {} in between,
    // and ColorGradient writes 0 for its traits to reach the formats. Its list replaces the
    // default, so it does not run on 32-bit RGB. GeometricHexagon passes a function that takes a
    // format as well as a size. Params therefore calls it in each forSize(), and the overlay
    // matches the picture.
    return {
        {"A02", ZVE_EFFECT_A02, kFullIntensity},
        {"A16", ZVE_EFFECT_A16, kFullIntensity},
        {"BWSepia", ZVE_EFFECT_BWSepia},
        {"BlueGel_A", ZVE_EFFECT_BlueGel_A, kFullIntensity},
        {"C02", ZVE_EFFECT_C02},
        {"ColorGradient",
         ZVE_EFFECT_ColorGradient,
         ColorGradientParams{40},
         0,
         {MPF_RGB24, MPF_BGR24, MPF_NV21, MPF_I420, MPF_I420_FULL}},
        {"Colors", ZVE_EFFECT_Colors},
        {"F2Vscocam", ZVE_EFFECT_F2Vscocam, kFullIntensity},
        {"Filter02", ZVE_EFFECT_Filter02, kFullIntensity},
        {"Filter1965", ZVE_EFFECT_Filter1965, kFullIntensity, kDependsOnRectangle},
        {"GeometricHexagon", ZVE_EFFECT_GeometricHexagon, &withSecondPicture, kWholeImageOnly},
        {"GeometricVertical", ZVE_EFFECT_GeometricVertical, {}, kDependsOnRectangle | kNeedsDistinctBuffers},
        {"GlamourLife", ZVE_EFFECT_GlamourLife},
        {"Glitch01", ZVE_EFFECT_Glitch01, {}, kDependsOnRectangle | kNeedsDistinctBuffers},
        {"Glitch02", ZVE_EFFECT_Glitch02, {}, kDependsOnRectangle | kNeedsDistinctBuffers},
        {"IzaKaya", ZVE_EFFECT_IzaKaya},
        {"LensFlare_44", ZVE_EFFECT_LensFlare_44, kFullIntensity},
        {"Momento", ZVE_EFFECT_Momento},
        {"N1Vscocam", ZVE_EFFECT_N1Vscocam, kFullIntensity},
        {"Polarized", ZVE_EFFECT_Polarized, kFullIntensity, kDependsOnRectangle},
        {"PurpleOverlay", ZVE_EFFECT_PurpleOverlay, kFullIntensity},
        {"RedGelA", ZVE_EFFECT_RedGelA, kFullIntensity, kDependsOnRectangle},
        {"RedGelB", ZVE_EFFECT_RedGelB, kFullIntensity},
        {"SepiaBrown", ZVE_EFFECT_SepiaBrown, kFullIntensity},
        {"Sepia_Yellow", ZVE_EFFECT_Sepia_Yellow, kFullIntensity},
        {"Test02", ZVE_EFFECT_Test02, kFullIntensity},
        {"W02", ZVE_EFFECT_W02},
        {"W03", ZVE_EFFECT_W03},
        {"WarmOverlay", ZVE_EFFECT_WarmOverlay, kFullIntensity},
        {"XProIIInstagram", ZVE_EFFECT_XProIIInstagram, kFullIntensity, kDependsOnRectangle},
        {"YellowGel", ZVE_EFFECT_YellowGel, kFullIntensity},
    };
}

}  // namespace ozve::presets
