/*
 * Smooths brightness over a small cross, lifts the result through a table where it exceeds the
 * middle, and rebuilds each pixel from its new luma and its own colour differences. The row cache
 * is sized only for 24-bit RGB, the layouts routed to process, while the rest are copied. Each
 * band restarts the cache before its runs take tones from it.
 */
#include <cmath>

#include "effects/kernels/spatial/family.h"
#include "effects/kernels/spatial/luma_rows.h"

namespace ozve::spatial {
namespace {

// Glowing highlights: the lighter half of the picture is smoothed and pushed towards white, and keeps its colour.
struct HighlightBloom : CopiesOtherLayouts {
    static constexpr int kMiddle = 128;

    Lut bloom;  // above kMiddle
    LumaRows lumas;

    ZVEResult prepare(EffectCtx& ctx) {
        // The lift grows with the square root of the distance from the middle: 128 stays 128, and
        // 144 becomes 144 + 13 * 4 = 196.
        bloom = tabulate([](int luma) { return luma + 13 * toInt(std::sqrt(std::max(luma - kMiddle, 0))); });
        ctx.window = Window::radius(1);
        return ctx.is(kAny24Bit) ? lumas.prepare(ctx, 3, 1) : ZVE_OK;
    }

    // Over a cross whose centre counts twice. The rectangle's first row is its own upper neighbour, and its first and
    // last columns have their one neighbour on both sides.
    void smooth(const MRect& rect, const PixelRun& run, int16_t* smoothed) {
        const uint8_t* above = lumas.row(std::max(run.y - 1, rect.top));
        const uint8_t *row = lumas.row(run.y), *below = lumas.row(run.y + 1);
        const auto mean = [&](int x, int left, int right) {
            // Slightly more than a sixth, so that exact multiples do not come out one short: six
            // weights of 255 make 1530, which gives 255 again.
            constexpr int kSixth = 174763;  // of 2^20
            return int16_t((above[x] + below[x] + row[left] + row[right] + 2 * row[x]) * kSixth >> 20);
        };
        const int first = run.x, last = run.x + run.count - 1;
        for (int x = first; x <= last; ++x) {
            smoothed[x - first] = mean(x, x - 1, x + 1);
        }
        if (first == rect.left) smoothed[0] = mean(first, first + 1, first + 1);
        if (last == rect.right - 1) smoothed[last - first] = mean(last, last - 1, last - 1);
    }

    static Rgb atLuma(Rgb p, int luma) {
        // On grey the weights add up to 0 here and to 1 for v, which the shift drops, so grey
        // pixels stay grey.
        const int u = (28574 * p.b - 18940 * p.g - 9634 * p.r) >> 16;
        const int v = (-6553 * p.b - 33751 * p.g + 40305 * p.r) >> 16;
        return clampBytes(grey(luma) + (Rgb{74711 * v, -25952 * u - 38076 * v, 132973 * u} >> 16));
    }

    ZVEResult process(const Band& band) {
        lumas.start(band, band.rect, readLumaAsBgr<luma150>);
        forEachRun(band, [&](PixelRun& run) {
            int16_t tones[PixelRun::kCapacity];
            smooth(band.rect, run, tones);
            const uint8_t* own = lumas.row(run.y) + run.x;
            for (int i = 0; i < run.count; ++i) {
                // At 128 or below, the smoothed tone serves only as the test and the pixel keeps
                // its unsmoothed luma.
                const int bloomed = bloom[tones[i]], unchanged = own[i];
                tones[i] = int16_t(tones[i] > kMiddle ? bloomed : unchanged);
            }
            // The weights in atLuma need the channel order that the lumas were read in. The second
            // exchange restores the run's own order.
            exchangeUnlessBgr24(band.ctx, run);
            run.apply([&](Rgb pixel, int x) { return atLuma(pixel, tones[x - run.x]); });
            exchangeUnlessBgr24(band.ctx, run);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kHighlightBloom{.id = ZVE_EFFECT_HighlightBloom,
                                 .accepts = kAllButPacked422,
                                 .setUp = prepare<HighlightBloom>,
                                 .routes = {kRoute<HighlightBloom, &HighlightBloom::process, kAny24Bit>},
                                 .generic = runGeneric<HighlightBloom>};

}  // namespace ozve::spatial
