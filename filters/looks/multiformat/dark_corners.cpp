/*
 * Sets up the optional vignette and combines it with three curves. Call build before isOn or the
 * call operator, since isOn_ has no value until then.
 */
#include "filters/looks/multiformat/dark_corners.h"

#include "filters/toolkit/stages/corner_shade.h"

namespace ozve::multiformat {

static_assert(sizeof(VignetteParams) == 20);

ZVEResult DarkCorners::build(const EffectCtx& ctx, const VignetteParams& params) {
    if (params.mode != 0 && params.mode != 1) return ZVE_ERR_INVALID;
    isOn_ = params.mode == 1;
    // With mode 0 the ellipse is neither built nor checked, so shading has to ask isOn_ first.
    if (!isOn_) return ZVE_OK;
    return vignette_.buildEllipse(ctx.srcWidth, ctx.srcHeight, params.centreX, params.centreY, params.radiusX,
                                  params.radiusY);
}

void DarkCorners::operator()(PixelRun& run) const {
    if (isOn_) shadeCorners(run, vignette_);
}

ZVEResult CurvesAndCorners::build(const EffectCtx& ctx, const ChannelTables& grade) {
    curves = grade;
    return corners.build(ctx, ctx.params<VignetteParams>());
}

ZVEResult CurvesAndCorners::process(const Band& band) const {
    if (!corners.isOn()) return applyTables(band, curves);
    forEachRun(band, [&](PixelRun& run) {
        // The curves come first, so the shade falls on colours already graded.
        run.apply(curves);
        run.apply(corners);
    });
    return ZVE_OK;
}

}  // namespace ozve::multiformat
