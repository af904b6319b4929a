// The colour of the light in a picture, on the assumption that what is nearly grey should be grey.
#include "analysis/white_balance.h"

#include <ozve/analysis.h>

#include <algorithm>

#include "analysis/pixels.h"
#include "effects/setup/tables/linear_light.h"
#include "image/colorimetry.h"
#include "image/rect.h"
#include "platform/result.h"

namespace ozve::analysis {
namespace {

constexpr int kUnityGain = 1024;
constexpr int kBlockSide = 16;

// A sum of pixels in linear light.
struct Light {
    int64_t r = 0, g = 0, b = 0;

    void operator+=(const Light& other) {
        r += other.r;
        g += other.g;
        b += other.b;
    }

    bool isGreen() const { return g > b && g > r; }
    bool isMagenta() const { return g < b && g < r; }
    bool isBlue() const { return !isMagenta() && g > 0 && r < b; }
    // Red and blue are each held within a factor of 2 of green, not of each other: {51, 100, 199}
    // passes. A block without light does not, as the comparisons are strict.
    bool isNearGrey() const { return b < 2 * g && g < 2 * b && r < 2 * g && g < 2 * r; }
};

// Pixels near black or white say nothing about the light, and are left out.
Light lightOf(const MBitmap& bitmap, const MRect& rect, const Lut& linear) {
    int64_t r = 0, g = 0, b = 0;
    forEachPixel(bitmap, rect, [&](Rgb pixel) {
        const int luma = luma150(pixel);
        // The test uses the stored levels, not the linear ones, and the caller is not told how
        // many pixels were dropped.
        if (luma < 10 || luma > 245) return;
        r += linear[pixel.r];
        g += linear[pixel.g];
        b += linear[pixel.b];
    });
    return {r, g, b};
}

// The gains that raise each channel of sum / divisor to the strongest.
WhiteBalanceGains neutralisingGains(const Light& sum, double divisor) {
    // A channel with no light counts as 1, which avoids dividing by zero here and in gain. With no
    // light at all, the three gains are 1024, even for a divisor of 0, as when a survey found no
    // near-grey block.
    const auto average = [&](int64_t channel) { return channel == 0 ? 1.0 : double(channel) / divisor; };
    const double strongest = std::max({average(sum.r), average(sum.g), average(sum.b)});
    // Averages of 200, 100 and 50 give 1024, 2048 and 4096. No gain falls below 1024.
    const auto gain = [&](int64_t channel) { return toInt(0.5 + strongest / average(channel) * kUnityGain); };
    return {gain(sum.r), gain(sum.g), gain(sum.b)};
}

// Sorts blocks by hue as they come in and decides at the end which sum to use. Every block has to
// be added before gains is read, since the shares are of the blocks so far.
class BlockSurvey {
public:
    void add(const Light& block) {
        ++blocks_;
        all_ += block;
        // Green and blue count together and once a block, and isBlue excludes magenta, so a block
        // raises at most one of the two hue counts.
        greenOrBlueBlocks_ += block.isGreen() || block.isBlue();
        magentaBlocks_ += block.isMagenta();
        if (block.isNearGrey()) {
            ++greyBlocks_;
            grey_ += block;
        }
    }

    // A hue that nine blocks in ten share is taken for the light's own. Otherwise only the near-grey blocks tell.
    WhiteBalanceGains gains() const {
        constexpr double kBlockPixels = kBlockSide * kBlockSide;
        if (dominates(greenOrBlueBlocks_) || dominates(magentaBlocks_)) {
            return neutralisingGains(all_, kBlockPixels * blocks_);
        }
        return neutralisingGains(grey_, kBlockPixels * greyBlocks_);
    }

private:
    // The test for 0 comes first because an empty survey has no blocks to divide by. 19 blocks of
    // 20 give 0.95 and pass.
    bool dominates(int count) const { return count > 0 && double(float(count) / float(blocks_)) >= 0.9; }

    Light all_, grey_;
    int blocks_ = 0, greyBlocks_ = 0, greenOrBlueBlocks_ = 0, magentaBlocks_ = 0;
};

Uv lightNeutralisedBy(const WhiteBalanceGains& gains) {
    // The light is the inverse of the gains: 2048 for a channel means the light had half as much
    // of it. A gain of 0 would divide by zero.
    const auto undo = [](int gain) { return 1 / (gain / double{kUnityGain}); };
    const Vector3 xyz = multiply(kSrgbToXyz, Vector3{undo(gains[0]), undo(gains[1]), undo(gains[2])});
    const double sum = xyz[0] + xyz[1] + xyz[2];
    const double x = xyz[0] / sum;
    const double y = xyz[1] / sum;
    // These are u and v of the CIE 1960 diagram, in which isotherms cross the Planckian locus at
    // right angles.
    return {2 * x / (1.5 - x + 6 * y), 3 * y / (1.5 - x + 6 * y)};
}

// Positive on the side of lower temperatures.
double distanceFrom(const Isotherm& line, Uv point) {
    const Uv along = line.direction();
    return (point.v - line.onLocus.v) * along.u - (point.u - line.onLocus.u) * along.v;
}

// The gains that make the light of a readable RGB bitmap neutral.
WhiteBalanceGains GetAutoWBGain(const MBitmap& bitmap) {
    // The last row of each block is not sampled, nor is the last whole band of blocks.
    const Lut linear = toLinearTable();
    BlockSurvey survey;
    // A height of 100 has 6 whole bands, of which 5 are used. Under 32 rows or 16 columns there
    // are no blocks, and the gains are all 1024.
    for (int band = 0; band < bitmap.height / kBlockSide - 1; ++band) {
        for (int column = 0; column < bitmap.width / kBlockSide; ++column) {
            const int left = column * kBlockSide;
            const int top = band * kBlockSide;
            survey.add(lightOf(bitmap, {left, top, left + kBlockSide, top + kBlockSide - 1}, linear));
        }
    }
    return survey.gains();
}

}  // namespace

// Robertson's method: find the two isotherms that the light lies between, and interpolate.
LightColour WBGainToTemperatureTint(const WhiteBalanceGains& gains) {
    const Uv light = lightNeutralisedBy(gains);
    size_t index = 1;
    // The table runs from hot to cool. The index stays between 1 and the last, so there is an
    // entry before it; light beyond the last isotherm stops at that one.
    while (index + 1 < kIsotherms.size() && distanceFrom(kIsotherms[index], light) > 0)
        ++index;
    const Isotherm& hotter = kIsotherms[index - 1];
    const Isotherm& cooler = kIsotherms[index];

    const double overshoot = std::max(-distanceFrom(cooler, light), 0.0);
    // The weight is the hotter line's share: 3 from the hotter and 1 from the cooler give 0.25. It
    // is 0 beyond the cool end, and a search that stops at once takes isotherm 1 as it stands.
    const double weight = index == 1 ? 0 : overshoot / (distanceFrom(hotter, light) + overshoot);
    // The interpolation is in mireds, a million over kelvin: 200 and 100 at a weight of 0.25 give
    // 175, or 5714 K, which becomes 5700 below.
    const double kelvin = 1e6 / ((1 - weight) * cooler.mired + weight * hotter.mired);
    const Uv onLocus = mix(hotter.onLocus, cooler.onLocus, weight);
    const Uv along = normalised(mix(hotter.direction(), cooler.direction(), weight));
    const double tint = kTintScale * ((light.u - onLocus.u) * along.u + (light.v - onLocus.v) * along.v);

    return {clampTo(50 * toInt(kelvin / 50 + 0.5), 2000, 12000),
            clampTo(toInt(tint > 0 ? tint + 0.5 : tint - 0.5), -150, 150)};
}

}  // namespace ozve::analysis

using namespace ozve;
using namespace ozve::analysis;

namespace {

void reportLight(const WhiteBalanceGains& gains, int32_t* temperature, int32_t* tint) {
    const LightColour light = WBGainToTemperatureTint(gains);
    *temperature = light.temperature;
    *tint = light.tint;
}

}  // namespace

ZVEResult ZVE_GetAutoColorFormula(const MBitmap* bitmap, uint32_t /*reserved*/, int32_t gains[3]) {
    if (!bitmap || !gains) return ZVE_ERR_INVALID;
    if (!isAnyRgb(bitmap->format)) return ZVE_ERR_UNSUPPORTED;
    if (!isReadable(*bitmap)) return ZVE_ERR_INVALID;
    std::ranges::copy(GetAutoWBGain(*bitmap), gains);
    return ZVE_OK;
}

ZVEResult ZVE_GetAutoWBPara(const MBitmap* bitmap, int32_t* temperature, int32_t* tint) {
    if (!temperature || !tint) return ZVE_ERR_INVALID;
    WhiteBalanceGains gains;
    ZVE_TRY(ZVE_GetAutoColorFormula(bitmap, 0, gains.data()));
    reportLight(gains, temperature, tint);
    return ZVE_OK;
}

ZVEResult ZVE_GetWhiteBalancePara(const MBitmap* bitmap, int32_t block[3]) {
    constexpr int kCustomMode = 1;
    if (!bitmap || !block) return ZVE_ERR_INVALID;
    if (!isCommonRgb(bitmap->format)) return ZVE_ERR_UNSUPPORTED;
    ZVE_TRY(ZVE_GetAutoWBPara(bitmap, &block[1], &block[2]));
    block[0] = kCustomMode;
    return ZVE_OK;
}

ZVEResult ZVE_GetSelectionWBPara(const MBitmap* bitmap, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                 int32_t* temperature, int32_t* tint) {
    if (!bitmap || !temperature || !tint) return ZVE_ERR_INVALID;
    // Clipping keeps the reads within the bitmap, as forEachPixel does not check. A selection
    // wholly outside is refused.
    const MRect selection = intersection({left, top, right, bottom}, boundsOf(*bitmap));
    if (isEmpty(selection)) return ZVE_ERR_INVALID;
    if (!isTrueColour(bitmap->format)) return ZVE_ERR_UNSUPPORTED;
    if (!isReadable(*bitmap)) return ZVE_ERR_INVALID;

    // The whole selection is one sum, with no survey of blocks: what the caller selected is taken
    // for what should be grey.
    const Light sum = lightOf(*bitmap, selection, toLinearTable());
    reportLight(neutralisingGains(sum, widthOf(selection)), temperature, tint);
    return ZVE_OK;
}
