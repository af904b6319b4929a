/*
 * Answers yes-or-no questions about effect ids: which formats an effect is reported for, whether
 * its input and output areas agree, whether two effects can be folded together and whether one can
 * be a step of a chain. The queries search fixed lists through isIn and keep no state, so they may
 * be called in any order. An id that is missing from the lists behind a ZVE query gets 0 from it.
 * isChainable works the other way round: it accepts a whole range of ids and uses its list for the
 * exceptions.
 */
#include "effects/core/instance/effect_lists.h"

#include <ozve/effect.h>

#include <algorithm>
#include <span>

#include "image/pixel_format.h"

namespace ozve {
namespace {

// Effects that can take the first place in a fold. The list is wider than kMergeSupported, so the
// order of a pair matters: ChannelGainOffsetLut followed by NegativeLut passes ZVEIsSupEffMerge,
// but NegativeLut followed by ChannelGainOffsetLut does not.
constexpr EffectId kMergeable[] = {ZVE_EFFECT_BrightnessContrastLut,
                                   ZVE_EFFECT_ChannelGainOffsetLut,
                                   ZVE_EFFECT_NegativeLut,
                                   ZVE_EFFECT_ChannelPercentLut,
                                   ZVE_EFFECT_SolarizeLut,
                                   ZVE_EFFECT_CurveLut2D00,
                                   ZVE_EFFECT_CurveLut3000,
                                   ZVE_EFFECT_ChannelGainOffsetLut2,
                                   ZVE_EFFECT_CurveLut4600,
                                   ZVE_EFFECT_WarmTintLut,
                                   ZVE_EFFECT_CoolTintLut};

// Effects that can take the second place. All eight are in kMergeable too, so each can also begin
// a fold; ChannelGainOffsetLut, ChannelGainOffsetLut2 and CurveLut4600 are in that list alone and
// can only begin one.
constexpr EffectId kMergeSupported[] = {
    ZVE_EFFECT_BrightnessContrastLut, ZVE_EFFECT_NegativeLut,  ZVE_EFFECT_ChannelPercentLut, ZVE_EFFECT_SolarizeLut,
    ZVE_EFFECT_CurveLut2D00,          ZVE_EFFECT_CurveLut3000, ZVE_EFFECT_WarmTintLut,       ZVE_EFFECT_CoolTintLut};

// The basic effects that generated code does not know.
constexpr EffectId kNeverChained[] = {ZVE_EFFECT_Sepia, ZVE_EFFECT_LumaNeighbourhood};

// What ZVEIsSupport answers. Hosts rely on these lists as they are, though creation takes more.
constexpr EffectId kSupportedEverywhere[] = {ZVE_EFFECT_MergeFillColor_Layer,
                                             ZVE_EFFECT_MergeFillColor,
                                             ZVE_EFFECT_Gray,
                                             ZVE_EFFECT_NegativeLut,
                                             ZVE_EFFECT_Sharpen,
                                             ZVE_EFFECT_Blur,
                                             ZVE_EFFECT_Emboss,
                                             ZVE_EFFECT_Sketch,
                                             ZVE_EFFECT_Warping,
                                             ZVE_EFFECT_Noise,
                                             ZVE_EFFECT_GrayNegative,
                                             ZVE_EFFECT_Mirror,
                                             ZVE_EFFECT_Cartoon_Outline,
                                             ZVE_EFFECT_MoonLight,
                                             ZVE_EFFECT_Focus,
                                             ZVE_EFFECT_Glow,
                                             ZVE_EFFECT_Cartoon,
                                             ZVE_EFFECT_Surface,
                                             ZVE_EFFECT_3DGrid,
                                             ZVE_EFFECT_Surface2,
                                             ZVE_EFFECT_Mosaic,
                                             ZVE_EFFECT_Straighten,
                                             ZVE_EFFECT_HighlightShadow,
                                             ZVE_EFFECT_TonedMonochrome,
                                             ZVE_EFFECT_PatternThreshold};

// Added to kSupportedEverywhere for RGB and single-plane formats. OilPaint, for example, gives 1
// for those two families and 0 for YUV.
constexpr EffectId kSupportedOnRgbAndGrey[] = {ZVE_EFFECT_BrightnessContrastLut,
                                               ZVE_EFFECT_ChannelGainOffsetLut,
                                               ZVE_EFFECT_Despeckle,
                                               ZVE_EFFECT_Dither,
                                               ZVE_EFFECT_SolarizeLut,
                                               ZVE_EFFECT_OilPaint,
                                               ZVE_EFFECT_Spotlight,
                                               ZVE_EFFECT_CurveLut3000,
                                               ZVE_EFFECT_ChannelGainOffsetLut2,
                                               ZVE_EFFECT_CurveLut4600};

// Consulted for the RGB family alone, so an effect that stands only here, such as HueSaturation,
// gives 0 for YUV and for single-plane formats.
constexpr EffectId kSupportedOnRgb[] = {
    ZVE_EFFECT_HueSaturation,       ZVE_EFFECT_ChannelPercentLut,  ZVE_EFFECT_CurveLut2D00,
    ZVE_EFFECT_HueSaturation_Fixed, ZVE_EFFECT_HueSaturationClamp, ZVE_EFFECT_LumaHueSaturation,
    ZVE_EFFECT_FireLight,           ZVE_EFFECT_LumaNeighbourhood,  ZVE_EFFECT_AutoExposure,
    ZVE_EFFECT_WarmTintLut,         ZVE_EFFECT_CoolTintLut,        ZVE_EFFECT_WhiteBalance,
    ZVE_EFFECT_FocalWhiteBlack,     ZVE_EFFECT_DynamicLighting,    ZVE_EFFECT_PencilSketch,
    ZVE_EFFECT_ChannelStretch,      ZVE_EFFECT_LomoDarkCorner,     ZVE_EFFECT_RadialWarp};

// Independent of the support lists: Sepia and Effect1500 are here although ZVEIsSupport reports
// them for no format. All the effects of kMergeable are here as well, while Blur, Sharpen, Warping
// and Mosaic are not. A new effect has to be entered here separately, or ZVEIsSameInOutArea
// answers 0 for it.
constexpr EffectId kSameInOutArea[] = {ZVE_EFFECT_MergeFillColor_Layer,
                                       ZVE_EFFECT_MergeFillColor,
                                       ZVE_EFFECT_BrightnessContrastLut,
                                       ZVE_EFFECT_HueSaturation,
                                       ZVE_EFFECT_Effect1500,
                                       ZVE_EFFECT_ChannelGainOffsetLut,
                                       ZVE_EFFECT_Gray,
                                       ZVE_EFFECT_NegativeLut,
                                       ZVE_EFFECT_Sepia,
                                       ZVE_EFFECT_ChannelPercentLut,
                                       ZVE_EFFECT_Dither,
                                       ZVE_EFFECT_SolarizeLut,
                                       ZVE_EFFECT_Noise,
                                       ZVE_EFFECT_OldPhoto,
                                       ZVE_EFFECT_GrayNegative,
                                       ZVE_EFFECT_Mirror,
                                       ZVE_EFFECT_Spotlight,
                                       ZVE_EFFECT_CurveLut2D00,
                                       ZVE_EFFECT_HueSaturation_Fixed,
                                       ZVE_EFFECT_MoonLight,
                                       ZVE_EFFECT_CurveLut3000,
                                       ZVE_EFFECT_HueSaturationClamp,
                                       ZVE_EFFECT_Glow,
                                       ZVE_EFFECT_Surface,
                                       ZVE_EFFECT_3DGrid,
                                       ZVE_EFFECT_Surface2,
                                       ZVE_EFFECT_LumaHueSaturation,
                                       ZVE_EFFECT_FireLight,
                                       ZVE_EFFECT_ChannelGainOffsetLut2,
                                       ZVE_EFFECT_CurveLut4600,
                                       ZVE_EFFECT_AutoExposure,
                                       ZVE_EFFECT_WarmTintLut,
                                       ZVE_EFFECT_CoolTintLut,
                                       ZVE_EFFECT_HighlightShadow,
                                       ZVE_EFFECT_WhiteBalance,
                                       ZVE_EFFECT_FocalWhiteBlack,
                                       ZVE_EFFECT_DynamicLighting,
                                       ZVE_EFFECT_PatternThreshold};

// A linear search, so the lists need no particular order and a repeated entry would change
// nothing.
bool isIn(std::span<const EffectId> list, EffectId effect) { return std::ranges::find(list, effect) != list.end(); }

// Its work area is a LookupTables, into which the next effect's may be folded.
bool IsMergeableEffect(EffectId effect) { return isIn(kMergeable, effect); }

// It is folded into a mergeable effect before it.
bool IsMergeSupportedEffect(EffectId effect) { return isIn(kMergeSupported, effect); }

}  // namespace

// The upper limit compares the numeric values of the ids, so renumbering them, or adding one at or
// below DynamicLighting, changes what may be chained. An effect in that range is accepted unless
// kNeverChained names it.
bool isChainable(EffectId effect) { return effect <= ZVE_EFFECT_DynamicLighting && !isIn(kNeverChained, effect); }

}  // namespace ozve

using namespace ozve;

// Builds the answer from overlapping groups and lets the format's family choose among them.
// NegativeLut is in the common list and gives 1 for all three families, OldPhoto gives 1 for RGB
// and YUV but 0 for a single plane, and CurveLut4600 gives 1 for RGB and a single plane but 0 for
// YUV.
int32_t ZVEIsSupport(MPixelFormat format, EffectId effect) {
    // OldPhoto is the one effect that YUV has beyond the common list, so it is tested by itself
    // rather than in a list of its own.
    const bool onRgbAndYuv = isIn(kSupportedEverywhere, effect) || effect == ZVE_EFFECT_OldPhoto;
    const bool onRgbAndGrey = isIn(kSupportedEverywhere, effect) || isIn(kSupportedOnRgbAndGrey, effect);
    switch (familyOf(format)) {
    // RGB takes the union of all the groups, so whatever is reported for another family is
    // reported here too.
    case FormatFamily::Rgb: return onRgbAndYuv || onRgbAndGrey || isIn(kSupportedOnRgb, effect);
    case FormatFamily::Yuv: return onRgbAndYuv;
    case FormatFamily::SinglePlane: return onRgbAndGrey;
    // A format outside these three families supports nothing, whatever the effect.
    default: return 0;
    }
}

// The bool becomes exactly 0 or 1, as in the other queries that return int32_t.
int32_t ZVEIsSameInOutArea(EffectId effect) { return isIn(kSameInOutArea, effect); }

// Tests each effect for its own place in the pair, so swapping the arguments can change the
// answer.
int32_t ZVEIsSupEffMerge(EffectId first, EffectId second) {
    return IsMergeableEffect(first) && IsMergeSupportedEffect(second);
}

// Asks whether a whole list consists of effects from kMergeable. It looks at each entry by itself
// and at its effectId alone; the pairwise question is the one that ZVEIsSupEffMerge answers.
int32_t ZVEMergeable(MPixelFormat format, const ZVEEffectList* list) {
    constexpr MPixelFormat kKnownFamilyBits = 0x70000000;
    // The null tests come before the reads that depend on them. Fewer than two entries leave
    // nothing to merge. Any one of bits 28 to 30 is enough for the format: 0x10000000 passes,
    // while a value with only bit 31 set gives 0.
    if (!list || !list->entries || list->count < 2 || !(format & kKnownFamilyBits)) return 0;
    // Reads exactly `count` entries, so the host's array must hold that many. The search stops at
    // the first effect that is not mergeable.
    return std::ranges::all_of(std::span(list->entries, list->count), IsMergeableEffect, &ZVEEffectEntry::effectId);
}
