// Saturation: a picture with more tone than colour has its most saturated pixels stretched toward full saturation.
#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/auto_fix/stages.h"
#include "analysis/auto_fix/yuv_view.h"
#include "analysis/counting.h"

namespace ozve::analysis {
namespace {

// 65536 over the distance to the nearer end of 0 to 511. At max + min, that is the divisor of HSL saturation.
constexpr auto kReciprocal = [] {
    std::array<int, 512> table{};
    for (int i = 0; i < 512; ++i) {
        const int distance = std::min(i, 511 - i);
        table[i] = distance == 0 ? 1 : 65536 / distance;
    }
    return table;
}();

struct Extremes {
    explicit Extremes(Rgb pixel)
        : least(std::min({pixel.r, pixel.g, pixel.b})), most(std::max({pixel.r, pixel.g, pixel.b})) {}

    // HSL saturation, 0 to 255.
    int saturation() const { return (kReciprocal[most + least] * 255 * (most - least)) >> 16; }

    int least, most;
};

// Scales HSL saturation, keeping hue and lightness.
class Saturator {
public:
    explicit Saturator(int percent) {
        const int64_t gain = toInt((percent / 100.0 + 1.0) * 1024.0);
        scaled_ = tabulate([&](int saturation) { return (gain * saturation) >> 10; });
    }

    Rgb operator()(Rgb pixel) const {
        const Extremes old(pixel);
        const int middle = pixel.r + pixel.g + pixel.b - old.most - old.least;
        const int hueFraction = (kReciprocal[old.most - old.least] * (middle - old.least)) >> 6;  // 1024 is 1
        const int lightness = (old.most + old.least) >> 1;
        const int room = lightness <= 128 ? 2 * lightness : 511 - 2 * lightness;
        const int chroma = room * scaled_[old.saturation()];  // 256 is one level

        const int most = ((lightness << 9) + chroma) >> 9;
        const int least = ((lightness << 9) - chroma) >> 9;
        const int between = least + ((hueFraction * chroma) >> 18);

        // Of two equal maxima, the first is the maximum and the other lies between.
        const auto lesser = [&](int channel) { return channel == old.least ? least : between; };
        if (pixel.r == old.most) return {most, lesser(pixel.g), lesser(pixel.b)};
        if (pixel.g == old.most) return {lesser(pixel.r), most, lesser(pixel.b)};
        return {lesser(pixel.r), lesser(pixel.g), most};
    }

private:
    Lut scaled_;
};

void adjustYuv(const YuvView& work, int percent) {
    if (percent == 0) return;
    const Saturator saturate(percent);
    work.adjustPixels([&](Yuv pixel) { return toYuv127(saturate(toRgb127(pixel))); });
}

// How far a pixel is from grey, squared: at most 2 * 255^2.
int squaredColourfulness(Rgb pixel) {
    const auto square = [](int value) { return value * value; };
    return square(pixel.g - pixel.r) + square(pixel.b - pixel.g) + square(pixel.r - pixel.b);
}

// Half the square root, taken in steps of 32 up to this and of 64 beyond.
constexpr int kFineRootLimit = 60032;

constexpr auto kHalfRoots = [] {
    std::array<uint8_t, 2 * 255 * 255 / 32 + 1> table{};
    int half = 0;
    for (int i = 0; i < int(table.size()); ++i) {
        const int square = 32 * i <= kFineRootLimit ? 32 * i : 64 * (i / 2);
        while (4 * (half + 1) * (half + 1) <= square)
            ++half;
        table[i] = uint8_t(half);
    }
    return table;
}();

// The percentage of pixels that may reach full saturation, from the ratio of tone to colour, which is at least 3.
double clipPercentForTone(double ratio) {
    const auto fromNearer = [&](double low, double high) {
        return std::min(std::abs(ratio - high), std::abs(ratio - low));
    };
    if (ratio >= 12) return fromNearer(12, 18) / 12 * 10;
    if (ratio >= 8) return fromNearer(8, 12) * 0.125 * 10;
    return fromNearer(3, 8) / 3 * 10;
}

// No more than a part of the pixels that are vivid already.
double limitedByVivid(double clipPercent, double vividPercent) {
    if (vividPercent < 0.1) return 0.03;
    const double part = clipPercent / vividPercent;
    if (vividPercent < 2.0) return part > 0.2 ? vividPercent * 0.1 : clipPercent;
    if (vividPercent < 8.0) return part > 0.3 ? vividPercent * 0.1 : clipPercent;
    return part > 0.6 ? vividPercent * 0.3 : clipPercent;
}

// The lowest saturation that may be stretched to 255.
int lowestCeiling(double vividPercent) {
    if (vividPercent < 1.0) return 210;
    if (vividPercent < 4.0) return 220;
    if (vividPercent < 7.0) return 235;
    return vividPercent < 10.0 ? 245 : 255;
}

int boostFor(const Histogram& saturations, double toneToColour) {
    constexpr int kVivid = 96;
    constexpr int kBoostWithoutVividPixels = 50;
    if (toneToColour < 3) return 0;
    const double vividPercent = double(countOf(saturations, kVivid)) / double(countOf(saturations)) * 100.0;
    if (vividPercent < 0.02) return kBoostWithoutVividPixels;

    const double clipPercent = limitedByVivid(clipPercentForTone(toneToColour), vividPercent);
    const int ceiling = GetHistClipLevels(saturations, clipPercent / 100.0, 0).high;
    return toInt((255.0 / std::max(ceiling, lowestCeiling(vividPercent)) - 1.0) * 100.0);
}

int estimateYuv(const YuvView& work) {
    Histogram lumas{}, saturations{};
    double colour = 0;
    work.forEachPixel([&](Yuv pixel) {
        const Rgb rgb = toRgb127(pixel);
        ++lumas[pixel.y];
        ++saturations[Extremes(rgb).saturation()];
        colour += std::sqrt(double(squaredColourfulness(rgb)));
    });
    return colour == 0 ? 0 : boostFor(saturations, std::sqrt(double(squaredDeviation(lumas)) / colour));
}

}  // namespace

void GetAutoSaturationPara(const MBitmap& work, ZVEAutoFixParam& param) {
    Histogram lumas{}, saturations{};
    int64_t colour = 0;
    forEachPixel(work, [&](Rgb pixel) {
        ++lumas[lumaQ15(pixel)];
        ++saturations[Extremes(pixel).saturation()];
        colour += kHalfRoots[squaredColourfulness(pixel) >> 5];
    });
    const bool isMonochrome = colour < pixelCount(work);
    param.saturation = isMonochrome ? 0 : boostFor(saturations, std::sqrt(double(squaredDeviation(lumas) / colour)));
}

void AutoSaturationPara(const MBitmap& work, ZVEAutoFixParam& param) {
    param.saturation = estimateYuv(YuvView::ofI420(work));
}

void AutoSaturationPara_NV21(const MBitmap& work, ZVEAutoFixParam& param) {
    param.saturation = estimateYuv(YuvView::ofNv21(work));
}

void AutoSaturationProcess(const MBitmap& work, const ZVEAutoFixParam& param) {
    if (param.saturation != 0) adjustPixels(work, Saturator(param.saturation));
}

void SaturationAdjust(const MBitmap& work, const ZVEAutoFixParam& param) {
    adjustYuv(YuvView::ofI420(work), param.saturation);
}

void SaturationAdjust_NV21(const MBitmap& work, const ZVEAutoFixParam& param) {
    adjustYuv(YuvView::ofNv21(work), param.saturation);
}

}  // namespace ozve::analysis
