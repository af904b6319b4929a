/*
 * Changes hue and saturation of RGB pixels, with sliders or in two fixed looks. `HueSaturation`
 * first turns the hue in vector lanes, which keeps a pixel's largest and smallest channel and
 * moves the one between, and then pulls the channels towards or away from the brightest. The two
 * other looks need no preparation and build on the same pull.
 */
#include "effects/kernels/point/hue_saturation.h"

#include "effects/kernels/point/basic_effect.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/stages/lanes.h"

namespace ozve::point {
namespace {

static_assert(sizeof(HueSaturationParams) == 8);

// Of channels that tie for the largest, red counts before green and green before blue.
LanePixels turned(const LanePixels& p, Lanes reciprocal, int turn) {
    const Lanes high = p.high(), spread = high - p.low();
    const Lanes red = p.r == high, green = p.g == high;
    // The reciprocal is 30720 over the spread, so the product stays within 30720 either way and
    // fits a signed lane. For {200, 100, 50} it is 204 * 50 = 10200, which the shift by 9 makes 19
    // degrees.
    const Lanes fromPrimary = reciprocal * (red ? p.g - p.b : green ? p.b - p.r : p.r - p.g);
    const Lanes sum = (red ? splat(0) : green ? splat(120) : splat(-120)) + splat(turn) + (fromPrimary >> 9);
    const Lanes degrees = sum < 0 ? sum + 360 : sum;

    // In sectors, with 16 bits of fraction, the hue is too wide for a lane: its whole degrees and the rest are scaled
    // apart, and the carry is added to the sector.
    const Lanes perDegree = splat(65536 / 60);
    const Lanes rest = multiplyHigh(wrappingProduct(fromPrimary, splat(65536 / HueSaturation::kDegree)), perDegree);
    const Lanes along = wrappingSum(wrappingProduct(degrees, perDegree), rest);
    // A sum that wrapped is smaller than its addend. The comparison gives -1 in such a lane, so
    // subtracting it adds the carry.
    const Lanes sector = multiplyHigh(degrees, perDegree) - (UnsignedLanes(along) < UnsignedLanes(rest));

    // Multiplying by -1 gives 65536 less `along`, which wraps to 0 when `along` is 0; that case
    // takes the full spread instead.
    const Lanes leftToRise = along == 0 ? spread : multiplyHigh(spread, wrappingProduct(along, splat(-1)));
    // The middle channel rises through even sectors and falls through odd ones. Turned by 60
    // degrees, {200, 100, 50} lands in sector 1 with a drop of 49, so the middle channel becomes
    // 151.
    const Lanes drop = (sector & 1) != 0 ? multiplyHigh(spread, along) : leftToRise;
    return inSector(sector, high, high - drop, p.low());
}

void turnHue(PixelRun& run, int degrees) {
    const LaneRun pixels(run);
    LaneRow reciprocals;
    // The row holds the spreads first, and the lookup then replaces them with reciprocals. A grey
    // has spread 0 and reciprocal 0, and comes through unchanged.
    pixels.forEach([&](int i) { reciprocals.set(i, pixels.at(i).high() - pixels.at(i).low()); });
    reciprocals.lookUp(pixels.count(), HueSaturation::kReciprocals);
    pixels.forEach([&](int i) { pixels.set(i, turned(pixels.at(i), reciprocals.at(i), degrees)); });
}

}  // namespace

ZVEResult HueSaturation::prepare(const EffectCtx& ctx) {
    constexpr HueSaturationParams kFixed{0, 50};
    // The fixed variant ignores the host's parameters. Its saturation of 50 gives a pull of
    // -32768, which turns {200, 100, 50} into {200, 50, 0}.
    const auto params = ctx.effectId() == ZVE_EFFECT_HueSaturation_Fixed ? kFixed : ctx.params<HueSaturationParams>();
    hue = clampTo(params.hue, -180, 180);
    pull = pullForSaturation(clampTo(params.saturation, -100, 100));
    return ZVE_OK;
}

ZVEResult HueSaturation::generic(const Band& band) const {
    forEachRun(band, [&](PixelRun& run) {
        if (hue != 0) turnHue(run, hue);
        if (pull != 0) run.apply([factor = pull](Rgb p) { return pullToBrightest(p, factor); });
    });
    return ZVE_OK;
}

ZVEResult LumaHueSaturation::generic(const Band& band) const {
    return forEachPixel(band, [](Rgb pixel) {
        const Rgb drained = pullToBrightest(grey(255) - pixel, kFirstPull);
        const int luma = lumaQ15(drained);
        // Blue is set to 255 while the others are multiplied by the luma and lifted by its
        // complement. A grey of 127 inverts to 128, washes to {191, 191, 255} and ends as {129,
        // 129, 255}.
        const auto washed = [=](int level) { return multiply255(level, luma) + 255 - luma; };
        return pullToBrightest({washed(drained.r), washed(drained.g), 255}, kSecondPull);
    });
}

ZVEResult HueSaturationClamp::generic(const Band& band) const {
    return forEachPixel(band, [](Rgb pixel) {
        const Rgb faded = pullToBrightest(pixel, kPull);
        // Blue comes from the untouched pixel, so only red and green are raised: {200, 100, 50}
        // fades to 200 and 170 and ends as {190, 130, 0}.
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
