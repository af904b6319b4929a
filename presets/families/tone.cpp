/*
 * Builds a family of preset rows that all run on the default true-colour formats and take either
 * the full-intensity block or none. Only rows without a block carry traits here, one each. Like
 * the other families' tables, this one is read through allPresets(), not changed afterwards.
 */
#include <ozve/effects/tone.h>

#include "presets/families/families.h"

namespace ozve::presets {

std::vector<Preset> tone() {
    // kDependsOnRectangle stands here without edgeColumns, so any column of those outputs may
    // differ between a tile and the whole image. The rows with kNeedsDistinctBuffers cannot run in
    // place, so a caller must give them a separate destination. A row with neither is held to both
    // demands: its tiles add up to the whole, and it may write over its source. Adding a flag
    // therefore drops a check, and removing one imposes it.
    return {
        {"A01", ZVE_EFFECT_A01, kFullIntensity},
        {"Amaro", ZVE_EFFECT_Amaro},
        {"BlackWhite", ZVE_EFFECT_BlackWhite, {}, kDependsOnRectangle},
        {"BlackWhiteA", ZVE_EFFECT_BlackWhiteA, kFullIntensity},
        {"BlackWhiteB", ZVE_EFFECT_BlackWhiteB, kFullIntensity},
        {"Camera", ZVE_EFFECT_Camera},
        {"ChalkBoard", ZVE_EFFECT_ChalkBoard},
        {"ClassicalNostalgia", ZVE_EFFECT_ClassicalNostalgia, {}, kNeedsDistinctBuffers},
        {"ColorBoots", ZVE_EFFECT_ColorBoots},
        {"ColorEnhance", ZVE_EFFECT_ColorEnhance},
        {"CoolChildren", ZVE_EFFECT_CoolChildren},
        {"CoolTime", ZVE_EFFECT_CoolTime, {}, kNeedsDistinctBuffers},
        {"Diamond", ZVE_EFFECT_Diamond},
        {"FreshPlant", ZVE_EFFECT_FreshPlant},
        {"GoldenTime", ZVE_EFFECT_GoldenTime, {}, kDependsOnRectangle},
        {"HandWritten_Section02", ZVE_EFFECT_HandWritten_Section02},
        {"Ice", ZVE_EFFECT_Ice},
        {"LitteMonster", ZVE_EFFECT_LitteMonster},
        {"Monochrome1", ZVE_EFFECT_Monochrome1, kFullIntensity},
        {"N2vscocam", ZVE_EFFECT_N2vscocam, kFullIntensity},
        {"Nature", ZVE_EFFECT_Nature},
        {"NewWarmColor", ZVE_EFFECT_NewWarmColor},
        {"NostalgicFresh", ZVE_EFFECT_NostalgicFresh, {}, kNeedsDistinctBuffers},
        {"PemsolColor", ZVE_EFFECT_PemsolColor},
        {"Polarized_Master", ZVE_EFFECT_Polarized_Master},
        {"ReverseLomo", ZVE_EFFECT_ReverseLomo},
        {"RockOn1", ZVE_EFFECT_RockOn1},
        {"RockOn2", ZVE_EFFECT_RockOn2},
        {"SkinTone", ZVE_EFFECT_SkinTone, kFullIntensity},
        {"SmallFresh", ZVE_EFFECT_SmallFresh, {}, kDependsOnRectangle},
        {"T1vscocam", ZVE_EFFECT_T1vscocam, kFullIntensity},
        {"VintageA", ZVE_EFFECT_VintageA, kFullIntensity},
        {"VintageB", ZVE_EFFECT_VintageB, kFullIntensity},
        {"VintageC", ZVE_EFFECT_VintageC, kFullIntensity},
        {"W01", ZVE_EFFECT_W01},
        {"White", ZVE_EFFECT_White},
    };
}

}  // namespace ozve::presets
