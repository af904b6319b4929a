/*
 * Both looks darken the picture by multiplying a texture into it, by a percentage taken from the
 * intensity parameter. In each, prepare() builds the tone tables and decodes the one mask, and
 * process() maps that mask to the band as resource 0 before it walks the runs. The order around
 * the texture differs: one look turns the run to grey first and lifts it afterwards, the other
 * multiplies into the colours as they come and grades last.
 */
#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

void multiplyIn(PixelRun& run, const Sampler& texture, int percent) {
    layTexture(run, texture, [=](int top, int base, int alpha) {
        return percentMixClamped(alphaLayer255(multiply255(top, base), base, alpha), base, percent);
    });
}

// Strokes of transparent colour over a light black-and-white print.
struct PaintStrokes {
    Lut lift;

    ZVEResult prepare(EffectCtx& ctx) {
        // Light greys rise the most visibly, 205 to 226, while black and white stay where they
        // are.
        lift = spline({{0, 0}, {205, 226}, {255, 255}});
        return ctx.resources.decode({embedded::PaintStrokesMask});
    }

    ZVEResult process(const Band& band) const {
        Sampler strokes;
        ZVE_TRY(strokes.stretch(band.ctx.resources[0], band));
        forEachRun(band, [&](PixelRun& run) {
            run.apply(kUsualGrey);
            // The intensity weighs the strokes alone; the grey before them and the lift after them
            // do not depend on it.
            multiplyIn(run, strokes, band.ctx.filterParams.intensity);
            run.apply(lift);
        });
        return ZVE_OK;
    }
};

// The picture printed on boards.
struct Wood_85 {
    static constexpr double kGrainShare = 0.7;

    ChannelTables finish;

    ZVEResult prepare(EffectCtx& ctx) {
        finish = ChannelTables::all(BuildBrightnessContrastTable(30, 0))
                     .then(BuildToneBalanceTable({}, {-10, 10, 10}, {}, Balance::Relative));
        return ctx.resources.decode({embedded::Wood_85Mask});
    }

    ZVEResult process(const Band& band) const {
        const Texture texture = band.ctx.resources[0];
        // The crop is worked out from the size of the whole picture, not of the band, so that
        // bands drawn apart show parts of the same boards.
        const Axes axes(band.ctx, coverCrop(texture, band.ctx.srcWidth, band.ctx.srcHeight));
        Sampler boards;
        ZVE_TRY(boards.map(
            texture, band.rect, [&](int x) { return axes.across.exact(x); },
            [&](int y) { return offsetInFloats(axes.down, y); }));
        // An intensity of 100 gives the boards 70 percent, and 50 gives them 35.
        const int percent = toInt(band.ctx.filterParams.intensity * kGrainShare);
        forEachRun(band, [&](PixelRun& run) {
            multiplyIn(run, boards, percent);
            run.apply(finish);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kPaintStrokes =
    lookRow<PaintStrokes>(ZVE_EFFECT_PaintStrokes, PaintStrokes_RGB, kTakes<FilterParamBlock>);
constexpr Effect kWood_85 = lookRow<Wood_85>(ZVE_EFFECT_Wood_85, Wood_85_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(PaintStrokes_RGB, layered::PaintStrokes)
ZVE_DEFINE_FILTER(Wood_85_RGB, layered::Wood_85)
