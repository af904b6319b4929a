// The automatic fix: each stage estimates on the working copy as the stages before it have left it.
#include <ozve/analysis.h>

#include "analysis/auto_fix/stages.h"
#include "analysis/auto_fix/working_copy.h"
#include "analysis/pixels.h"

using namespace ozve;
using namespace ozve::analysis;

namespace {

// Both structs must stay plain runs of 32-bit fields without padding; adding a field stops the
// build here until the count is changed too.
static_assert(sizeof(ZVEAutoFixParam) == 16 * sizeof(int32_t));
static_assert(sizeof(ZVEAutoFixResult) == 28 * sizeof(int32_t));

// The two halves are separate because run may skip the estimate but still applies the values.
struct Stage {
    Estimate* estimate;
    Adjustment* apply;
};

// Sharpness has no adjustment: it is only measured and reported.
struct Chain {
    Stage colourBalance, saturation, brightness, contrast;
    Estimate* estimateSharpness;
};

constexpr Chain kRgbChain = {
    .colourBalance = {GetAutoColorBalancePara, AutoColorBalanceProcess},
    .saturation = {GetAutoSaturationPara, AutoSaturationProcess},
    .brightness = {GetAutoBrightnessPara, AutoBrightnessProcess},
    .contrast = {GetAutoContrastPara, AutoContrastProcess},
    .estimateSharpness = GetAutoSharpPara,
};

constexpr Chain kI420Chain = {
    .colourBalance = {AutoColorBalancePara, ColorBalanceAdjust},
    .saturation = {AutoSaturationPara, SaturationAdjust},
    .brightness = {AutoBriPara, BrightnessAdjust},
    .contrast = {AutoContrastPara, ContrastAdjust},
    .estimateSharpness = AutoSharpPara,
};

// The sharpness estimate is shared with I420, since it reads nothing but the luma plane.
constexpr Chain kNv21Chain = {
    .colourBalance = {AutoColorBalancePara_NV21, ColorBalanceAdjust_NV21},
    .saturation = {AutoSaturationPara_NV21, SaturationAdjust_NV21},
    .brightness = {AutoBriPara_NV21, BrightnessAdjust_NV21},
    .contrast = {AutoContrastPara_NV21, ContrastAdjust_NV21},
    .estimateSharpness = AutoSharpPara,
};

// Null means that the format is not supported.
const Chain* chainFor(MPixelFormat format) {
    if (isCommonRgb(format)) return &kRgbChain;
    if (format == MPF_I420) return &kI420Chain;
    return format == MPF_NV21 ? &kNv21Chain : nullptr;
}

// Stops an estimated stretch short of its levels, to keep some detail at both ends.
void softenContrast(ZVEAutoFixParam& param) {
    // A high end of 200 becomes 210 and a low end of 30 becomes 20. The full range of 0 to 255
    // passes through unchanged, so a picture that needs no stretch still gets none.
    if (param.contrastHigh < 220) param.contrastHigh += 10;
    param.contrastLow = toInt(param.contrastLow / 1.5);
}

// A switch that is off skips only the estimate; the values the caller put in param are then
// applied as given. The order matters, as each adjustment changes what later estimates see.
void run(const Chain& chain, const MBitmap& work, ZVEAutoFixParam& param, ZVEAutoFixResult& result) {
    if (param.colorBalanceOn) {
        chain.colourBalance.estimate(work, param);
        // Inside the condition, so that only an estimate is weakened, not the caller's own values.
        softenCooling(param);
    }
    chain.colourBalance.apply(work, param);

    if (param.saturationOn) chain.saturation.estimate(work, param);
    chain.saturation.apply(work, param);

    if (param.brightnessOn) chain.brightness.estimate(work, param);
    chain.brightness.apply(work, param);

    // Must follow the brightness stage, because the contrast estimate also reads param.brightness.
    if (param.contrastOn) {
        chain.contrast.estimate(work, param);
        softenContrast(param);
    }
    chain.contrast.apply(work, param);

    if (isCommonRgb(work.format)) {
        if (param.levelOn) GetAutolevelPara(work, result);
        // Runs after the levels have been applied to the copy, so it counts the stretched lumas.
        // One switch is enough to run it; the level of the other is set to 0.
        if (param.shadowOn || param.highlightOn) GetShadowHighlightPara(work, param, result);
    }
    if (param.sharpnessOn) chain.estimateSharpness(work, param);
}

// Limits only what is reported: param keeps the values that were applied.
void report(const ZVEAutoFixParam& param, ZVEAutoFixResult& result) {
    result.colorBalanceB = limitPercent(param.colorBalanceB);
    result.colorBalanceG = limitPercent(param.colorBalanceG);
    result.colorBalanceR = limitPercent(param.colorBalanceR);
    result.saturation = limitPercent(param.saturation);
    result.brightness = limitPercent(param.brightness);
    result.contrastHigh = clampTo(param.contrastHigh, 0, 511);
    result.contrastLow = clampTo(param.contrastLow, -256, 255);
    result.sharpness = clampTo(param.sharpness, 0, 100);

    result.colorBalanceOn = param.colorBalanceOn;
    result.saturationOn = param.saturationOn;
    result.brightnessOn = param.brightnessOn;
    result.contrastOn = param.contrastOn;
    result.sharpnessOn = param.sharpnessOn;
    result.levelOn = param.levelOn;
}

}  // namespace

// The caller's pixels are not changed, but param is both input and output: estimates replace its
// values. If a check or the copy fails, param and result are left as they were.
ZVEResult ZVE_GetAutoFixPara(const MBitmap* bitmap, ZVEAutoFixParam* param, ZVEAutoFixResult* result) {
    if (!bitmap || !param || !result) return ZVE_ERR_INVALID;
    const Chain* chain = chainFor(bitmap->format);
    if (!chain) return ZVE_ERR_UNSUPPORTED;
    if (!hasPixels(*bitmap)) return ZVE_ERR_INVALID;

    WorkingCopy work;
    ZVE_TRY(work.copyFrom(*bitmap));
    run(*chain, work.bitmap(), *param, *result);
    report(*param, *result);
    return ZVE_OK;
}
