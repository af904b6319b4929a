// Brightness: a gamma that moves the mean luma toward the middle.
#include <algorithm>
#include <cmath>

#include "analysis/auto_fix/stages.h"
#include "analysis/auto_fix/yuv_view.h"
#include "analysis/counting.h"

namespace ozve::analysis {
namespace {

int brightnessFor(const Histogram& lumas) {
    const double mean = double(sumOfLevels(lumas)) / double(countOf(lumas));
    if (mean < 120) return toInt((2.5 + mean * -0.023) * 100.0 / 3.0);
    return toInt(std::min((255.0 - mean) * 0.025 - 2.5, 0.0) * 100.0 / 3.0);  // 0 up to a mean of 155
}

// At -100 the gamma would be infinite, so -99 is the darkest.
Lut Create_BrightnessTable(int brightness) {
    const double gamma = 1.0 / float((std::max(brightness, -99) + 100.0) / 100.0);
    const double scale = std::pow(255.0, gamma) / 255.0;
    return tabulate([&](int level) { return toInt(std::pow(level, gamma) / scale); });
}

// A change of luma either way leaves colours looking pale, so the chroma is raised with it.
void adjustYuv(const YuvView& work, int brightness) {
    if (brightness == 0) return;
    const int chromaGain = toInt(float(1.0 + std::abs(double(brightness)) / 200.0) * 1024.0f);
    work.map(Create_BrightnessTable(brightness), chromaGainTable(chromaGain));
}

}  // namespace

void GetAutoBrightnessPara(const MBitmap& work, ZVEAutoFixParam& param) {
    param.brightness = brightnessFor(countLuma(work));
}

void AutoBriPara(const MBitmap& work, ZVEAutoFixParam& param) { param.brightness = brightnessFor(countPlane(work)); }

void AutoBriPara_NV21(const MBitmap& work, ZVEAutoFixParam& param) { AutoBriPara(work, param); }

void AutoBrightnessProcess(const MBitmap& work, const ZVEAutoFixParam& param) {
    if (param.brightness == 0) return;
    const Lut table = Create_BrightnessTable(param.brightness);
    mapChannels(work, table, table, table);
}

void BrightnessAdjust(const MBitmap& work, const ZVEAutoFixParam& param) {
    adjustYuv(YuvView::ofI420(work), param.brightness);
}

void BrightnessAdjust_NV21(const MBitmap& work, const ZVEAutoFixParam& param) {
    adjustYuv(YuvView::ofNv21(work), param.brightness);
}

}  // namespace ozve::analysis

using namespace ozve::analysis;

ZVEResult ZVE_GetAutoBrightnessPara(const MBitmap* bitmap, int32_t* brightness) {
    if (!bitmap || !brightness) return ZVE_ERR_INVALID;
    if (bitmap->format != MPF_BGR24 && bitmap->format != MPF_RGB565) return ZVE_ERR_UNSUPPORTED;
    if (!hasPixels(*bitmap)) return ZVE_ERR_INVALID;
    *brightness = brightnessFor(countLuma(*bitmap));
    return ZVE_OK;
}
