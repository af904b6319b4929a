// Contrast and levels: a range of levels stretched over 0 to 255, for luma or for each channel.
#include <algorithm>
#include <cmath>

#include "analysis/auto_fix/stages.h"
#include "analysis/auto_fix/yuv_view.h"
#include "analysis/counting.h"

namespace ozve::analysis {
namespace {

constexpr LevelRange kFullRange = {0, 255};

// The line that takes one level to 0 and another to 255. 1024 is 1.
struct Stretch {
    explicit Stretch(LevelRange range)
        : gain(toInt(255.0 / (double(range.high) - range.low) * 1024.0)),
          offset(toInt(range.low * 255.0 / (double(range.low) - range.high) * 1024.0)) {}

    Lut table() const {
        return tabulate([&](int level) { return (int64_t{gain} * level + offset) >> 10; });
    }

    int gain, offset;
};

// The least that a picture of some mean luma keeps of its range.
LevelRange narrowestRange(int mean) {
    if (mean > 240) return {180, 250};
    if (mean > 190) return {120, 230};
    if (mean > 140) return {60, 200};
    return mean > 90 ? LevelRange{40, 160} : LevelRange{30, 140};
}

LevelRange contrastRange(const Histogram& lumas, int brightness) {
    // A nearly flat picture would only show its noise. Otherwise, the more contrast it has, the less is clipped.
    const double deviation = std::sqrt(double(squaredDeviation(lumas)) / double(countOf(lumas)));
    const double clipPercent = 0.35 - 0.0035 * deviation;
    if (deviation < 20 || clipPercent < 0) return kFullRange;

    const LevelRange clipped = GetHistClipLevels(lumas, clipPercent / 100, clipPercent / 100);
    const LevelRange narrowest = narrowestRange(meanLevel(lumas));
    const LevelRange range = {std::min(clipped.low, narrowest.low), std::max(clipped.high, narrowest.high)};

    // Brightening has washed the picture out, so it is stretched further.
    if (brightness <= 0) return range;
    return {range.low + 15 * brightness / 100 + 7, range.high - 10 * brightness / 100};
}

void estimateContrast(const Histogram& lumas, ZVEAutoFixParam& param) {
    const LevelRange range = contrastRange(lumas, limitPercent(param.brightness));
    param.contrastLow = range.low;
    param.contrastHigh = range.high;
}

bool changesNothing(const ZVEAutoFixParam& param) {
    return param.contrastHigh == param.contrastLow || (param.contrastHigh == 255 && param.contrastLow == 0);
}

// On YUV only the gain is applied: black stays where it is.
void adjustYuv(const YuvView& work, const ZVEAutoFixParam& param) {
    if (changesNothing(param)) return;
    const int gain = Stretch({param.contrastLow, param.contrastHigh}).gain;
    work.map(tabulate([&](int level) { return (gain * (level + 1) + 512) >> 10; }), chromaGainTable(gain));
}

// The clip levels of a flat channel cross, one level either side of its own, and the line through them falls: the
// channel becomes 127. Levels that meet would make the line vertical; that channel is left as it is.
Stretch channelStretch(const Histogram& channel) {
    const LevelRange range = GetHistClipLevels(channel, 0.006, 0.006);
    return Stretch(range.low != range.high ? range : kFullRange);
}

}  // namespace

void GetAutoContrastPara(const MBitmap& work, ZVEAutoFixParam& param) { estimateContrast(countLuma(work), param); }

void AutoContrastPara(const MBitmap& work, ZVEAutoFixParam& param) { estimateContrast(countPlane(work), param); }

void AutoContrastPara_NV21(const MBitmap& work, ZVEAutoFixParam& param) { AutoContrastPara(work, param); }

void AutoContrastProcess(const MBitmap& work, const ZVEAutoFixParam& param) {
    if (changesNothing(param)) return;
    const Lut table = Stretch({param.contrastLow, param.contrastHigh}).table();
    mapChannels(work, table, table, table);
}

void ContrastAdjust(const MBitmap& work, const ZVEAutoFixParam& param) { adjustYuv(YuvView::ofI420(work), param); }

void ContrastAdjust_NV21(const MBitmap& work, const ZVEAutoFixParam& param) { adjustYuv(YuvView::ofNv21(work), param); }

void GetAutolevelPara(const MBitmap& work, ZVEAutoFixResult& result) {
    const ChannelHistograms channels = countChannels(work);
    const Stretch red = channelStretch(channels[0]);
    const Stretch green = channelStretch(channels[1]);
    const Stretch blue = channelStretch(channels[2]);
    result.levelGainR = red.gain;
    result.levelOffsetR = red.offset;
    result.levelGainG = green.gain;
    result.levelOffsetG = green.offset;
    result.levelGainB = blue.gain;
    result.levelOffsetB = blue.offset;
    mapChannels(work, red.table(), green.table(), blue.table());
}

}  // namespace ozve::analysis
