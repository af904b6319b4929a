/*
 * Builds one family's preset table, in which each row ties a name to an effect ID, a parameter
 * block and the traits that excuse it from the sweep's usual demands. allPresets() stamps the
 * family name on the rows and moves them into its joined list, so their order here is kept there.
 * Every row takes the default formats, the four true-colour ones.
 */
#include <ozve/effects/softlight.h>

#include "presets/families/families.h"

namespace ozve::presets {

// A14 has two rows with one ID, so the second carries a suffix: findPreset() returns the first row
// of a name and would never reach a duplicate.
std::vector<Preset> softlight() {
    constexpr unsigned kReadsElsewhere = kNeedsWholeSource | kNeedsDistinctBuffers;
    // Fields left out of the braces take their defaults, so this differs from kFullIntensity only
    // in mirrorH.
    constexpr FilterParamBlock kMirrored{.intensity = 100, .mirrorH = 1};
    // A row that ends after its ID gets an empty block, with no bytes and isFilterBlock false,
    // which is not the same as a filter block of intensity 0.
    return {
        {"A05", ZVE_EFFECT_A05, kFullIntensity},
        {"A08", ZVE_EFFECT_A08, kFullIntensity},
        {"A10", ZVE_EFFECT_A10, kFullIntensity},
        {"A11", ZVE_EFFECT_A11, kFullIntensity},
        {"A13", ZVE_EFFECT_A13, kFullIntensity, kDependsOnRectangle},
        {"A14", ZVE_EFFECT_A14, kFullIntensity, kReadsElsewhere | kDependsOnRectangle | kChangesAlpha},
        {"A14_mirrored", ZVE_EFFECT_A14, kMirrored, kReadsElsewhere | kDependsOnRectangle | kChangesAlpha},
        {"A2vscocam", ZVE_EFFECT_A2vscocam, kFullIntensity},
        {"AmaroInstagram", ZVE_EFFECT_AmaroInstagram, kFullIntensity},
        {"C01", ZVE_EFFECT_C01, kFullIntensity},
        {"C1vscocam", ZVE_EFFECT_C1vscocam, kFullIntensity},
        {"ColorFullLightSteaks84", ZVE_EFFECT_ColorFullLightSteaks84, kFullIntensity,
         kReadsElsewhere | kDependsOnRectangle},
        {"ColorOverlay", ZVE_EFFECT_ColorOverlay},
        {"Filter1915", ZVE_EFFECT_Filter1915, kFullIntensity},
        {"Flare06", ZVE_EFFECT_Flare06, kFullIntensity},
        {"G3Vscocam", ZVE_EFFECT_G3Vscocam, kFullIntensity},
        {"GeometricHorizontal77", ZVE_EFFECT_GeometricHorizontal77, kFullIntensity, kReadsElsewhere},
        {"Ice_16", ZVE_EFFECT_Ice_16, kFullIntensity},
        {"LomoGraphy57", ZVE_EFFECT_LomoGraphy57, kFullIntensity},
        {"M1vscocam", ZVE_EFFECT_M1vscocam, kFullIntensity},
        {"M2_VSCOCAM", ZVE_EFFECT_M2_VSCOCAM, kFullIntensity},
        {"Momento_V1", ZVE_EFFECT_Momento_V1},
        {"Monochrome12", ZVE_EFFECT_Monochrome12, kFullIntensity},
        {"Monochrome13", ZVE_EFFECT_Monochrome13, kFullIntensity},
        {"Monochrome14", ZVE_EFFECT_Monochrome14, kFullIntensity},
        {"N3_VSCOCAM", ZVE_EFFECT_N3_VSCOCAM, kFullIntensity},
        {"New_Fashion", ZVE_EFFECT_New_Fashion},
        {"OldGlass", ZVE_EFFECT_OldGlass, kFullIntensity},
        {"OrangeGel", ZVE_EFFECT_OrangeGel, kFullIntensity},
        {"PrismMasks", ZVE_EFFECT_PrismMasks, kFullIntensity},
        {"Quorlin", ZVE_EFFECT_Quorlin},
        {"RiseInstagram", ZVE_EFFECT_RiseInstagram, kFullIntensity},
        {"S3vscocam", ZVE_EFFECT_S3vscocam, kFullIntensity},
        {"T3vscocam", ZVE_EFFECT_T3vscocam, kFullIntensity},
        {"VintageH", ZVE_EFFECT_VintageH, kFullIntensity},
    };
}

}  // namespace ozve::presets
