/*
 * Builds the presets for tonal and colour adjustments, each tying a name to an effect and the
 * parameters to run it with. Plain blocks sit in the table as values. Levels and Curve also need
 * memory for their curves, so their entries are functions that allocate it on each call and hand
 * it over together with the block that points to it.
 */
#include <ozve/effects/adjustments.h>

#include <array>

#include "presets/families/families.h"

namespace ozve::presets {
namespace {

// Where creation leaves its copies of four curves.
using CurveCopies = std::array<std::array<uint8_t, 256>, 4>;

ParamBlock warmLevels(int, int) {
    // make_shared zeroes the arrays, and each call gets its own set, so two blocks made from this
    // preset never share curve memory.
    const auto copies = std::make_shared<CurveCopies>();
    auto& [master, red, green, blue] = *copies;
    // The block holds bare pointers into the arrays, so their shared_ptr travels beside it.
    // Without that they would be freed on return.
    return {
        LevelsParams{
            {{12, 240, 0, 255, {}, 1.2}, {0, 245, 8, 255, {}, 1.1}, {0, 255, 0, 255, {}, 1}, {5, 255, 0, 240, {}, 0.9}},
            {master.data(), red.data(), green.data(), blue.data()}},
        {copies}};
}

ParamBlock crossedCurves(int, int) {
    // Static storage is needed here and below, since the returned block still points to these
    // arrays after the call.
    static constexpr uint8_t kInputs[] = {0, 64, 192, 255};
    // Outputs for the inputs above, point by point. kSteep takes 64 to 52 and 192 to 204, which
    // stretches the middle; kFlat takes 0 to 30 and 255 to 230, which narrows the range.
    static constexpr uint8_t kSteep[] = {0, 52, 204, 255}, kLifted[] = {0, 74, 200, 255}, kFlat[] = {30, 80, 176, 230};
    const auto copies = std::make_shared<CurveCopies>();
    auto& [master, red, green, blue] = *copies;
    // Each 4 is the length of the two arrays after it and must change with them. The third curve
    // has kInputs on both sides, so it maps each point to itself.
    return {CurveParams{4, kInputs, kLifted, 4, kInputs, kSteep, 4, kInputs, kInputs, 4, kInputs, kFlat, master.data(),
                        red.data(), green.data(), blue.data()},
            {copies}};
}

// A block whose pointer is null, and must stay so.
template <class Block>
ParamBlock withNullPointer(const Block& block) {
    // The null entry stands where other presets pass the owner of their memory.
    return {block, {nullptr}};
}

// Read the edges by column. Index 1 runs 315, 345, 15, 45, so it wraps past zero, and its last two
// edges are the first two of index 2. This goes on up to index 6, whose 315 and 345 lead back to
// index 1, so an edge has to change in both neighbours. Index 0 has four zero edges and lies
// outside this ring.
constexpr HSBAdjustParams kAutumnBands{.hue = {4, 10, -25, -40, 15, -15, 20},
                                       .sat = {10, 20, 30, -20, -40, 25, 0},
                                       .light = {3, -10, 15, -25, 0, -20, 10},
                                       .edgeA = {0, 315, 15, 75, 135, 195, 255},
                                       .edgeB = {0, 345, 45, 105, 165, 225, 285},
                                       .edgeC = {0, 15, 75, 135, 195, 255, 315},
                                       .edgeD = {0, 45, 105, 165, 225, 285, 345}};

}  // namespace

std::vector<Preset> adjustments() {
    return {
        {"Levels", ZVE_EFFECT_Levels, &warmLevels},
        {"Curve", ZVE_EFFECT_Curve, &crossedCurves},
        {"newBrightnessContrast", ZVE_EFFECT_newBrightnessContrast, newBrightnessContrastParams{30, 50}},
        {"exposure", ZVE_EFFECT_exposure, exposureParams{1}},
        {"exposure_darker", ZVE_EFFECT_exposure, exposureParams{-1}},
        {"HighlightBrightDarkShadow", ZVE_EFFECT_HighlightBrightDarkShadow,
         withNullPointer(HighlightBrightDarkShadowParams{.highlight = -50, .shadow = 60, .bright = 20, .dark = 25})},
        {"DarkCornerOptimized", ZVE_EFFECT_DarkCornerOptimized, DarkCornerOptimizedParams{-80, 0, 0, 30}},
        {"Saturation", ZVE_EFFECT_Saturation, SaturationParams{70}, 0, kTrueColourFormats + Formats{MPF_NV21}},
        {"Saturation_paler", ZVE_EFFECT_Saturation, SaturationParams{-60}, 0, kTrueColourFormats + Formats{MPF_NV21}},
        {"NaturalSaturation", ZVE_EFFECT_NaturalSaturation, NaturalSaturationParams{60}},
        {"NewNaturalSaturation", ZVE_EFFECT_NewNaturalSaturation, NewNaturalSaturationParams{50, 20}},
        {"HSBAdjust", ZVE_EFFECT_HSBAdjust, kAutumnBands},
        {"HSLColor", ZVE_EFFECT_HSLColor, HSLColorParams{ZVE_HSL_BLUES, 60, 50, -40}},
        {"HSLColor_oranges", ZVE_EFFECT_HSLColor, HSLColorParams{ZVE_HSL_ORANGES, -50, 40, 40}},
        {"SeparateTone", ZVE_EFFECT_SeparateTone, SeparateToneParams{45, 30, 10, 215, 30}},
        {"ChannelMixer", ZVE_EFFECT_ChannelMixer,
         ChannelMixerParams{{110, 10, -15}, {15, 80, 30}, {-25, 10, 85}, {0, 2, 4}, 0}},
        {"ColorBalance", ZVE_EFFECT_ColorBalance, ColorBalanceParams{{0, 0, 20}, {25, 0, -20}, {10, 0, -10}, 1}},
        {"SelectiveColor", ZVE_EFFECT_SelectiveColor,
         SelectiveColorParams{.cyan = {-40, 10, 30, 40, 50, -10, -10, 5, 20},
                              .magenta = {20, 30, -30, 10, 20, 30, 5, -5, 10},
                              .yellow = {30, -20, 40, -30, -50, 10, 20, 5, -15},
                              .black = {0, 10, 10, 0, 20, 0, -5, 0, 5}}},
        {"ChromaticAberration", ZVE_EFFECT_ChromaticAberration, withNullPointer(ChromaticAberrationParams{3, 100}),
         kNeedsDistinctBuffers},
        {"RemoveEdge", ZVE_EFFECT_RemoveEdge, withNullPointer(RemoveEdgeParams{30, 90, 40, 80, 12, 15}),
         kNeedsDistinctBuffers},
        {"SoftLight", ZVE_EFFECT_SoftLight},
        {"Fresh", ZVE_EFFECT_Fresh},
        {"NordicMonochrome", ZVE_EFFECT_NordicMonochrome},
        {"NewLomo", ZVE_EFFECT_NewLomo, {}, kDependsOnRectangle},
    };
}

}  // namespace ozve::presets
