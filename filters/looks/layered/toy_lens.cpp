/*
 * Adjusts the inks of the blacks, lays a corner mask over the picture and steepens the contrast.
 * prepare builds the ink and contrast tables and decodes the mask; process makes the look on a
 * copy of the run and mixes it back by the host's opacity.
 */
#include "effects/setup/tables/spline.h"
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

// The hard contrast and dark corners of a toy camera.
struct LomoGraphy56 {
    SelectiveColour inks;
    Lut contrast;

    ZVEResult prepare(EffectCtx& ctx) {
        inks.build({.blacks = {-12, -8, -13, -1}}, SelectiveColour::Form::Adjustment);
        contrast = spline({{0, 0}, {54, 32}, {187, 210}, {255, 255}});
        return ctx.resources.decode({embedded::Lomo56Mask});
    }

    ZVEResult process(const Band& band) const {
        Sampler corners;
        ZVE_TRY(corners.stretch(band.ctx.resources[0], band, {.rule = &AxisStretch::inWholeSteps}));
        const float opacity = opacityOf(band.ctx);
        forEachRun(band, [&](PixelRun& run) {
            // `run` has to keep the source pixels until the end, as they are the base of the final
            // mix.
            PixelRun look = run;
            look.apply(inks);
            layTexture(look, corners, [](int top, int base, int alpha) { return overlayLayer(top, base, alpha, 1); });
            // Follows the mask, so that the curve deepens the corners too: 54 falls to 32.
            look.apply(contrast);
            layRun(run, look, [=](int top, int base) { return normalLayer(top, base, 255, opacity); });
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kLomoGraphy56 =
    lookRow<LomoGraphy56>(ZVE_EFFECT_LomoGraphy56, LomoGraphy56_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(LomoGraphy56_RGB, layered::LomoGraphy56)
