/*
 * Blends a picture towards a second layer or a flat colour, with an optional mask that holds the
 * blend back. `prepare` limits the strength, brings the fill colour into the image's own samples
 * and notes in the context whether a layer is wanted. `process` picks the sample depth for the
 * layout, and both it and `generic` end in `blend`, which fills a target run beside the picture's
 * run and mixes the two.
 */
#include "effects/kernels/point/merge.h"

#include "effects/kernels/point/basic_effect.h"
#include "image/colour_matrix.h"

namespace ozve::point {
namespace {

static_assert(sizeof(MergeFillColorParams) == 8);

// Done once for the fill colour, so the blend can treat Y, U and V like any three channels.
Rgb asYuvSamples(Rgb colour) {
    const auto component = [&](const MColorMatrixRow& row) {
        return toByte(row.c0 * float(colour.r) + row.c1 * float(colour.g) + row.c2 * float(colour.b) + row.offset);
    };
    const auto& rows = kBt601Full.rgbToYuv.row;
    return {component(rows[0]), component(rows[1]), component(rows[2])};
}

// `unusedBits` are those at the foot of each sample that take no part in the blend.
ZVEResult blend(const MergeFillColor& merge, const Band& band, Rgb unusedBits) {
    const EffectCtx& ctx = band.ctx;
    const auto towards = [](int source, int target, int unused, int weight, int shift) {
        const int from = source >> unused;
        // Both samples drop their unused bits before the mix, and the result has zeros there: with
        // 3 unused bits, 255 counts as 31 and returns as 248. At full strength the weight is 64800
        // of 65536, so a sample of 0 with a target of 200 reaches 197.
        return (from + (((target >> unused) - from) * weight >> shift)) << unused;
    };
    forEachSampleRun(band, ChromaFrom::LastPixel, [&](PixelRun& run) {
        // Has the same place and length as the picture's run, so `target[x]` is the pixel that
        // belongs to `p`.
        PixelRun target(run.x, run.y, run.count);
        if (ctx.hasLayer) {
            readRun(ctx, *ctx.layerRows, target);
        } else {
            target.apply([fill = merge.fillColor](Rgb) { return fill; });
        }
        if (!ctx.hasMask) {
            const int weight = merge.strength * MergeFillColor::kWeight;
            return run.apply([&](Rgb p, int x) { return perChannel(towards, p, target[x], unusedBits, weight, 16); });
        }
        const uint8_t* mask = ctx.maskRows->plane[0][run.y];
        const int weight = merge.strength * MergeFillColor::kMaskedWeight;
        // A mask value of 255 makes the weight 0 and keeps the picture. The largest weight, 100 *
        // 81 * 255, times a difference of 255 still fits an int.
        run.apply(
            [&](Rgb p, int x) { return perChannel(towards, p, target[x], unusedBits, weight * (255 - mask[x]), 21); });
    });
    return ZVE_OK;
}

}  // namespace

ZVEResult MergeFillColor::prepare(EffectCtx& ctx) {
    const auto params = ctx.params<MergeFillColorParams>();
    // Compared as unsigned: 0 becomes 1, and anything above 100 becomes 100.
    strength = int(std::clamp<uint32_t>(params.strength, 1, 100));
    const Rgb colour{params.red, params.green, params.blue};
    fillColor = ctx.is(kAnyRgb) ? colour : asYuvSamples(colour);
    ctx.mergeFillActive = true;
    ctx.hasLayer = ctx.effectId() == ZVE_EFFECT_MergeFillColor_Layer;
    return ZVE_OK;
}

ZVEResult MergeFillColor::process(const Band& band) const {
    const EffectCtx& ctx = band.ctx;
    // Red and blue have 5 bits in these layouts and green has 6, hence the 3, 2 and 3 unused.
    if (ctx.is(kRgb565 | kBgr565)) return blend(*this, band, {3, 2, 3});
    if (ctx.is(kOtherRgb) && ctx.pixelFormat != MPF_RGBX32 && ctx.pixelFormat != MPF_BGRX32) return ZVE_ERR_UNSUPPORTED;
    return generic(band);
}

ZVEResult MergeFillColor::generic(const Band& band) const { return blend(*this, band, {}); }

constexpr Effect kMergeLayer = basicRow<MergeFillColor>(ZVE_EFFECT_MergeFillColor_Layer, kAllButPacked422,
                                                        kAnyRgb | kNv21, kTakes<MergeFillColorParams>);
constexpr Effect kMergeFillColor = basicRow<MergeFillColor>(ZVE_EFFECT_MergeFillColor, kAllButPacked422,
                                                            kAnyRgb | kNv21, kTakes<MergeFillColorParams>);

}  // namespace ozve::point
