/*
 * Builds the presets for effects that work on several pixel formats, in two groups that
 * multiformat() joins into one list, camera filters first. Many entries name their formats, using
 * sets put together at the top of each group. Parameters that hold positions or sizes come from
 * functions of width and height, so they follow the image. Where such a function also needs a
 * style or mode, it is a template argument, which leaves a plain function of two arguments for the
 * table.
 */
#include <ozve/effects/multiformat.h>

#include "presets/families/families.h"

namespace ozve::presets {
namespace {

// The array behind a namespace-scope initializer_list lives as long as the list itself, so both
// groups can read it at any time.
constexpr std::initializer_list<MPixelFormat> kRgb24AndNv21 = {MPF_RGB24, MPF_BGR24, MPF_NV21};

std::vector<Preset> cameraFilters() {
    const Formats all = kTrueColourFormats + Formats{MPF_NV21, MPF_YUYV};
    const Formats without32Bits = kRgb24AndNv21 + Formats{MPF_YUYV};
    // Crayon and Crayon_wide are the same effect with 1 and 3 as parameter. The wide one needs the
    // whole source and keeps the default formats, so the two can't share one set of traits.
    return {
        {"FleetingTime", ZVE_EFFECT_FleetingTime, {}, cutBlocksDependOnRectangle(kOnPacked422), all},
        {"Crayon", ZVE_EFFECT_Crayon, CrayonParams{1}, kNeedsDistinctBuffers | cutBlocksFromInside(kOnNv21), all},
        {"Crayon_wide", ZVE_EFFECT_Crayon, CrayonParams{3}, kNeedsDistinctBuffers | kNeedsWholeSource},
        {"SnowFlakes", ZVE_EFFECT_SnowFlakes, {}, 0, all},
        {"NewReversal", ZVE_EFFECT_NewReversal, NewReversalParams{70}, 0, all},
        {"WarmLomo", ZVE_EFFECT_WarmLomo, WarmLomoParams{70, 60}, 0, all},
        {"ColdLomo", ZVE_EFFECT_ColdLomo, ColdLomoParams{100, 68}, 0, all},
        {"SoftPink", ZVE_EFFECT_SoftPink, SoftPinkParams{50, 48}, 0, all},
        {"RIXI", ZVE_EFFECT_RIXI, RIXIParams{100}, 0, all},
        {"ComplexionOptimizing", ZVE_EFFECT_ComplexionOptimizing,
         ComplexionOptimizingParams{.radius = 7, .smoothing = 8, .brightness = 20},
         kNeedsDistinctBuffers | kDependsOnRectangle, all, 3},
        {"BLACKWHITE2", ZVE_EFFECT_BLACKWHITE2, {}, 0, without32Bits},
        {"FINEFOOD", ZVE_EFFECT_FINEFOOD, {}, 0, without32Bits},
        {"RE_NEWREVERSAL", ZVE_EFFECT_RE_NEWREVERSAL, {}, 0, kRgb24AndNv21},
        {"RE_FleetingTime", ZVE_EFFECT_RE_FleetingTime, {}, 0, kRgb24AndNv21},
        {"RE_WarmLomo", ZVE_EFFECT_RE_WarmLomo, {}, 0, kRgb24AndNv21},
        {"RE_SoftPink", ZVE_EFFECT_RE_SoftPink, {}, 0, kRgb24AndNv21},
        {"RE_RIXI", ZVE_EFFECT_RE_RIXI, {}, 0, kRgb24AndNv21},
    };
}

// For 640 by 480 this gives 1, 320, 240, 256, 192: the middle of the image, then two fifths of
// each side.
VignetteParams darkCorners(int width, int height) { return {1, width / 2, height / 2, width * 2 / 5, height * 2 / 5}; }

// Each style becomes a function of its own. For 640 by 480 the middle, 320 and 240, appears twice,
// as both pairs are half the sides.
template <int kStyle>
PolaroidParams instantPrint(int width, int height) {
    return {kStyle, 1, width / 2, height / 2, width / 2, height / 2};
}

// For 640 by 480 this gives 20, 120, the mode, 320, 160. The second number follows the shorter
// side and falls to 0 when that is under 4.
template <uint32_t kMode>
KaleidoScopeParams mirrors(int width, int height) {
    return {20, std::min(width, height) / 4, kMode, width / 2, height / 3};
}

// For 640 by 480 this gives 320, 160, 161. The added 1 keeps the last number positive even when
// the shorter side is under 3.
FishEyeMagnifierParams lens(int width, int height) { return {width / 2, height / 3, std::min(width, height) / 3 + 1}; }

std::vector<Preset> photoFilters() {
    const Formats usual = kRgb24AndNv21 + Formats{MPF_I420};
    // Extends usual, so a format added there reaches these entries as well.
    const Formats withFullRange = usual + Formats{MPF_I420_FULL};
    constexpr unsigned kMirrorTraits = kWholeImageOnly | kRefusesTinyImages;
    // DeepQuite appears both with darkCorners and with an empty block, so that the effect is
    // covered with and without parameters that follow the image.
    return {
        {"Sepia", ZVE_EFFECT_Sepia, {}, 0, kRgbFormats + kYuvFormats + kGreyFormats + Formats{MPF_I420_FULL}},
        {"SingleColor", ZVE_EFFECT_SingleColor, SingleColorParams{{40, 90, 200}, {240, 170, 90}, 230}, 0,
         usual + Formats{MPF_RGB565}},
        {"Sunny", ZVE_EFFECT_Sunny, {}, 0, usual},
        {"CurveBrightness", ZVE_EFFECT_CurveBrightness, CurveBrightnessParams{18}, 0,
         kRgb24AndNv21 + Formats{MPF_NV12}},
        {"ReversalFilm", ZVE_EFFECT_ReversalFilm, ReversalFilmParams{60, 40, 50, 50, 40}},
        {"Nostalgic", ZVE_EFFECT_Nostalgic, darkCorners, 0, usual},
        {"Vintage", ZVE_EFFECT_Vintage, darkCorners, 0, withFullRange + Formats{MPF_RGBA32, MPF_BGRA32}},
        {"DeepQuite", ZVE_EFFECT_DeepQuite, darkCorners, 0, withFullRange},
        {"DeepQuite_plain", ZVE_EFFECT_DeepQuite, DeepQuiteParams{}, 0, withFullRange},
        {"VintageBlackWhite", ZVE_EFFECT_VintageBlackWhite, darkCorners, 0, withFullRange},
        {"Gothic", ZVE_EFFECT_Gothic, darkCorners, 0, withFullRange},
        {"ColdBlue", ZVE_EFFECT_ColdBlue, darkCorners, 0, withFullRange},
        {"Purple", ZVE_EFFECT_Purple, PurpleParams{}, 0, withFullRange},
        {"Polaroid", ZVE_EFFECT_Polaroid, instantPrint<0>, 0, usual},
        {"Polaroid_moss", ZVE_EFFECT_Polaroid, instantPrint<1>, 0, usual},
        {"Polaroid_amber", ZVE_EFFECT_Polaroid, instantPrint<2>, 0, usual},
        {"Polaroid_rose", ZVE_EFFECT_Polaroid, instantPrint<3>, 0, usual},
        {"FishEye", ZVE_EFFECT_FishEye, FishEyeParams{100}, kNeedsDistinctBuffers, usual},
        {"FishEyeMagnifier", ZVE_EFFECT_FishEyeMagnifier, lens, kNeedsDistinctBuffers, usual},
        {"KaleidoScope", ZVE_EFFECT_KaleidoScope, mirrors<0>, kMirrorTraits, usual},
        {"KaleidoScope_alternate", ZVE_EFFECT_KaleidoScope, mirrors<1>, kMirrorTraits, usual},
        {"KaleidoScope_spotlit", ZVE_EFFECT_KaleidoScope, mirrors<2>, kMirrorTraits, usual},
    };
}

}  // namespace

std::vector<Preset> multiformat() {
    std::vector<Preset> presets = cameraFilters();
    // The temporary list lives until the end of this statement, so copying from it is valid.
    // Entries are appended in order.
    std::ranges::copy(photoFilters(), std::back_inserter(presets));
    return presets;
}

}  // namespace ozve::presets
