/*
 * Breaks the picture into shards over its own negative, then adds contrast and facet light. The
 * first pass lays two shards on the source in scratch memory, and the second builds the output,
 * whose last shard reads that finished picture. One set of mask positions, worked out by `crop`,
 * serves every shard, so all the shard masks must have the same size.
 */
#include "filters/looks/geometric/shards.h"
#include "filters/toolkit/texel_layers.h"

namespace ozve::geometric {
namespace {

// A colour negative, broken by shards that show zoomed and shifted copies, most of them in their true colours.
struct NegativeShards {
    // Slots follow the order of the list that `prepare` decodes, not the numbers in the texture
    // names, so the two must change together.
    enum { kNegativeZoom, kNearZoom, kCloseUp, kShrunk, kShifted, kNegativeShift, kFacets };

    PairTable litAndCurved;

    ZVEResult prepare(EffectCtx& ctx) {
        const Lut contrast = spline({{0, 0}, {59, 49}, {205, 217}, {255, 255}});
        // The contrast curve is built into the table, so one lookup both curves the level and
        // lights it.
        litAndCurved.fill([&](int light, int level) { return softLightDouble(light, contrast[level]); });
        return ctx.resources.decode({embedded::ShardsInvertTextureLayer5, embedded::ShardsInvertTextureLayer4,
                                     embedded::ShardsInvertTextureLayer3, embedded::ShardsInvertTextureLayer2,
                                     embedded::ShardsInvertTextureLayer1, embedded::ShardsInvertTextureLayer6,
                                     embedded::ShardsInvertTextureLayer7});
    }

    ZVEResult process(const Band& band) const {
        ScratchImage scratch;
        Shards shards;
        Sampler facets;
        ZVE_TRY(scratch.allocate(band));
        ZVE_TRY(shards.crop(band, band.ctx.resources[kNegativeZoom]));
        ZVE_TRY(facets.stretch(band.ctx.resources[kFacets], band, {.overRectangle = true}));

        // The last shard shows the source with two of the others on it.
        forEachRun(scratch.into(band), [&](PixelRun& run) { layShrunkAndShifted(band, shards, run); });
        // Must be complete before the second pass starts, because the last shard reads it 3 % of
        // the height below the row being written.
        const FramePicture broken(band, scratch.rows());
        const Place shift{-(band.width() / 25), 3 * band.height() / 100};

        forEachRun(band, [&](PixelRun& run) {
            layZoomsAndInvert(band, shards, run);
            layShrunkAndShifted(band, shards, run);
            // Inverting, laying the copy and inverting again makes only that copy negative: a
            // level of 200 elsewhere goes to 55 and back, while a fully covering 200 ends as 55.
            run.apply(negative);
            shards.layCopy(run, band.ctx.resources[kNegativeShift], broken, [&](Place p) { return p + shift; });
            run.apply(negative);
            blendByMask(run, litAndCurved, facets.under(run));
        });
        return ZVE_OK;
    }

    // Multiplies before it divides, since 85 / 100 in whole numbers is 0; position 10 at 85 %
    // gives 8.
    static Place scaled(Place p, int numerator, int denominator) {
        return {p.x * numerator / denominator, p.y * numerator / denominator};
    }

    static void layZoomsAndInvert(const Band& band, const Shards& shards, PixelRun& run) {
        const FramePicture source(band, band.src);
        const auto zoom = [&](int slot, int percent, int percentAcross, int percentDown) {
            // The offset is added before scaling, and a smaller percentage magnifies more. At 60 %
            // and 66 % across, a frame 1000 wide reads columns 396 to 995.
            const Place offset{percentAcross * band.width() / 100, percentDown * band.height() / 100};
            shards.layCopy(run, band.ctx.resources[slot], source,
                           [&](Place p) { return scaled(p + offset, percent, 100); });
        };
        zoom(kNegativeZoom, 85, 0, 10);
        // The copy laid so far turns negative with the background; the two zooms below keep their
        // true colours.
        run.apply(negative);
        zoom(kNearZoom, 89, 7, 3);
        zoom(kCloseUp, 60, 66, 51);
    }

    static void layShrunkAndShifted(const Band& band, const Shards& shards, PixelRun& run) {
        const FramePicture source(band, band.src);
        const Place offset{-(8 * band.width() / 100), band.height() / 25};
        const Place shift{-(65 * band.width() / 1000), band.height() / 50};
        shards.layCopy(run, band.ctx.resources[kShrunk], source, [&](Place p) { return scaled(p + offset, 100, 93); });
        shards.layCopy(run, band.ctx.resources[kShifted], source, [&](Place p) { return p + shift; });
    }
};

}  // namespace

constexpr Effect kShardsInvert = lookRow<NegativeShards>(ZVE_EFFECT_ShardsInvert, ShardsInvert_RGB);

}  // namespace ozve::geometric

ZVE_DEFINE_FILTER(ShardsInvert_RGB, geometric::NegativeShards)
