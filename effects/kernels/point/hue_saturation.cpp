#include "effects/kernels/point/hue_saturation.h"

#include "effects/kernels/point/basic_effect.h"
#include "effects/kernels/point/run_levels.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/colour_space.h"

namespace ozve::point {
namespace {

static_assert(sizeof(HueSaturationParams) == 8);

constexpr int kSector = HueSaturation::kSector;

// Of channels that tie for the largest, red counts before green and green before blue.
int hueOf(Rgb p, int reciprocal) {
    const int high = largest(p);
    const int base = p.r == high ? 0 : p.g == high ? 2 * kSector : -2 * kSector;
    const int rise = p.r == high ? p.g - p.b : p.g == high ? p.b - p.r : p.r - p.g;
    return base + reciprocal * rise;
}

// The colour of a hue from 0 to a full turn, between two levels.
Rgb colourAtHue(int hue, int low, int high) {
    constexpr int kPerSector = 1092;  // 2^25 / kSector
    const int sector = hue * kPerSector >> 25;
    const int along = hue * kPerSector >> 9 & 0xFFFF;
    const int mid = high - ((high - low) * (sector & 1 ? along : 65536 - along) >> 16);

    // A channel is highest in the two sectors beside its own hue, and lowest in the two opposite.
    const auto channel = [=](int ownSector) {
        const int away = std::abs(2 * sector + 1 - 2 * ownSector);
        const int distance = std::min(away, 12 - away);
        return distance == 1 ? high : distance == 3 ? mid : low;
    };
    return {channel(0), channel(2), channel(4)};
}

void turnHue(PixelRun& run, int degrees) {
    const LevelsOfRun reciprocals =
        LevelsOfRun(run, [](Rgb p) { return largest(p) - smallest(p); }).through(HueSaturation::kReciprocals);
    run.apply([&](Rgb p, int x) {
        const int hue = hueOf(p, reciprocals[x]) + degrees * HueSaturation::kDegree;
        return colourAtHue(hue < 0 ? hue + 6 * kSector : hue, smallest(p), largest(p));
    });
}

}  // namespace

ZVEResult HueSaturation::prepare(const EffectCtx& ctx) {
    constexpr HueSaturationParams kFixed{0, 50};
    const auto params = ctx.effectId() == ZVE_EFFECT_HueSaturation_Fixed ? kFixed : ctx.params<HueSaturationParams>();
    hue = clampTo(params.hue, -180, 180);
    pull = pullForSaturation(clampTo(params.saturation, -100, 100));
    return ZVE_OK;
}

ZVEResult HueSaturation::generic(const Band& band) const {
    return forEachPixel(band, [&](PixelRun& run) {
        if (hue != 0) turnHue(run, hue);
        if (pull != 0) run.apply([factor = pull](Rgb p) { return pullToBrightest(p, factor); });
    });
}

ZVEResult LumaHueSaturation::generic(const Band& band) const {
    return forEachPixel(band, [](Rgb pixel) {
        const Rgb drained = pullToBrightest(grey(255) - pixel, kFirstPull);
        const int luma = lumaQ15(drained);
        const auto washed = [=](int level) { return multiply255(level, luma) + 255 - luma; };
        return pullToBrightest({washed(drained.r), washed(drained.g), 255}, kSecondPull);
    });
}

ZVEResult HueSaturationClamp::generic(const Band& band) const {
    return forEachPixel(band, [](Rgb pixel) {
        const Rgb faded = pullToBrightest(pixel, kPull);
        return clampBytes(Rgb{faded.r, faded.g, pixel.b} - kLoss);
    });
}

constexpr Effect kHueSaturation =
    basicRow<HueSaturation>(ZVE_EFFECT_HueSaturation, kAnyRgb, kTrueColour, kTakes<HueSaturationParams>);
constexpr Effect kHueSaturationFixed = basicRow<HueSaturation>(ZVE_EFFECT_HueSaturation_Fixed, kAnyRgb);
constexpr Effect kLumaHueSaturation = basicRow<LumaHueSaturation>(ZVE_EFFECT_LumaHueSaturation, kAnyRgb);
constexpr Effect kHueSaturationClamp =
    basicRow<HueSaturationClamp>(ZVE_EFFECT_HueSaturationClamp, kAnyRgb, kBgr24 | kAny32Bit);

}  // namespace ozve::point
