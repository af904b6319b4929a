#include "effects/kernels/spatial/cartoon.h"
#include "effects/kernels/spatial/family.h"
#include "effects/kernels/spatial/luma_rows.h"

namespace ozve::spatial {
namespace {

// A comic print: the cartoon's ink, with the rest of the luma flattened to eight tones.
struct LocalMean {
    Cartoon ink;
    LumaRows lumas;

    ZVEResult prepare(EffectCtx& ctx) {
        const auto params = ctx.params<LocalMeanParams>();
        finishByCopyingChroma(ctx);
        ZVE_TRY(ink.prepareWindow(ctx, params.radius, params.level));
        return lumas.prepare(ctx, 5, 2);
    }

    // One tone for each pair of pixels, from sixteen samples in the shape of an hourglass around the first.
    void posterize(const PixelRun& run, int16_t* tones) {
        const uint8_t* rows[5];
        for (int row = 0; row < 5; ++row) {
            rows[row] = lumas.row(run.y - 2 + row) + run.x;
        }
        for (int i = 0; i < run.count; ++i) {
            const auto three = [&](int row) { return rows[row][i - 1] + rows[row][i] + rows[row][i + 1]; };
            const auto sum = int16_t(three(0) + rows[0][i + 2] + three(1) + rows[2][i] + rows[2][i + 1] + three(3) +
                                     rows[4][i - 2] + three(4));
            tones[i] = int16_t(std::max(32 * (sum >> 9) - 5, 0));
        }
        for (int i = 1; i < run.count; i += 2) {
            tones[i] = tones[i - 1];
        }
    }

    ZVEResult process(const Band& band) {
        const auto read = [&](PixelRun& run) { readLumaPlane(band, run); };
        ink.boxes.start(band);
        lumas.start(band, band.ctx.bounds(), readLumaPlane);
        // The pairs, and so the runs, are counted from the rectangle's left edge.
        forEachRunOf({0, band.rect.top, band.width(), band.rect.bottom}, [&](PixelRun& run) {
            run.x += band.rect.left;
            int16_t tones[PixelRun::kCapacity];
            posterize(run, tones);
            const RunSums sums = ink.boxes.under(run, read);
            read(run);
            for (int i = 0; i < run.count; ++i) {
                const int luma = run.channel[0][i], tone = tones[i];
                const int inked = Cartoon::inked(luma, Cartoon::kHigherBlackPoint);
                run.channel[0][i] = int16_t(ink.keepsUp(luma, sums.channel[0][i]) ? tone : inked);
            }
            writeLumaPlane(band, run);
        });
        return ZVE_OK;
    }
};

}  // namespace

static_assert(sizeof(LocalMeanParams) == 8);

constexpr Effect kLocalMean{.id = ZVE_EFFECT_LocalMean,
                            .params = kTakes<LocalMeanParams>,
                            .accepts = kThreePlanes | kGrey,
                            .setUp = prepare<LocalMean>,
                            .routes = {kRoute<LocalMean, &LocalMean::process, kThreePlanes - kPlanar444>}};

}  // namespace ozve::spatial
