/*
 * Builds the presets for effects such as blurs, sharpening and soft-light looks. Their parameters
 * are fixed values, apart from Feather, whose block points to a record that has to be allocated
 * for it. The traits tell the entries apart: some need distinct buffers, some depend on the
 * rectangle, and some do both.
 */
#include <ozve/effects/neighbourhood.h>

#include "presets/families/families.h"

namespace ozve::presets {
namespace {

auto featherBy(uint32_t radius) {
    // The radius is captured by value because the lambda is called after featherBy has returned.
    return [radius](int, int) {
        // A new record for each call keeps blocks made from the same preset independent of each
        // other.
        const auto record = std::make_shared<FeatherRecord>();
        // The params carry only the bare pointer, so the record is passed along as its owner.
        return ParamBlock(FeatherParams{radius, record.get()}, {record});
    };
}

}  // namespace

std::vector<Preset> neighbourhood() {
    constexpr unsigned kDistinct = kNeedsDistinctBuffers;
    // MotionBlur is the one entry here that combines all three traits, including the need for the
    // whole source.
    return {
        {"GaussBlur", ZVE_EFFECT_GaussBlur, GaussBlurParams{10}, kDistinct},
        {"SharpenUSM", ZVE_EFFECT_SharpenUSM, SharpenUSMParams{150, 2, 2}, kDistinct},
        {"Definition", ZVE_EFFECT_Definition, DefinitionParams{20, 60, 50}, kDistinct},
        {"Definition_Softer", ZVE_EFFECT_Definition, DefinitionParams{6, 0, -80}, kDistinct},
        {"Feather", ZVE_EFFECT_Feather, featherBy(12), 0, kGreyFormats},
        {"MotionBlur", ZVE_EFFECT_MotionBlur, FilterParamBlock{.size = 15, .intensity = 100, .level = 40},
         kDistinct | kNeedsWholeSource | kDependsOnRectangle},
        {"PaintingOil", ZVE_EFFECT_PaintingOil, PaintingOilParams{50}, kDependsOnRectangle},
        {"Softness", ZVE_EFFECT_Softness, kFullIntensity, kDependsOnRectangle},
        {"Softness02", ZVE_EFFECT_Softness02, kFullIntensity, kDependsOnRectangle},
        {"WeddingWarm", ZVE_EFFECT_WeddingWarm, {}, kDependsOnRectangle},
        {"BlackWhiteContrast", ZVE_EFFECT_BlackWhiteContrast, {}, kDistinct},
        {"BlackWhiteDetails", ZVE_EFFECT_BlackWhiteDetails, {}, kDistinct},
        {"Brightly", ZVE_EFFECT_Brightly, {}, kDistinct},
        {"Building", ZVE_EFFECT_Building, {}, kDistinct},
        {"CandyColors", ZVE_EFFECT_CandyColors, {}, kDistinct},
        {"Forest", ZVE_EFFECT_Forest, {}, kDistinct},
        {"GirlSoftLight", ZVE_EFFECT_GirlSoftLight, {}, kDistinct},
        {"GirlTimes", ZVE_EFFECT_GirlTimes, {}, kDistinct},
        {"BlackWhiteNoise", ZVE_EFFECT_BlackWhiteNoise, {}, kDistinct | kDependsOnRectangle},
        {"PolaroidPurple", ZVE_EFFECT_PolaroidPurple, {}, kDistinct | kDependsOnRectangle},
        {"PolaroidYellowGreen", ZVE_EFFECT_PolaroidYellowGreen, {}, kDistinct | kDependsOnRectangle},
    };
}

}  // namespace ozve::presets
