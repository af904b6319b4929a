/*
 * Renders a style's bare and painted pictures run by run, lets a callback put bare pixels back
 * where no paint lies, and mixes the two by the intensity. mapTextures() has to come first, since
 * rendering reads the stretched ground and the stencil test reads the stretched stencil.
 */
#include "filters/looks/layered/paint/painter.h"

namespace ozve::layered {

ZVEResult Painter::mapTextures() {
    if (palette_.ground) ZVE_TRY(ground_.stretch(*palette_.ground, band_, {.overRectangle = true}));
    if (palette_.stencil) ZVE_TRY(stencil_.stretch(*palette_.stencil, band_, {.overRectangle = true}));
    return ZVE_OK;
}

void Painter::draw(const MRect& area, Limit limit) const {
    // ZVEFilterPaint takes any format, and keeps track of the brush on all.
    if (!band_.ctx.is(kTrueColour)) return;
    forEachRun(band_.over(area), [&](PixelRun& run) {
        PixelRun painted = run;
        style_.render(palette_, ground_, run, painted);
        limit(run, painted);
        // By now `run` holds the bare picture, so a lower intensity fades the paint toward that
        // and not toward the source.
        layRun(run, painted, [intensity = intensity_](int top, int base) { return percentMix(top, base, intensity); });
    });
}

void Painter::drawPainted(const MRect& area) const {
    draw(area, [](const PixelRun&, PixelRun&) {});
}

void Painter::drawStencil() const {
    draw(band_.rect, [this](const PixelRun& bare, PixelRun& painted) { limitToStencil(bare, painted); });
}

void Painter::limitToStencil(const PixelRun& bare, PixelRun& painted) const {
    // With no stencil nothing counts as painted, and drawStencil() shows the bare picture alone.
    if (!palette_.stencil) {
        painted = bare;
        return;
    }
    const Texels stencil = stencil_.under(bare);
    painted.apply([&, below = palette_.stencilBelow](Rgb pixel, int x) {
        const Rgb unpainted = bare[x];
        return stencil[x].rgb.r < below ? pixel : unpainted;
    });
}

}  // namespace ozve::layered
