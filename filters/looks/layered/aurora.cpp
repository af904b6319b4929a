/*
 * Screens a texture over the picture and then steepens its tones. The texture and the curve are
 * made ready once in prepare, and process only reads them, run by run.
 */
#include "effects/setup/tables/spline.h"
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

// Curtains of green and violet light over the top of the picture, and more contrast.
struct AuroraMaster {
    Lut contrast;

    ZVEResult prepare(EffectCtx& ctx) {
        contrast = spline({{0, 0}, {68, 42}, {203, 219}, {255, 255}});
        return ctx.resources.decode({embedded::Aurora_SquareData});
    }

    ZVEResult process(const Band& band) const {
        const Texture texture = band.ctx.resources[0];
        // Shaped by the whole image rather than the band, so that every band shows its own part of
        // one picture.
        const MRect crop = coverCrop(texture, band.ctx.srcWidth, band.ctx.srcHeight, Anchor::Top);
        Sampler curtains;
        ZVE_TRY(curtains.stretch(texture, band, {.part = &crop, .rule = &AxisStretch::inFloats}));
        const float opacity = opacityOf(band.ctx);
        forEachRun(band, [&](PixelRun& run) {
            // The texture's alpha is left out and 255 goes in its place, so opacity alone weakens
            // the light.
            layTexture(run, curtains, [=](int top, int base, int) { return screenLayer(top, base, 255, opacity); });
            run.apply(contrast);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kAuroraMaster =
    lookRow<AuroraMaster>(ZVE_EFFECT_AuroraMaster, AuroraMaster_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(AuroraMaster_RGB, layered::AuroraMaster)
