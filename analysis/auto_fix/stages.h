// The stages of the automatic fix. An estimate reads the working copy and writes its own values of the parameters; an
// adjustment applies those values, whatever they are, to the working copy. The copy has pixels, in a common RGB format
// or as YuvView expects them.
//
// In each group the functions are for RGB, I420 and NV21, in that order.
#pragma once

#include <ozve/analysis.h>

#include "platform/arithmetic.h"

namespace ozve::analysis {

using Estimate = void(const MBitmap& work, ZVEAutoFixParam& param);
using Adjustment = void(const MBitmap& work, const ZVEAutoFixParam& param);

Estimate GetAutoColorBalancePara, AutoColorBalancePara, AutoColorBalancePara_NV21;
Adjustment AutoColorBalanceProcess, ColorBalanceAdjust, ColorBalanceAdjust_NV21;

// Weakens an estimate that would cool the picture: warm light is usually wanted.
void softenCooling(ZVEAutoFixParam& param);

Estimate GetAutoSaturationPara, AutoSaturationPara, AutoSaturationPara_NV21;
Adjustment AutoSaturationProcess, SaturationAdjust, SaturationAdjust_NV21;

Estimate GetAutoBrightnessPara, AutoBriPara, AutoBriPara_NV21;
Adjustment AutoBrightnessProcess, BrightnessAdjust, BrightnessAdjust_NV21;

// These also read the brightness.
Estimate GetAutoContrastPara, AutoContrastPara, AutoContrastPara_NV21;
Adjustment AutoContrastProcess, ContrastAdjust, ContrastAdjust_NV21;

// RGB only: estimates the levels and applies them.
void GetAutolevelPara(const MBitmap& work, ZVEAutoFixResult& result);

// RGB only.
void GetShadowHighlightPara(const MBitmap& work, const ZVEAutoFixParam& param, ZVEAutoFixResult& result);

// For RGB, and for both YUV layouts.
Estimate GetAutoSharpPara, AutoSharpPara;

// The range in which a change in per cent is reported.
constexpr int limitPercent(int value) { return clampTo(value, -100, 100); }

}  // namespace ozve::analysis
