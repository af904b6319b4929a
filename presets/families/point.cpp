#include <ozve/effects/point.h>

#include "presets/families/families.h"

namespace ozve::presets {

std::vector<Preset> point() {
    const Formats rgbAndGrey = kRgbFormats + kGreyFormats;
    constexpr ChannelGainOffsetLutParams kWarmGains{{{290, 0, 0, 1024}, {0, 256, 0, 0}, {0, 0, 210, -2048}}};
    return {
        {"BrightnessContrastLut", ZVE_EFFECT_BrightnessContrastLut, BrightnessContrastLutParams{20, 30}, 0,
         rgbAndGrey + Formats{MPF_NV21, MPF_NV12}},
        {"ChannelGainOffsetLut", ZVE_EFFECT_ChannelGainOffsetLut, kWarmGains, 0, rgbAndGrey},
        {"ChannelGainOffsetLut2", ZVE_EFFECT_ChannelGainOffsetLut2, kWarmGains, 0, rgbAndGrey},
        {"CurveLut4600", ZVE_EFFECT_CurveLut4600, CurveLut4600Params{{800, 1024, 1500}}, 0, rgbAndGrey},
        {"NegativeLut", ZVE_EFFECT_NegativeLut, {}, 0, rgbAndGrey + kYuvFormats},
        {"ChannelPercentLut", ZVE_EFFECT_ChannelPercentLut, ChannelPercentLutParams{20, 0, -20}, 0, kRgbFormats},
        {"SolarizeLut", ZVE_EFFECT_SolarizeLut, {}, 0, rgbAndGrey},
        {"CurveLut2D00", ZVE_EFFECT_CurveLut2D00, CurveLut2D00Params{4}, 0, kRgbFormats},
        {"CurveLut3000", ZVE_EFFECT_CurveLut3000, {}, 0, rgbAndGrey},
        {"WarmTintLut", ZVE_EFFECT_WarmTintLut, {}, 0, kRgbFormats},
        {"CoolTintLut", ZVE_EFFECT_CoolTintLut, {}, 0, kRgbFormats},
    };
}

}  // namespace ozve::presets
