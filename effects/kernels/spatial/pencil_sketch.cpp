#include <cstdlib>

#include "effects/kernels/spatial/family.h"
#include "effects/kernels/spatial/luma_rows.h"
#include "effects/setup/tables/curves.h"

namespace ozve::spatial {
namespace {

constexpr Lut kContrast = stretchCurve(36, 219);

// What a stroke makes of a tone: it lifts the darker midtones and lowers the lighter ones.
constexpr Lut strokeCurve(int (*lift)(int), int (*drop)(int)) {
    return tabulate([=](int g) { return g <= 30 || g >= 215 ? g : g <= 125 ? g + lift(g) : g - drop(g); });
}

constexpr Lut kSoftStroke = strokeCurve([](int g) { return 200 * (125 - g) * (g - 30) / 9025; },
                                        [](int g) { return 200 * (g - 125) * (215 - g) / 8100; });
constexpr Lut kHardStroke = strokeCurve([](int) { return 50; }, [](int) { return 50; });

// A grey drawing, hatched with dashes that rise to the right.
struct PencilSketch {
    // Three neighbouring diagonals, one of which is dashed.
    struct Stripe {
        uint8_t dashed;      // which one
        uint8_t dashLength;  // one pixel is left out after each dash
        uint8_t drawn;       // of the dash in progress; it runs on from call to call
    };

    // The stripes are numbered from the top-left corner, and from `firstLower` on from the diagonal `split`.
    struct Hatching {
        int split, firstLower;
        const Lut& stroke;
    };

    Buffer<Stripe> stripes;

    ZVEResult prepare(EffectCtx& ctx) {
        ZVE_TRY(stripes.allocateZeroed(ctx.srcWidth / 3 + ctx.srcHeight / 3));
        for (Stripe& stripe : stripes) {
            stripe.dashed = uint8_t(lrand48() % 3);
            stripe.dashLength = uint8_t(lrand48() % 20 + 10);
        }
        finishWithNeutralChroma(ctx);
        return ZVE_OK;
    }

    // `tones` lie on the diagonals from `begin` to `end`, which are counted from the first of `firstStripe`.
    void hatch(int16_t* tones, int begin, int end, int firstStripe, const Lut& stroke) {
        const int count = int(stripes.size()) - firstStripe;
        for (int k = begin / 3; 3 * k < end && k < count; ++k) {
            Stripe& stripe = stripes[firstStripe + k];
            const int diagonal = 3 * k + stripe.dashed;
            if (diagonal < begin || diagonal >= end) continue;
            const bool draws = stripe.drawn < stripe.dashLength;
            stripe.drawn = uint8_t(draws ? stripe.drawn + 1 : 0);
            int16_t& tone = tones[diagonal - begin];
            const int stroked = stroke[tone];
            tone = int16_t(draws ? stroked : tone);
        }
    }

    void draw(PixelRun& run, const Hatching& how) {
        int16_t* tones = run.channel[0];
        for (int i = 0; i < run.count; ++i) {
            tones[i] = int16_t(kContrast[tones[i]]);
        }
        const int first = run.x + run.y, end = first + run.count, split = clampTo(how.split, first, end);
        if (first < split) hatch(tones, first, split, 0, how.stroke);
        if (split < end) hatch(tones + split - first, split - how.split, end - how.split, how.firstLower, how.stroke);
    }

    ZVEResult process(const Band& band) {
        const int width = band.width();
        const Hatching how{width - 1, band.ctx.is(kAnyRgb) ? (width + 1) / 3 : width / 3, kSoftStroke};
        forEachRunOf(band.rect, [&](PixelRun& run) {
            readLumaAsBgr<lumaQ15>(band, run);
            draw(run, how);
            writeGrey(band, run);
        });
        return ZVE_OK;
    }

    ZVEResult generic(const Band& band) {
        const Hatching how{band.ctx.srcWidth - 1, band.ctx.srcWidth / 3, kHardStroke};
        forEachSampleRun(band, ChromaFrom::LastPixel, [&](PixelRun& run) {
            if (!band.ctx.is(kAnyRgb)) return draw(run, how);
            reduceToLuma<lumaDouble>(run);
            draw(run, how);
            run.apply([](Rgb pixel) { return grey(pixel.r); });
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kPencilSketch{
    .id = ZVE_EFFECT_PencilSketch,
    .accepts = kAllButPacked422,
    .setUp = prepare<PencilSketch>,
    .routes = {kRoute<PencilSketch, &PencilSketch::process, kAny24Bit | kRgb565 | kThreePlanes | kGrey>},
    .generic = runGeneric<PencilSketch>};

}  // namespace ozve::spatial
