#include "filters/looks/neighbourhood/shared_steps.h"
#include "filters/toolkit/box_sums.h"

namespace ozve::neighbourhood {
namespace {

static_assert(sizeof(DefinitionParams) == 12);

// Relights each pixel by how it stands against its surroundings; or, for a negative strength, dims what outshines them.
struct Definition {
    BoxSums boxes;
    Lut stretch;
    std::array<int, 256> gains;  // by the surroundings' luma, in 1024ths
    int reciprocal;              // of the box's side, in 1024ths
    int weight;                  // of the result, in 256ths
    bool softens;

    ZVEResult prepare(EffectCtx& ctx) {
        const auto params = ctx.params<DefinitionParams>();
        const int strength = clampTo(params.strength, -100, 100);
        softens = strength < 0;
        weight = std::abs(strength) * 256 / 100;

        const double slope = 255.0 / (255 - clampTo(params.stretch, 0, 100));
        stretch = tabulate([&](int level) { return slope * level + 0.5; });
        gains = tableOf<int>([&](int luma) { return 255 * 1024 / std::max(stretch[luma], 1); });

        ZVE_TRY(boxes.prepare(ctx, clampTo(params.radius, 0, 100), softens ? 3 : 1));
        reciprocal = toInt(1024.0f / float(boxes.side()) + 0.5);
        ctx.window = Window::radius(boxes.side());
        return ZVE_OK;
    }

    static constexpr int meanOf(int sum, int reciprocal) {
        return std::min(reciprocal * (sum * reciprocal >> 10) >> 10, 255);
    }

    PixelRun softened(const PixelRun& run) {
        const RunSums sums = boxes.under(run);
        return after(run, [&, scale = reciprocal](Rgb pixel, int x) {
            return perChannel([&](int level, int sum) { return std::min(level, meanOf(sum, scale)); }, pixel, sums[x]);
        });
    }

    PixelRun relit(const Band& band, const PixelRun& run) {
        const RunSums sums = boxes.under(run, [&](PixelRun& lumas) {
            readRun(band.ctx, band.src, lumas);
            lumas.apply([](Rgb pixel) { return grey(luma150(pixel)); });
        });
        int gain[PixelRun::kCapacity];
        for (int i = 0; i < run.count; ++i) {
            gain[i] = gains[meanOf(sums.channel[0][i], reciprocal)];
        }
        const auto relight = [&](Rgb pixel, int x) {
            return pixel * std::min(gain[x - run.x] * luma150(pixel) >> 10, 255) >> 8;
        };
        return after(after(run, relight), stretch);
    }

    ZVEResult process(const Band& band) {
        boxes.start(band);
        forEachRun(band, [&](PixelRun& run) {
            const PixelRun result = softens ? softened(run) : relit(band, run);
            run.apply(
                [&, share = weight](Rgb pixel, int x) { return (result[x] * share + pixel * (256 - share)) >> 8; });
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kDefinition = lookRow<Definition>(ZVE_EFFECT_Definition, Definition_RGB, kTakes<DefinitionParams>);

}  // namespace ozve::neighbourhood

ZVE_DEFINE_FILTER(Definition_RGB, neighbourhood::Definition)
