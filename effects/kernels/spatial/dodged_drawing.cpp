#include "effects/kernels/spatial/box_mean.h"
#include "effects/kernels/spatial/family.h"
#include "effects/kernels/spatial/luma_rows.h"
#include "filters/toolkit/stages/reciprocals.h"

namespace ozve::spatial {
namespace {

// A soft pencil drawing on white: each pixel's luma over the mean around it, so that only what is darker stays.
struct DodgedDrawing {
    static constexpr int kMaxRadius = 100;
    static constexpr auto kWhiteOver = reciprocals<256>(255 << 10);

    BoxSums boxes;

    ZVEResult prepare(EffectCtx& ctx) {
        const int radius = clampTo(ctx.params<Effect6B00Params>().radius, 0, kMaxRadius);
        ctx.window = Window::radius(2 * radius + 1);  // twice what is read; hosts size their bands by it
        if (ctx.is(kNv21 | kAnyI420)) finishWithNeutralChroma(ctx);
        return boxes.prepare(ctx, radius, 1);
    }

    // Black counts as just under 1.
    static int quotient(int luma, int mean) {
        const int scale = kWhiteOver[mean];
        return std::min(luma != 0 ? scale * luma >> 10 : scale * 255 >> 18, 255);
    }

    ZVEResult process(const Band& band) {
        const auto read = [&](PixelRun& run) { readLuma<luma150>(band, run); };
        const BoxMean mean(boxes.side());
        boxes.start(band);
        forEachRunOf(band.rect, [&](PixelRun& run) {
            PixelRun means(run.x, run.y, run.count);
            mean.store(boxes.under(run, read), 1, means);
            read(run);
            for (int i = 0; i < run.count; ++i) {
                run.channel[0][i] = int16_t(quotient(run.channel[0][i], means.channel[0][i]));
            }
            writeGrey(band, run);
        });
        return ZVE_OK;
    }
};

}  // namespace

static_assert(sizeof(Effect6B00Params) == 4);

constexpr Effect kDodgedDrawing{
    .id = ZVE_EFFECT_Effect6B00,
    .params = kTakes<Effect6B00Params>,
    .accepts = kAllButPacked422,
    .setUp = prepare<DodgedDrawing>,
    .routes = {kRoute<DodgedDrawing, &DodgedDrawing::process, kAny24Bit | kAnyI420 | kNv21>}};

}  // namespace ozve::spatial
