/*
 * Darkens pixels whose luma falls short of the mean of the square window around them, or draws
 * only those pixels as black on white. The prepare step fixes radius, tolerance and area and sizes
 * the box sums; each band then starts the boxes afresh and asks for the sums under one run after
 * another. RGB, planar luma and packed samples take separate routes but share one ink test.
 */
#include "effects/kernels/spatial/cartoon.h"

#include "effects/kernels/spatial/family.h"
#include "effects/kernels/spatial/luma_rows.h"

namespace ozve::spatial {
namespace {

// lumaQ15 for sums, whose products would not fit an int.
constexpr int lumaQ15OfSums(Rgb sums) {
    // Splits each sum into multiples of 32768 and a remainder. The weights add up to 32768, so the
    // high part needs no shift and loses nothing. A white 81 by 81 window sums to 1673055: high is
    // 51 and the remainder 1887, both small enough to multiply in an int.
    const Rgb high = sums >> 15;
    return 9798 * high.r + 19235 * high.g + 3735 * high.b + lumaQ15(sums - high * 32768);
}

bool isInk(const Cartoon& cartoon, int luma, int sum) {
    // The test multiplies by the area rather than dividing the sum. With radius 2 and tolerance 6,
    // luma 100 gives 106 * 25 = 2650, so it turns to ink once the window sums to 2650 or more.
    return (luma <= Cartoon::kAlwaysInk) | !cartoon.keepsUp(luma, sum);
}

template <int (*kLuma)(Rgb), int (*kLumaOfSums)(Rgb)>
ZVEResult inkRgb(Cartoon& cartoon, const Band& band) {
    cartoon.boxes.start(band);
    forEachRun(band, [&](PixelRun& run) {
        const RunSums sums = cartoon.boxes.under(run);
        int16_t changes[PixelRun::kCapacity];
        for (int i = 0, count = run.count; i < count; ++i) {
            const int luma = kLuma(run.at(i));
            // One change goes to all three channels, which keeps the differences between them
            // until a channel hits its limit. Luma 100 becomes 0, a change of -100; luma 200
            // becomes 166, a change of -34.
            const int change = Cartoon::inked(luma, Cartoon::kBlackPoint) - luma;
            changes[i] = int16_t(isInk(cartoon, luma, kLumaOfSums(sums[run.x + i])) ? change : 0);
        }
        addToChannels(run, changes);
    });
    return ZVE_OK;
}

void inkLuma(const Cartoon& cartoon, const RunSums& sums, PixelRun& run, int blackPoint) {
    for (int i = 0, count = run.count; i < count; ++i) {
        const int luma = run.channel[0][i];
        // Only channel 0 is rewritten, so chroma in the run stays as it was read.
        run.channel[0][i] = int16_t(isInk(cartoon, luma, sums.channel[0][i]) ? Cartoon::inked(luma, blackPoint) : luma);
    }
}

ZVEResult inkSamples(Cartoon& cartoon, const Band& band, int blackPoint) {
    cartoon.boxes.start(band);
    forEachSampleRun(band, ChromaFrom::LastPixel,
                     [&](PixelRun& run) { inkLuma(cartoon, cartoon.boxes.under(run), run, blackPoint); });
    return ZVE_OK;
}

}  // namespace

ZVEResult Cartoon::prepareWindow(EffectCtx& ctx, int givenRadius, int givenLevel) {
    radius = clampTo(givenRadius, 2, 40);
    // Levels -4 to 14 become tolerances 2 to 20. At most (255 + 20) * 6561 is then compared with a
    // sum, well within an int.
    tolerance = clampTo(givenLevel, -4, 14) + 6;
    area = (2 * radius + 1) * (2 * radius + 1);
    ctx.window = Window::radius(radius);
    return boxes.prepare(ctx, radius, toneChannels(ctx));
}

ZVEResult Cartoon::prepare(EffectCtx& ctx) {
    // Both effects share this setup, and the id decides what becomes of the chroma.
    ctx.effectId() == ZVE_EFFECT_Cartoon_Outline ? finishWithNeutralChroma(ctx) : finishByCopyingChroma(ctx);
    const auto params = ctx.params<CartoonParams>();
    return prepareWindow(ctx, params.radius, params.level);
}

ZVEResult Cartoon::on32Bit(const Band& band) { return inkRgb<lumaQ15, lumaQ15OfSums>(*this, band); }

ZVEResult Cartoon::onLuma(const Band& band) {
    const auto read = [&](PixelRun& run) { readLumaPlane(band, run); };
    boxes.start(band);
    forEachLumaRun(band, [&](PixelRun& run) { inkLuma(*this, boxes.under(run, read), run, kBlackPoint); });
    return ZVE_OK;
}

ZVEResult Cartoon::onPacked422(const Band& band) { return inkSamples(*this, band, kHigherBlackPoint); }

ZVEResult Cartoon::generic(const Band& band) {
    return band.ctx.is(kAnyRgb) ? inkRgb<lumaFloat, lumaFloat>(*this, band) : inkSamples(*this, band, kBlackPoint);
}

ZVEResult Cartoon::outlinesOnly(const Band& band) {
    // Ink is 0 and paper 255, with nothing of the picture's own tones kept.
    const auto paper = [&](int luma, int sum) { return isInk(*this, luma, sum) ? 0 : 255; };
    boxes.start(band);
    forEachSampleRun(band, ChromaFrom::LastPixel, [&](PixelRun& run) {
        const RunSums sums = boxes.under(run);
        if (band.ctx.is(kAnyRgb)) {
            run.apply([&](Rgb pixel, int x) { return grey(paper(lumaFloat(pixel), lumaFloat(sums[x]))); });
        } else {
            run.apply([&](Yuv pixel, int x) { return Yuv{paper(pixel.y, sums.first(x)), 128, 128}; });
        }
    });
    return ZVE_OK;
}

static_assert(sizeof(CartoonParams) == 8);

constexpr Effect kCartoon{.id = ZVE_EFFECT_Cartoon,
                          .params = kTakes<CartoonParams>,
                          .accepts = kAllButPacked422 | kPacked422,
                          .setUp = prepare<Cartoon>,
                          .routes = {kRoute<Cartoon, &Cartoon::on32Bit, kAny32Bit>,
                                     kRoute<Cartoon, &Cartoon::onLuma, kThreePlanes - kPlanar444>,
                                     kRoute<Cartoon, &Cartoon::onPacked422, kPacked422>},
                          .generic = runGeneric<Cartoon>};

constexpr Effect kCartoonOutline{.id = ZVE_EFFECT_Cartoon_Outline,
                                 .params = kTakes<CartoonParams>,
                                 .accepts = kAllButPacked422,
                                 .setUp = prepare<Cartoon>,
                                 .generic = kRoute<Cartoon, &Cartoon::outlinesOnly, kAllButPacked422>.filter};

}  // namespace ozve::spatial
