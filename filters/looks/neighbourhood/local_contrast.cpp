/*
 * Compares each pixel with the mean of a square box around it. A strength of 0 or more takes the
 * luma of the box, looks up a gain for it, scales the pixel and stretches the result; a negative
 * strength caps each channel at its own box mean. process then mixes the result with the original
 * by weight, so a strength of 0 changes nothing.
 */
#include "filters/looks/neighbourhood/shared_steps.h"
#include "filters/toolkit/box_sums.h"

namespace ozve::neighbourhood {
namespace {

static_assert(sizeof(DefinitionParams) == 12);

// Relights each pixel by how it stands against its surroundings; or, for a negative strength, dims what outshines them.
struct Definition {
    Lut stretch;
    std::array<int, 256> gains;  // by the surroundings' luma, in 1024ths
    int reciprocal;              // of the box's side, in 1024ths
    int weight;                  // of the result, in 256ths
    int radius;
    bool softens;

    ZVEResult prepare(EffectCtx& ctx) {
        const auto params = ctx.params<DefinitionParams>();
        const int strength = clampTo(params.strength, -100, 100);
        softens = strength < 0;
        // A strength of 50 or -50 gives 128, an even mix; 100 gives 256, which leaves nothing of
        // the original.
        weight = std::abs(strength) * 256 / 100;

        const double slope = 255.0 / (255 - clampTo(params.stretch, 0, 100));
        stretch = tabulate([&](int level) { return slope * level + 0.5; });
        // The lower limit of 1 avoids a division by zero where the surroundings are black.
        gains = tableOf<int>([&](int luma) { return 255 * 1024 / std::max(stretch[luma], 1); });

        radius = clampTo(params.radius, 0, 100);
        reciprocal = toInt(1024.0f / float(2 * radius + 1) + 0.5);
        ctx.window = Window::radius(2 * radius + 1);
        return ZVE_OK;
    }

    static constexpr int meanOf(int sum, int reciprocal) {
        // Divides by the box's area as two multiplications by the reciprocal of its side. The
        // shift in between keeps the products small, and the limit catches a reciprocal that was
        // rounded up.
        return std::min(reciprocal * (sum * reciprocal >> 10) >> 10, 255);
    }

    PixelRun softened(BoxSums& boxes, const PixelRun& run) const {
        const RunSums sums = boxes.under(run);
        return after(run, [&, scale = reciprocal](Rgb pixel, int x) {
            return perChannel([&](int level, int sum) { return std::min(level, meanOf(sum, scale)); }, pixel, sums[x]);
        });
    }

    PixelRun relit(BoxSums& boxes, const Band& band, const PixelRun& run) const {
        const RunSums sums = boxes.under(run, [&](PixelRun& lumas) {
            readRun(band.ctx, band.src, lumas);
            lumas.apply([](Rgb pixel) { return grey(luma150(pixel)); });
        });
        int gain[PixelRun::kCapacity];
        for (int i = 0; i < run.count; ++i) {
            gain[i] = gains[meanOf(sums.channel[0][i], reciprocal)];
        }
        const auto relight = [&](Rgb pixel, int x) {
            // Surroundings stretched to 128 have a gain of 2040. A pixel of luma 64 is then scaled
            // by 127/256, about half, while one of luma 128 or more gets 255/256 and hardly
            // changes.
            return pixel * std::min(gain[x - run.x] * luma150(pixel) >> 10, 255) >> 8;
        };
        return after(after(run, relight), stretch);
    }

    // The sums are the call's own, as wide as the image.
    ZVEResult process(const Band& band) const {
        BoxSums boxes;
        // Capping works on each channel and needs three sums; relighting needs only the sum of the
        // lumas.
        ZVE_TRY(boxes.prepare(band.ctx, radius, softens ? 3 : 1));
        boxes.start(band);
        forEachRun(band, [&](PixelRun& run) {
            const PixelRun result = softens ? softened(boxes, run) : relit(boxes, band, run);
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
