/*
 * Darkens the picture to a tinted grey through a table that `prepare` builds, then lays the host's
 * colour over it with the alphas that `drawNeonRow` writes once for each row.
 */
#include "filters/looks/geometric/neon_figures.h"
#include "filters/looks/geometric/shared_steps.h"

namespace ozve::geometric {
namespace {

// A glowing figure in the host's colour, over a dark and cool monochrome.
struct Neon {
    static constexpr ZVEResult kNoMemory = ZVE_ERR_ALLOCATION;
    static constexpr Rgb kNightTint{22, 26, 27};

    ChannelTables night;

    ZVEResult prepare(EffectCtx& ctx) {
        night = tintByLuma(kNightTint).then(BuildBrightnessContrastTable(-25, 15));
        // Only the star is drawn from a texture; the other figures are computed row by row.
        return ctx.filterParams.variant == ZVE_NEON_STAR ? ctx.resources.decode({embedded::NeonMask2}) : ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        Buffer<uint8_t> alphas;
        ZVE_TRY(alphas.allocate(band.ctx.srcWidth));
        const auto [red, green, blue] = band.ctx.filterParams.color;
        const Rgb colour{red, green, blue};
        const float opacity = opacityOf(band.ctx);
        forEachRun(band, [&](PixelRun& run) {
            // One call fills the alphas for the whole width of the picture, and later runs of the
            // row reuse them, so the run at the left edge must come first.
            if (run.x == band.rect.left) drawNeonRow(band.ctx, run.y, alphas.data());
            run.apply(kBackdropGrey);
            run.apply([&](Rgb level, int x) {
                const Rgb backdrop = night[level.r];
                return alphas[x] == 0 ? backdrop : perChannel(normalLayer, colour, backdrop, alphas[x], opacity);
            });
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kNeon = lookRow<Neon>(ZVE_EFFECT_Neon, Neon_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::geometric

ZVE_DEFINE_FILTER(Neon_RGB, geometric::Neon)
