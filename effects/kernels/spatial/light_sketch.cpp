/*
 * Turns local contrast into darkness: a pixel's new luma falls as it stands out from the darkest
 * pixel around it, and its colour differences are added back. All three loops start the row cache
 * and draw tones from it, but each has its own luma reader and arithmetic. The two routed loops
 * repeat the columns at the edges of the band's rectangle, the generic one those of the image.
 */
#include "effects/kernels/spatial/family.h"
#include "effects/kernels/spatial/luma_rows.h"

namespace ozve::spatial {
namespace {

// A pale, tinted drawing: flat areas turn nearly white and edges dark, and every pixel keeps its colour differences.
struct LumaNeighbourhood {
    static constexpr int kPaper = 235;

    LumaRows lumas;

    ZVEResult prepare(EffectCtx& ctx) {
        ctx.window = Window::radius(1);
        finishByCopyingChroma(ctx);
        return lumas.prepare(ctx, 3, 1);
    }

    // The paper, less how much brighter each pixel is than the darkest around it.
    void draw(const PixelRun& run, int16_t* tones) {
        const LumaNeighbours neighbours(lumas, run.y);
        for (int i = 0, left = run.x, count = run.count; i < count; ++i) {
            const auto at = neighbours.around(left + i);
            const auto darkestOf = [&](int down) { return std::min(std::min(at(-1, down), at(0, down)), at(1, down)); };
            const int darkest = std::min(std::min(darkestOf(-1), darkestOf(0)), darkestOf(1));
            // The pixel itself is among the nine, so the difference is never negative and tones
            // stay within 0 to 235. A 200 beside a 40 gives 235 - 160 = 75, while 255 beside 0
            // would give -20 and is held at 0.
            tones[i] = int16_t(std::max(kPaper - (at(0, 0) - darkest), 0));
        }
    }

    // The colour differences here are signed.

    static Yuv inFixedPoint(Rgb p, int luma) {
        return {luma, (14287 * p.b - 9470 * p.g - 4817 * p.r) >> 15, (-3277 * p.b - 16875 * p.g + 20152 * p.r) >> 15};
    }

    static Yuv inDoubles(Rgb p, int luma) {
        // Adding 128 before the cast makes small negative values round down, as the shifts above
        // do: -1.5 becomes 126.5, then 126, then -2, where a bare cast would give -1.
        return {luma, int(-0.147 * p.r - 0.289 * p.g + 0.436 * p.b + 128) - 128,
                int(0.615 * p.r - 0.515 * p.g - 0.1 * p.b + 128) - 128};
    }

    static Rgb fromFixedPoint(Yuv p) {
        return clampBytes(grey(p.y) + (Rgb{37355 * p.v, -12976 * p.u - 19038 * p.v, 66482 * p.u} >> 15));
    }

    static Rgb fromDoubles(Yuv p) {
        return {toByte(p.y + 1.14 * p.v), toByte(p.y - 0.396 * p.u - 0.581 * p.v), toByte(p.y + 2.029 * p.u)};
    }

    ZVEResult on24Bit(const Band& band) {
        lumas.start(band, band.rect, readLumaAsBgr<lumaQ15>);
        forEachRun(band, [&](PixelRun& run) {
            int16_t tones[PixelRun::kCapacity];
            draw(run, tones);
            exchangeUnlessBgr24(band.ctx, run);
            // Taken before apply, which overwrites the pixel that it is computed from.
            const Yuv first = inFixedPoint(run.at(0), tones[0]);
            run.apply([&](Rgb pixel, int x) { return fromFixedPoint(inFixedPoint(pixel, tones[x - run.x])); });
            if (run.x == band.rect.left) run.set(0, fromDoubles(first));  // the first column rounds its own way
            exchangeUnlessBgr24(band.ctx, run);
        });
        return ZVE_OK;
    }

    ZVEResult onLuma(const Band& band) {
        lumas.start(band, band.rect, readLumaPlane);
        forEachRunOf(band.rect, [&](PixelRun& run) {
            // The run is never read: draw fills its first channel straight from the cache, and
            // only plane 0 is written.
            draw(run, run.channel[0]);
            writeLumaPlane(band, run);
        });
        return ZVE_OK;
    }

    ZVEResult generic(const Band& band) {
        // The channels are weighed by their own colours here, so this loop needs no exchange
        // around its arithmetic.
        lumas.start(band, band.ctx.bounds(), readLuma<lumaDouble>);
        forEachSampleRun(band, ChromaFrom::LastPixel, [&](PixelRun& run) {
            // For YUV and grey the tone replaces the luma alone, and the other channels stay as
            // they were read.
            if (!band.ctx.is(kAnyRgb)) return draw(run, run.channel[0]);
            int16_t tones[PixelRun::kCapacity];
            draw(run, tones);
            run.apply([&](Rgb pixel, int x) { return fromDoubles(inDoubles(pixel, tones[x - run.x])); });
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kLumaNeighbourhood{.id = ZVE_EFFECT_LumaNeighbourhood,
                                    .accepts = kAllButPacked422,
                                    .setUp = prepare<LumaNeighbourhood>,
                                    .routes = {kRoute<LumaNeighbourhood, &LumaNeighbourhood::on24Bit, kAny24Bit>,
                                               kRoute<LumaNeighbourhood, &LumaNeighbourhood::onLuma, kThreePlanes>},
                                    .generic = runGeneric<LumaNeighbourhood>};

}  // namespace ozve::spatial
