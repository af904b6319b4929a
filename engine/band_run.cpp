// A mode over a whole image: four bands of rows, each with its own thread, effect instance and quarter of the texture.
#include "effects/core/instance/instance.h"
#include "engine/engine.h"
#include "engine/geometry.h"
#include "engine/images.h"
#include "platform/side_by_side.h"

namespace ozve {
namespace {

constexpr int kBands = 4;

struct BandJob {
    const ImageEngineCtx& engine;
    const MBitmap &src, &dst;
    int index;
    int top, bottom;

    ZVEResult run() const {
        const Mode& mode = engine.mode;
        if (mode.effect && mode.blend != TextureBlend::RemoveScreen) {
            ZVE_TRY(runEffect(src));
            return mode.blend == TextureBlend::None ? ZVE_OK : layTexture();
        }
        // A blend leaves out the fourth byte, and the last row or column of an odd size.
        copyRows(dst, src, top, bottom);
        ZVE_TRY(layTexture());
        return mode.effect ? runEffect(dst) : ZVE_OK;
    }

    ZVEResult runEffect(const MBitmap& from) const {
        const Mode& mode = engine.mode;
        OwnedEffect effect;
        ZVE_TRY(createEffect(dst, from, {mode.effect, mode.params.words, mode.params.size}, effect));
        return Instance::behind(effect.get())->processPart(planesOf(dst), planesOf(from), {0, top, dst.width, bottom});
    }

    // The band's file is stretched to the texture's width and the band's height. Only the image's columns are made.
    ZVEResult scaleTexture(const TexturePlacement& placement, OwnedBitmap& scaled) const {
        OwnedBitmap file;
        ZVE_TRY(loadBandTexture(engine.resourceDir, engine.mode.number, index, file));
        Conversion stretch;
        ZVE_TRY(stretch.create(
            {scaled->format, placement.width, scaled->height}, file,
            {.interpolation = MPP_NEAREST, .geometry = engine.textureGeometry, .strategy = MPP_STRATEGY_SPLIT}));
        const MRect columns{placement.mergeRect.left, 0, placement.mergeRect.right, scaled->height};
        return stretch.run(scaled, file, &columns, {columns.left, 0});
    }

    ZVEResult layTexture() const {
        const Mode& mode = engine.mode;
        const TexturePlacement placement = placeTexture(mode.number, dst.width, dst.height);
        const MRect rect{0, 0, widthOf(placement.mergeRect), std::min(bottom, heightOf(placement.mergeRect)) - top};
        if (isEmpty(rect)) return ZVE_OK;

        OwnedBitmap scaled;
        ZVE_TRY(scaled.allocateUnset(textureFormatOf(mode.blend), rect.right, rect.bottom));
        ZVE_TRY(scaleTexture(placement, scaled));
        const MBitmap band = rowsFrom(dst, top);
        return blendTexture(mode.blend, {&band, &band, &scaled.get(), &rect, mode.opacity});
    }
};

ZVEResult checkTextureFits(const ImageEngineCtx& engine, const MBitmap& image) {
    if (engine.mode.blend == TextureBlend::None) return ZVE_OK;
    if (!canBlend(engine.mode.blend, image.format)) return ZVE_ERR_UNSUPPORTED;
    const bool hasEngineSize = image.width == engine.width && image.height == engine.height;
    return hasEngineSize && std::max(image.width, image.height) <= MPP_MAX_SIZE ? ZVE_OK : ZVE_ERR_INVALID;
}

ZVEResult crayonInRgb(ImageEngineCtx& engine, MBitmap src, MBitmap dst) {
    if (engine.workIn.empty()) return ZVE_ERR_INVALID;
    src.format = dst.format = src.format | MPF_BT601_FULL;
    ZVE_TRY(ZVEResample(&src, &engine.workIn.get()));
    ZVE_TRY(ZVEDoEffectEX(&engine, &engine.workIn.get(), &engine.workOut.get()));
    return ZVEResample(&engine.workOut.get(), &dst);
}

}  // namespace
}  // namespace ozve

using namespace ozve;

ZVEResult ZVEDoEffectEX(ImageEngineCtx* engine, const MBitmap* src, const MBitmap* dst) {
    if (!engine) return ZVE_ERR_INVALID;
    ZVE_TRY(checkPair(src, dst));
    ZVE_TRY(checkTextureFits(*engine, *src));

    // No two bands share a row of chroma. The last takes what is over, and is all there is of a very low image.
    const int rows = src->format == MPF_NV21 ? src->height / kBands & ~1 : src->height / kBands;
    const int first = rows == 0 ? kBands - 1 : 0;
    return runSideBySide(kBands - first, [&](int job) {
        const int index = first + job;
        return BandJob{*engine, *src, *dst, index, index * rows, index == kBands - 1 ? src->height : (index + 1) * rows}
            .run();
    });
}

ZVEResult ZVEDoEffect(ImageEngineCtx* engine, ZVEImage* image) {
    if (!engine) return ZVE_ERR_INVALID;
    if (engine->mode.number == ZVE_MODE_CRAYON && image &&
        (image->format == ZVE_IMAGE_YUYV || image->format == ZVE_IMAGE_NV21)) {
        // The last step converts into the image, and fails, if it does, before it writes.
        MBitmap host;
        ZVE_TRY(bitmapOfImage(image, host));
        return crayonInRgb(*engine, host, host);
    }
    return replaceImage(image, &engine->output,
                        [&](const MBitmap& src, const MBitmap& dst) { return ZVEDoEffectEX(engine, &src, &dst); });
}
