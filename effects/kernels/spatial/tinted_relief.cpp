#include "effects/kernels/spatial/family.h"
#include "effects/kernels/spatial/luma_rows.h"
#include "effects/setup/tables/curves.h"

namespace ozve::spatial {
namespace {

// A relief in olive green: the mean luma of a short diagonal run, against the pixel just past it.
struct TintedRelief {
    static constexpr Layouts kLayouts = kAny24Bit | kI420 | kNv21;

    int radius;
    ChannelTables tint;  // by the relief's level: R, G, B, or Y, U, V
    LumaRows lumas;

    ZVEResult prepare(EffectCtx& ctx) {
        radius = clampTo(ctx.params<Effect6D00Params>().radius, 2, 16);
        const ChannelTables olive =
            ChannelTables::all(powerCurve(1.49)).then({powerCurve(0.79), powerCurve(0.68), powerCurve(1.09)});
        const auto toSamples = [&](Rgb level) {
            const Yuv samples = toYuv(olive(level));
            return Rgb{samples.y, samples.u, samples.v};
        };
        tint = ctx.is(kAnyRgb) ? olive : tabulateChannels(toSamples);
        ctx.window = Window::radius(radius);
        return lumas.prepare(ctx, radius, radius);
    }

    // The levels of `count` pixels from (x, y).
    void measure(int x, int y, int count, int16_t* levels) {
        const int length = radius - 1, scale = 1024 / length;
        int16_t sums[PixelRun::kCapacity] = {};
        for (int step = 0; step < length; ++step) {
            const uint8_t* luma = lumas.row(y + step) + x + step;
            for (int i = 0; i < count; ++i) {
                sums[i] = int16_t(sums[i] + luma[i]);
            }
        }
        const uint8_t* past = lumas.row(y + length) + x + length;
        for (int i = 0; i < count; ++i) {
            levels[i] = int16_t(clampByte((scale * sums[i] >> 10) - past[i] + 128));
        }
    }

    // A border as wide as the radius repeats the last row and column before it. On YUV it runs down the right edge of
    // the rectangle, not of the image.
    ZVEResult process(const Band& band) {
        const EffectCtx& ctx = band.ctx;
        const int lastColumn = std::max((ctx.is(kAnyRgb) ? ctx.srcWidth : band.rect.right) - radius - 1, 0);
        const int lastRow = std::max(ctx.srcHeight - radius - 1, 0);
        lumas.start(band, ctx.bounds(), readLuma<lumaQ10>);
        forEachRunOf(band.rect, [&](PixelRun& run) {
            const int first = std::min(run.x, lastColumn), measured = std::min(lastColumn + 1 - first, run.count);
            int16_t levels[PixelRun::kCapacity];
            measure(first, std::min(run.y, lastRow), measured, levels);
            std::fill(levels + measured, levels + run.count, levels[measured - 1]);
            run.apply([&](Rgb, int x) { return tint[levels[x - run.x]]; });
            writeRun(band, run);
        });
        return ZVE_OK;
    }
};

}  // namespace

static_assert(sizeof(Effect6D00Params) == 4);

constexpr Effect kTintedRelief{.id = ZVE_EFFECT_Effect6D00,
                               .params = kTakes<Effect6D00Params>,
                               .accepts = TintedRelief::kLayouts,
                               .setUp = prepare<TintedRelief>,
                               .routes = {kRoute<TintedRelief, &TintedRelief::process, TintedRelief::kLayouts>}};

}  // namespace ozve::spatial
