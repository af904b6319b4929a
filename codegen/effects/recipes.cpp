#include "codegen/effects/recipes.h"

#include "codegen/effects/compiler.h"

namespace ozve::codegen {
namespace {

struct Row {
    EffectId id;
    Layouts gate;  // on which an instance that starts with this effect is compiled
    const Recipe* recipe;
};

constexpr Layouts kAlways = kAllButPacked422 | kPacked422;
constexpr Layouts kOnlyInChains = kNoLayout;

// The first row of an ID whose recipe has the layout is taken.
constexpr Row kRows[] = {
    {ZVE_EFFECT_MergeFillColor_Layer, kAlways - kNv21 - kAny32Bit, &kMerge},
    {ZVE_EFFECT_MergeFillColor, kAlways - kNv21 - kAny32Bit, &kMerge},
    {ZVE_EFFECT_BrightnessContrastLut, kAlways, &kSampleTables},  // on NV21 and NV12 too, as its generic form
    {ZVE_EFFECT_HueSaturation, kAlways, &kHueSaturation},
    {ZVE_EFFECT_Effect1500, kAlways, &kCopy},
    {ZVE_EFFECT_ChannelGainOffsetLut, kAlways, &kColourTables},
    {ZVE_EFFECT_Gray, kAlways - kAny32Bit, &kGray},
    {ZVE_EFFECT_NegativeLut, kAlways - kNv21, &kSampleTables},
    {ZVE_EFFECT_Sharpen, kRgb565 | kBgr565, &kSharpen},
    {ZVE_EFFECT_Blur, kOnlyInChains, &kBlur},
    {ZVE_EFFECT_Despeckle, kAlways, &kDespeckle},
    {ZVE_EFFECT_Emboss, kAlways - kNv21 - kAny32Bit, &kEmboss},
    {ZVE_EFFECT_Sketch, kAlways - kNv21 - kAny32Bit, &kSketch},
    {ZVE_EFFECT_ChannelPercentLut, kAlways - kAny32Bit, &kColourTables},
    {ZVE_EFFECT_Dither, kAlways, &kDither},
    {ZVE_EFFECT_SolarizeLut, kAlways, &kColourTables},
    {ZVE_EFFECT_OilPaint, kOnlyInChains, &kOilPaint},
    {ZVE_EFFECT_Effect2300, kAlways, &kCopy},
    {ZVE_EFFECT_Effect2400, kAlways, &kCopy},
    {ZVE_EFFECT_Warping, kOnlyInChains, &kWarping},
    {ZVE_EFFECT_Noise, kAlways - kNv21 - kI420, &kNoise},
    {ZVE_EFFECT_OldPhoto, kAnyRgb, &kOldPhotoRgb},
    {ZVE_EFFECT_OldPhoto, kPlanarYuv, &kOldPhotoYuv},
    {ZVE_EFFECT_GrayNegative, kAlways - kNv21, &kGrayNegative},
    {ZVE_EFFECT_Mirror, kAlways - kNv21, &kMirror},
    {ZVE_EFFECT_Spotlight, kAlways, &kSpotlight},
    {ZVE_EFFECT_Cartoon_Outline, kAlways, &kCartoon},
    {ZVE_EFFECT_CurveLut2D00, kAlways, &kColourTables},
    {ZVE_EFFECT_HueSaturation_Fixed, kAlways, &kHueSaturation},
    {ZVE_EFFECT_MoonLight, kAlways - kNv21 - kAny32Bit, &kMoonLight},
    {ZVE_EFFECT_CurveLut3000, kAlways, &kColourTables},
    {ZVE_EFFECT_Focus, kAlways, &kFocus},
    {ZVE_EFFECT_HueSaturationClamp, kOnlyInChains, &kHueSaturationClamp},
    {ZVE_EFFECT_Glow, kAlways - kNv21, &kGlow},
    {ZVE_EFFECT_Cartoon, kAlways - kNv21 - kUyvy - kAny32Bit, &kCartoon},
    {ZVE_EFFECT_Surface, kAlways - kNv21, &kSurface},
    {ZVE_EFFECT_3DGrid, kAlways - kNv21, &kGrid3D},
    {ZVE_EFFECT_Surface2, kAlways - kNv21, &kSurface},
    {ZVE_EFFECT_LumaHueSaturation, kAlways, &kLumaHueSaturation},
    {ZVE_EFFECT_FireLight, kAlways, &kFireLight},
    {ZVE_EFFECT_Mosaic, kOnlyInChains, &kMosaic},
    {ZVE_EFFECT_Straighten, kAlways - kSemiPlanar - kTrueColour, &kStraighten},
    {ZVE_EFFECT_ChannelGainOffsetLut2, kAlways, &kColourTables},
    {ZVE_EFFECT_CurveLut4600, kAlways, &kColourTables},
    {ZVE_EFFECT_AutoExposure, kAlways, &kAutoExposure},
    {ZVE_EFFECT_WarmTintLut, kAlways, &kColourTablesByPixel},
    {ZVE_EFFECT_CoolTintLut, kAlways - kAny32Bit, &kColourTablesByPixel},
    {ZVE_EFFECT_HighlightShadow, kAlways - kNv21, &kHighlightShadow},
    {ZVE_EFFECT_WhiteBalance, kAlways, &kWhiteBalance},
    {ZVE_EFFECT_FocalWhiteBlack, kAlways, &kFocalWhiteBlack},
    {ZVE_EFFECT_DynamicLighting, kOnlyInChains, &kDynamicLighting},
};

// The gate's exceptions hold for a format under its usual code only: under another it is one of the rest.
Layouts layoutAtGate(MPixelFormat format, Layouts layout) {
    switch (format) {
    case MPF_RGBA32_VARIANT: return kOtherRgb;
    case MPF_I420_VARIANT:
    case MPF_NV21_RECODED:
    case MPF_NV12_RECODED: return kOther420;
    default: return layout;
    }
}

}  // namespace

const Recipe* findRecipe(const EffectCtx& ctx) {
    for (const Row& row : kRows) {
        if (row.id != ctx.effectId() || !ctx.is(row.recipe->layouts)) continue;
        return !row.recipe->suits || row.recipe->suits(ctx) ? row.recipe : nullptr;
    }
    return nullptr;
}

bool passesCompileGate(EffectId first, MPixelFormat format, Layouts layout) {
    const Layouts seen = layoutAtGate(format, layout);
    return std::ranges::any_of(kRows, [&](const Row& row) { return row.id == first && (row.gate & seen) != 0; });
}

}  // namespace ozve::codegen
