#pragma once

#include <ozve/effect_ids.h>

#include "analysis/counting.h"

namespace ozve::analysis {

// The effects that a histogram can drive.
inline constexpr uint32_t kChannelLevelsEffect = ZVE_EFFECT_ChannelGainOffsetLut;
inline constexpr uint32_t kCommonLevelsEffect = ZVE_EFFECT_ChannelGainOffsetLut2;
inline constexpr uint32_t kExposureEffect = ZVE_EFFECT_AutoExposure;

constexpr bool hasFormula(uint32_t effectId) {
    return effectId == kChannelLevelsEffect || effectId == kCommonLevelsEffect || effectId == kExposureEffect;
}

// The levels that bracket the body of a histogram, with at most `fraction` of the pixels outside at each end. Nothing
// is cut off a histogram of no more than `fewBins` significant levels, such as a drawing has.
LevelRange GetHistClipRange(const Histogram& histogram, int fewBins, double fraction);

}  // namespace ozve::analysis
