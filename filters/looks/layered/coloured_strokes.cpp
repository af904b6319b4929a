/*
 * Turns the picture grey and multiplies the host's colour into it where a stroke texture is
 * opaque. The host's variant picks the texture that prepare decodes, and process cuts it to the
 * band's shape and reads nothing but its alpha.
 */
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

// coverCrop in double precision: its margins are halved before their fractions are dropped.
MRect centredCrop(const Texture& texture, const Band& band) {
    // The side that is too long is cut equally at both ends. For a square band and a 300 by 200
    // texture, 200 columns are kept, from 50 up to 250, and all the rows.
    const double shape = double(band.width()) / band.height(), textureShape = double(texture.width) / texture.height;
    const double columns = shape < textureShape ? shape * texture.height : texture.width;
    const double rows = shape > textureShape ? texture.width / shape : texture.height;
    const int left = toInt((texture.width - columns) * 0.5), top = toInt((texture.height - rows) * 0.5);
    return {left, top, left + toInt(columns), top + toInt(rows)};
}

// Black and white, with a few strokes of the host's colour across the middle.
struct PaintStrokes02 {
    // The host's variant is the index, so the order matters: 1 gives TextureD and 3 gives
    // TextureA.
    static constexpr Embedded kStrokes[] = {embedded::PaintStrokes02TextureB, embedded::PaintStrokes02TextureD,
                                            embedded::PaintStrokes02TextureC, embedded::PaintStrokes02TextureA};

    static bool knowsVariant(const EffectCtx& ctx) { return ctx.filterParams.variant < std::size(kStrokes); }

    ZVEResult prepare(EffectCtx& ctx) {
        // An unknown variant decodes nothing and still succeeds here; process must then refuse it
        // before it touches resource 0.
        return knowsVariant(ctx) ? ctx.resources.decode({kStrokes[ctx.filterParams.variant]}) : ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        if (!knowsVariant(band.ctx)) return ZVE_ERR_INVALID;
        const MRect crop = centredCrop(band.ctx.resources[0], band);
        Sampler sampler;
        ZVE_TRY(sampler.stretch(band.ctx.resources[0], band, {.overRectangle = true, .part = &crop}));

        const uint8_t* bytes = band.ctx.filterParams.color;
        const Rgb colour{bytes[0], bytes[1], bytes[2]};
        // Alpha counts twice, in the ink's mix and in the weight. A weight of 0 returns the level,
        // and a black level stays black under any ink. At full weight a level of 128 under a mixed
        // ink of 200 comes to 128 * 200 / 255, about 100.
        const auto paint = [intensity = intensityOf(band.ctx)](int ink, int level, int alpha) {
            const int weight = over100(intensity * alpha);
            const int product = int(uint32_t(level * weight * alphaLayer255(ink, level, alpha)) / 255);
            return over255(product + level * (255 - weight));
        };
        forEachRun(band, [&](PixelRun& run) {
            run.apply(kLightFilm);
            const Texels strokes = sampler.under(run);
            // The level is read from red alone, so the black and white step has to come first.
            run.apply([&](Rgb pixel, int x) { return perChannel(paint, colour, pixel.r, strokes[x].alpha); });
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kPaintStrokes02 =
    lookRow<PaintStrokes02>(ZVE_EFFECT_PaintStrokes02, PaintStrokes02_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(PaintStrokes02_RGB, layered::PaintStrokes02)
