// The histograms that a host can ask for.
#include <ozve/analysis.h>

#include <cstring>

#include "analysis/counting.h"
#include "analysis/process_formula.h"
#include "effects/setup/tables/linear_light.h"
#include "platform/result.h"

using namespace ozve;
using namespace ozve::analysis;

namespace {

bool isDisplayColour(MPixelFormat format) { return is24Bit(format) || is565(format); }

bool hasChannels(const ZVEHistogramSet& set) { return set.channel[0] && set.channel[1] && set.channel[2]; }

// Hosts get the channels of a 24-bit bitmap blue first, and its grey weighted accordingly.
MBitmap inDisplayOrder(MBitmap bitmap) {
    // Only the format tag of the copied descriptor is swapped, not the pixels, so a 24-bit bitmap
    // is read with red and blue exchanged. A 565 bitmap keeps its tag and is counted red first.
    if (is24Bit(bitmap.format)) bitmap.format = bitmap.format == MPF_RGB24 ? MPF_BGR24 : MPF_RGB24;
    return bitmap;
}

// The results are 16.16 fixed-point percentages: 1 pixel of 4 gives 1 * 1638400, which is 25 <<
// 16. What a bin holds on entry is taken as a count and scaled with the rest. `pixels` must not be
// 0.
void addAsPercentages(uint32_t* bins, const Histogram& counts, int64_t pixels) {
    constexpr uint32_t kHundredPerCent = 100 << 16;
    const uint32_t scale = uint32_t(kHundredPerCent / pixels);
    for (int level = 0; level < 256; ++level) {
        const uint32_t count = bins[level] + counts[level];
        // Above 6553600 pixels the scale rounds down to 0, so the count is multiplied first, in 64
        // bits, and then divided.
        bins[level] = scale > 0 ? count * scale : uint32_t(int64_t{count} * kHundredPerCent / pixels);
    }
}

// A single plane has no chroma, so every pixel is counted at level 128 in the second and third
// groups of 256 bins.
void addPlane(uint32_t* record, const MBitmap& bitmap) {
    constexpr int kNeutral = 128;
    addCounts(record, countPlane(bitmap));
    record[256 + kNeutral] += uint32_t(pixelCount(bitmap));
    record[512 + kNeutral] += uint32_t(pixelCount(bitmap));
}

// The channel counts are moved to their linear levels without reading the bitmap again. Several
// levels may land in one bin, hence the addition. Luma mixes the three channels of a pixel, which
// separate histograms cannot give, so it takes another pass and goes to the bins from 768 on.
void addLinearLight(uint32_t* record, const MBitmap& bitmap, const ChannelHistograms& channels) {
    const Lut linear = toLinearTable();
    for (int channel = 0; channel < 3; ++channel) {
        for (int level = 0; level < 256; ++level)
            record[256 * channel + linear[level]] += channels[channel][level];
    }
    addCounts(record + 768, countLevels(bitmap, [&](Rgb pixel) { return lumaQ10(linear(pixel)); }));
}

}  // namespace

ZVEResult ZVE_GetHistogramRGB(const MBitmap* bitmap, const ZVEHistogramSet* set) {
    if (!bitmap || !set) return ZVE_ERR_INVALID;
    if (!isDisplayColour(bitmap->format)) return ZVE_ERR_UNSUPPORTED;
    if (!hasPixels(*bitmap) || !hasChannels(*set)) return ZVE_ERR_INVALID;

    const ChannelHistograms counts = countChannels(inDisplayOrder(*bitmap));
    for (int channel = 0; channel < 3; ++channel)
        addAsPercentages(set->channel[channel], counts[channel], pixelCount(*bitmap));
    return ZVE_OK;
}

ZVEResult ZVE_GetHistogramGray(const MBitmap* bitmap, const ZVEHistogramSet* set) {
    if (!bitmap || !set) return ZVE_ERR_INVALID;
    const bool isGrey = bitmap->format == MPF_GREY8;
    if (!isGrey && !isDisplayColour(bitmap->format)) return ZVE_ERR_UNSUPPORTED;
    // A grey bitmap needs the channel arrays too, because its result is copied into them.
    if (!hasPixels(*bitmap) || !set->grey || (isGrey && !hasChannels(*set))) return ZVE_ERR_INVALID;

    addAsPercentages(set->grey, isGrey ? countPlane(*bitmap) : countLuma(inDisplayOrder(*bitmap)), pixelCount(*bitmap));
    if (isGrey) {
        for (uint32_t* channel : set->channel)
            std::memmove(channel, set->grey, sizeof(Histogram));
    }
    return ZVE_OK;
}

// A mask with neither bit succeeds and writes nothing.
ZVEResult ZVE_GetCommonHistogram(const MBitmap* bitmap, uint32_t mask, const ZVEHistogramSet* set) {
    if (!bitmap || !set) return ZVE_ERR_INVALID;
    const bool isGrey = bitmap->format == MPF_GREY8;
    if (!isGrey && !isDisplayColour(bitmap->format)) return ZVE_ERR_UNSUPPORTED;

    const bool wantsChannels = mask & ZVE_HISTOGRAM_CHANNELS;
    if (!(mask & ZVE_HISTOGRAM_GREY)) return wantsChannels ? ZVE_GetHistogramRGB(bitmap, set) : ZVE_OK;
    if (!set->grey) return ZVE_ERR_INVALID;  // before the channels are written
    // For a grey bitmap this is skipped, since ZVE_GetHistogramGray fills the channels itself.
    if (wantsChannels && !isGrey) ZVE_TRY(ZVE_GetHistogramRGB(bitmap, set));
    return ZVE_GetHistogramGray(bitmap, set);
}

// Unlike the calls above, this one adds raw counts to the host's array, so counts of several
// bitmaps can accumulate. An empty bitmap succeeds and leaves the array as it was.
ZVEResult ZVE_GetHistogram(const MBitmap* bitmap, uint32_t effectId, uint32_t histogram[ZVE_EFFECT_HISTOGRAM_ENTRIES]) {
    if (!hasFormula(effectId) || !bitmap || !histogram) return ZVE_ERR_INVALID;
    const bool isPlane = isOnePlane(bitmap->format) && effectId != kExposureEffect;
    if (!isPlane && !isAnyRgb(bitmap->format)) return ZVE_ERR_UNSUPPORTED;
    if (!isReadable(*bitmap)) return ZVE_ERR_INVALID;
    if (pixelCount(*bitmap) == 0) return ZVE_OK;

    if (isPlane) {
        addPlane(histogram, *bitmap);
        return ZVE_OK;
    }
    // For kCommonLevelsEffect all three channels share the first 256 bins, which then gain three
    // counts per pixel. Otherwise each channel has its own 256.
    const ChannelHistograms channels = countChannels(*bitmap);
    for (int channel = 0; channel < 3; ++channel)
        addCounts(effectId == kCommonLevelsEffect ? histogram : histogram + 256 * channel, channels[channel]);
    if (effectId == kExposureEffect) addLinearLight(histogram, *bitmap, channels);
    return ZVE_OK;
}
