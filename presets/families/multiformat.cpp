#include <ozve/effects/multiformat.h>

#include "presets/families/families.h"

namespace ozve::presets {
namespace {

constexpr std::initializer_list<MPixelFormat> kRgb24AndNv21 = {MPF_RGB24, MPF_BGR24, MPF_NV21};

std::vector<Preset> cameraFilters() {
    const Formats all = kTrueColourFormats + Formats{MPF_NV21, MPF_YUYV};
    const Formats without32Bits = kRgb24AndNv21 + Formats{MPF_YUYV};
    return {
        {"FleetingTime", ZVE_EFFECT_FleetingTime, {}, 0, all},
        {"Crayon", ZVE_EFFECT_Crayon, CrayonParams{1}, kNeedsDistinctBuffers, all},
        {"Crayon_wide", ZVE_EFFECT_Crayon, CrayonParams{3}, kNeedsDistinctBuffers | kNeedsWholeSource},
        {"SnowFlakes", ZVE_EFFECT_SnowFlakes, {}, 0, all},
        {"NewReversal", ZVE_EFFECT_NewReversal, NewReversalParams{70}, 0, all},
        {"WarmLomo", ZVE_EFFECT_WarmLomo, WarmLomoParams{70, 60}, 0, all},
        {"ColdLomo", ZVE_EFFECT_ColdLomo, ColdLomoParams{100, 68}, 0, all},
        {"SoftPink", ZVE_EFFECT_SoftPink, SoftPinkParams{50, 48}, 0, all},
        {"RIXI", ZVE_EFFECT_RIXI, RIXIParams{100}, 0, all},
        {"ComplexionOptimizing", ZVE_EFFECT_ComplexionOptimizing,
         ComplexionOptimizingParams{.radius = 7, .smoothing = 8, .brightness = 20},
         kNeedsDistinctBuffers | kDependsOnRectangle, all},
        {"BLACKWHITE2", ZVE_EFFECT_BLACKWHITE2, {}, 0, without32Bits},
        {"FINEFOOD", ZVE_EFFECT_FINEFOOD, {}, 0, without32Bits},
        {"RE_NEWREVERSAL", ZVE_EFFECT_RE_NEWREVERSAL, {}, 0, kRgb24AndNv21},
        {"RE_FleetingTime", ZVE_EFFECT_RE_FleetingTime, {}, 0, kRgb24AndNv21},
        {"RE_WarmLomo", ZVE_EFFECT_RE_WarmLomo, {}, 0, kRgb24AndNv21},
        {"RE_SoftPink", ZVE_EFFECT_RE_SoftPink, {}, 0, kRgb24AndNv21},
        {"RE_RIXI", ZVE_EFFECT_RE_RIXI, {}, 0, kRgb24AndNv21},
    };
}

}  // namespace

std::vector<Preset> multiformat() { return cameraFilters(); }

}  // namespace ozve::presets
