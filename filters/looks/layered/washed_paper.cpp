/*
 * Turns the picture grey, screens a colour wash over it, puts the result through a power curve and
 * multiplies a paper texture in. prepare supplies the curve and both textures; it must decode them
 * in the order of the enum, by which process finds them.
 */
#include "effects/setup/tables/curves.h"
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

// A dark black-and-white print on paper, under washes of colour.
struct WaterColor {
    enum { kWash, kPaper };

    Lut deepen;

    ZVEResult prepare(EffectCtx& ctx) {
        deepen = powerCurve(1.6949152542372883);
        return ctx.resources.decode({embedded::WaterColor_PortraitData, embedded::Paper_SquareData});
    }

    ZVEResult process(const Band& band) const {
        const EffectCtx& ctx = band.ctx;
        const Texture washes = ctx.resources[kWash], sheet = ctx.resources[kPaper];
        // The wash is cropped to keep its proportions, while the paper is stretched whole to the
        // picture's sides.
        const Axes washAxes(ctx, coverCrop(washes, ctx.srcWidth, ctx.srcHeight));
        const Axes paperAxes(ctx, {0, 0, sheet.width, sheet.height});
        Sampler wash, paper;
        ZVE_TRY(wash.map(
            washes, band.rect, [&](int x) { return offsetInFloats(washAxes.across, x); },
            [&](int y) { return offsetInFloats(washAxes.down, y); }));
        ZVE_TRY(paper.map(
            sheet, band.rect, [&](int x) { return paperAxes.across.inFloats(x); },
            [&](int y) { return paperAxes.down.exact(y); }));

        const float opacity = opacityOf(ctx);
        forEachRun(band, [&](PixelRun& run) {
            run.apply(kUsualGrey);
            // A fixed 255 takes the place of the texel's alpha, so the host's opacity alone weighs
            // the wash. This step precedes the curve, which therefore works on the colours of the
            // wash too.
            layTexture(run, wash, [=](int top, int base, int) { return screenLayer(top, base, 255, opacity); });
            run.apply(deepen);
            layTexture(run, paper, [](int top, int base, int) { return multiply256(top, base); });
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kWaterColor = lookRow<WaterColor>(ZVE_EFFECT_WaterColor, WaterColor_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(WaterColor_RGB, layered::WaterColor)
