/*
 * Paints with the picture's saturated colours at the lightness of a blurred edge map. For each
 * band, Outlines first stores the lumas of the rectangle with a row above and below; BlurredRows
 * then takes its levels from Outlines and smooths them, and process puts the colours on and mixes
 * the paint with the original by the amount. find has to succeed before smoothed starts, because
 * the levels are worked out from the stored lumas.
 */
#include "filters/looks/neighbourhood/shared_steps.h"
#include "filters/toolkit/stages/keep_luma.h"

namespace ozve::neighbourhood {
namespace {

static_assert(sizeof(PaintingOilParams) == 4);

// White where the picture is flat and dark along its edges. The outermost pixels repeat their inner neighbours.
class Outlines {
public:
    ZVEResult find(const Band& band, const MRect& area) {
        area_ = area;
        ZVE_TRY(lumas_.allocate(widthOf(area), heightOf(area)));
        forEachRunOf(area, [&](PixelRun& run) {
            readRun(band.ctx, band.src, run);
            run.apply([](Rgb pixel) { return grey(luma150(pixel)); });
            std::copy_n(run.channel[0], run.count, &lumas_[indexOf(run.x, run.y)]);
        });
        return ZVE_OK;
    }

    // Fills the run's first channel.
    void operator()(PixelRun& run) const {
        const int width = widthOf(area_);
        int16_t* levels = run.channel[0];
        // The gradient needs three rows and three columns. A smaller area gets level 0 throughout,
        // so nothing outside the buffer is read.
        if (width < 3 || heightOf(area_) < 3) return void(std::fill_n(levels, run.count, 0));

        const uint8_t* lumas = &lumas_[indexOf(run.x, clampTo(run.y, area_.top + 1, area_.bottom - 2))];
        // Leaves out the area's first and last columns, which lack a neighbour. In an area that
        // ends at column 100, a run of 36 pixels from column 64 has an `end` of 35.
        const int first = run.x == area_.left, end = run.count - (run.x + run.count == area_.right);
        for (int i = first; i < end; ++i) {
            levels[i] = int16_t(levelAt(lumas + i, width));
        }
        // Worked out afresh from the inner neighbour and not copied from `levels`, so that a run
        // of a single pixel works too.
        if (first > 0) levels[0] = int16_t(levelAt(lumas + 1, width));
        if (end < run.count) levels[end] = int16_t(levelAt(lumas + end - 1, width));
    }

private:
    int indexOf(int x, int y) const { return (y - area_.top) * widthOf(area_) + x - area_.left; }

    // 255 less the Sobel gradient.
    static int levelAt(const uint8_t* centre, int pitch) {
        const uint8_t *above = centre - pitch, *below = centre + pitch;
        // Where the level rises by 10 from the left column to the right one, `across` is 40 and
        // `down` is 0, which gives 255 - 40 = 215.
        const int down = above[-1] + 2 * above[0] + above[1] - below[-1] - 2 * below[0] - below[1];
        const int across = above[1] + 2 * centre[1] + below[1] - above[-1] - 2 * centre[-1] - below[-1];
        return toByte(255 - std::sqrt(float(across * across + down * down)));
    }

    MRect area_{};
    Buffer<uint8_t> lumas_;
};

// Strong colours at the lightness of the picture's outlines.
struct PaintingOil {
    BlurKernel kernel;
    int amount;

    ZVEResult prepare(EffectCtx& ctx) {
        amount = clampTo(ctx.params<PaintingOilParams>().paintAmount, 0, 150);
        kernel.buildGaussian(1, 1.8049999475479126, 5.6705697852170465);
        ctx.window = Window::radius(1);
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        const MRect rect = band.rect;
        // One more row on each side for the blur, as far as the image goes; the columns are not
        // widened.
        const MRect area{rect.left, std::max(rect.top - 1, 0), rect.right,
                         std::min(rect.bottom + 1, band.ctx.srcHeight)};
        Outlines outlines;
        BlurredRows smoothed(kernel, outlines, 1, BlurredRows::kBlurOnly);
        ZVE_TRY(outlines.find(band, area));
        ZVE_TRY(smoothed.start(rect, area));
        forEachRun(band, [&](PixelRun& run) {
            PixelRun paint = smoothed.blurredUnder(run);
            // The saturated colours are a copy. `run` still holds the original pixels, which the
            // mix below needs.
            keepLuma(paint, after(run, SaturationPush{716}));
            run.apply(
                [&, percent = amount](Rgb pixel, int x) { return perChannel(strengthMix, paint[x], pixel, percent); });
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kPaintingOil =
    lookRow<PaintingOil>(ZVE_EFFECT_PaintingOil, PaintingOil_RGB, kTakes<PaintingOilParams>);

}  // namespace ozve::neighbourhood

ZVE_DEFINE_FILTER(PaintingOil_RGB, neighbourhood::PaintingOil)
