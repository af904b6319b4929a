/*
 * Times the picture analyses, each as a call that takes just a bitmap and leaves its findings in
 * locals. Small wrappers fill in the other arguments, and addCall registers them under a common
 * prefix. The picture is made when a benchmark runs, before its timing starts.
 */
#include <ozve/analysis.h>

#include "bench/pass.h"

namespace ozve::bench {
namespace {

void addCall(const std::string& name, ZVEResult (*call)(const MBitmap*), MPixelFormat format = MPF_BGR24) {
    add("analysis/" + name, [=](benchmark::State& state) {
        const presets::Picture picture = scene(format);
        // An untimed trial comes first, so that a refusal is reported and not measured as a very
        // fast call.
        if (call(&picture.bitmap()) != ZVE_OK) return state.SkipWithError("refused");
        measure(state, [&] { (void)call(&picture.bitmap()); });
    });
}

template <uint32_t kWhich>
ZVEResult histograms(const MBitmap* bitmap) {
    // Cleared in each call, so zeroing these 4096 bytes is part of the time.
    uint32_t bins[4][256]{};
    const ZVEHistogramSet set{{bins[0], bins[1], bins[2]}, bins[3]};
    return ZVE_GetCommonHistogram(bitmap, kWhich, &set);
}

ZVEResult autoFix(const MBitmap* bitmap) {
    ZVEAutoFixParam param{};
    param.levelOn = param.colorBalanceOn = param.saturationOn = param.brightnessOn = param.contrastOn = 1;
    param.sharpnessOn = param.shadowOn = param.highlightOn = 1;
    ZVEAutoFixResult result;
    return ZVE_GetAutoFixPara(bitmap, &param, &result);
}

[[maybe_unused]] const bool kRegistered = [] {
    addCall("ChannelHistograms", histograms<ZVE_HISTOGRAM_CHANNELS>);
    addCall("GreyHistogram", histograms<ZVE_HISTOGRAM_GREY>);
    addCall("WhiteBalance", [](const MBitmap* bitmap) {
        int32_t block[3];
        return ZVE_GetWhiteBalancePara(bitmap, block);
    });
    addCall("LightingCurve", [](const MBitmap* bitmap) {
        uint8_t curve[256];
        return ZVE_GetDLightPara(bitmap, 18, 50, curve);
    });
    addCall("AutoFix", autoFix);
    addCall("AutoFix/NV21", autoFix, MPF_NV21);
    return true;
}();

}  // namespace
}  // namespace ozve::bench
