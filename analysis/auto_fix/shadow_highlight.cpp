// Where the shadows end and the highlights begin.
#include "analysis/auto_fix/stages.h"
#include "analysis/counting.h"

namespace ozve::analysis {

void GetShadowHighlightPara(const MBitmap& work, const ZVEAutoFixParam& param, ZVEAutoFixResult& result) {
    const Histogram lumas = countLuma(work);
    const LevelRange range = GetHistClipLevels(lumas, 0.001, 0.001);
    result.lumaBlack = range.low;
    result.lumaWhite = range.high;

    // The mean divides the pixels: the darker the picture, the more of it counts as shadow. Its sum is rounded to
    // single precision, which decides the level where the mean is whole.
    const int mean = int(int64_t(float(sumOfLevels(lumas))) / pixelCount(work));
    const int shadowPixels = toInt(work.width * (1.0 - mean / 255.0) * work.height);
    const int highlightPixels = toInt(work.width * (mean / 255.0) * work.height);
    result.shadowLevel = param.shadowOn ? crossingFromBlack(lumas, shadowPixels) + 1 : 0;
    result.highlightLevel = param.highlightOn ? crossingFromWhite(lumas, highlightPixels) - 1 : 0;
    result.shadowOn = param.shadowOn;
    result.highlightOn = param.highlightOn;
}

}  // namespace ozve::analysis
