// One effect over a whole image, on the calling thread.
#include <ozve/effects/spatial.h>
#include <ozve/engine/geometry.h>
#include <ozve/engine/rotation.h>

#include "engine/engine.h"
#include "engine/images.h"
#include "platform/result.h"

namespace ozve {
namespace {

// Builds an effect for this pair of images and runs it once. Both pointers are dereferenced from
// createEffect on, so the null test comes first. The effect is local to the call, so the
// parameters that entry points at need only live until runOnce returns.
ZVEResult runOnce(const MBitmap* src, const MBitmap* dst, const ZVEEffectEntry& entry) {
    if (!src || !dst) return ZVE_ERR_INVALID;
    OwnedEffect effect;
    ZVE_TRY(createEffect(*dst, *src, entry, effect));
    const PlaneSet to = planesOf(*dst), from = planesOf(*src);
    return ZVEProcess(effect.get(), &to, &from, nullptr);
}

// desc only points into the initializer list, whose array lives until the caller's full expression
// ends, so it must not be kept after Filter returns. The size is in bytes: {70, 60} gives 8.
ZVEResult filterWith(const MBitmap* src, const MBitmap* dst, uint32_t type, std::initializer_list<int32_t> words) {
    const ZVEEffectDesc desc{type, 0, words.begin(), uint32_t(words.size() * sizeof(int32_t))};
    return Filter(src, dst, &desc);
}

// One file for the whole texture, scaled to the whole of its place.
ZVEResult loadScaled(const ImageEngineCtx& engine, uint32_t type, const TexturePlacement& placement,
                     MPixelFormat format, OwnedBitmap& scaled) {
    ZVE_TRY(scaled.allocateUnset(format, placement.width, placement.height));
    OwnedBitmap file;
    // The name is chosen by the placed width, not the image's own. GetStringByID returns null for
    // a mode without files; the four modes that reach this line all have them.
    ZVE_TRY(loadTexture(engine.resourceDir, GetStringByID(type, placement.width, placement.height), file));
    return ZVEResample(&file.get(), &scaled.get());
}

// Every check on the arguments comes before the first write to dst. After that the texture is
// loaded before dst is filled, so a missing file leaves dst as it was.
ZVEResult runWithTexture(const ImageEngineCtx* engine, const MBitmap* src, const MBitmap* dst,
                         const ZVEEffectDesc& desc) {
    if (!engine) return ZVE_ERR_INVALID;
    ZVE_TRY(checkPair(src, dst));
    const TextureBlend blend = desc.type == ZVE_MODE_SUNSET ? TextureBlend::Screen : TextureBlend::Alpha;
    if (!canBlend(blend, src->format)) return ZVE_ERR_UNSUPPORTED;
    if (std::max(src->width, src->height) > MPP_MAX_SIZE) return ZVE_ERR_INVALID;

    const TexturePlacement placement = placeTexture(desc.type, src->width, src->height);
    OwnedBitmap texture;
    ZVE_TRY(loadScaled(*engine, desc.type, placement, textureFormatOf(blend), texture));
    if (desc.type == ZVE_MODE_SNOW) {
        // The blend below reads dst as its source, so dst must hold a full picture by then: the
        // filtered one for snow, a plain copy of src for the other modes.
        ZVE_TRY(Filter(src, dst, &desc));
    } else {
        copyRows(*dst, *src, 0, src->height);
    }
    return blendTexture(
        blend, {.dst = dst, .src = dst, .texture = &texture.get(), .rect = &placement.mergeRect, .clampsRows = true});
}

}  // namespace
}  // namespace ozve

using namespace ozve;

ZVEResult Filter(const MBitmap* src, const MBitmap* dst, const ZVEEffectDesc* desc) {
    if (!src || !dst || !desc) return ZVE_ERR_INVALID;
    // The bound is tested first, so findMode is asked only for types up to ZVE_MODE_SOFT_PINK.
    // Effect 0 stands for no effect and ends as unsupported.
    const EffectId effect = desc->type <= ZVE_MODE_SOFT_PINK ? findMode(desc->type)->effect : 0;
    return effect ? runOnce(src, dst, {effect, desc->params, desc->paramSize}) : ZVE_ERR_UNSUPPORTED;
}

ZVEResult ZVEAddEffect(const MBitmap* src, const MBitmap* dst, const ZVEEffectDesc* desc) {
    return Filter(src, dst, desc);
}

ZVEResult ZVERotate(const MBitmap* src, const MBitmap* dst, int32_t angle) {
    const StraightenParams interpolated{angle, 1};
    return runOnce(src, dst, {ZVE_EFFECT_Straighten, &interpolated, sizeof interpolated});
}

ZVEResult ZVEDoEffectEX_OLD2(ImageEngineCtx* engine, const MBitmap* src, const MBitmap* dst,
                             const ZVEEffectDesc* desc) {
    if (!desc) return ZVE_ERR_INVALID;
    switch (desc->type) {
    case ZVE_MODE_FLEETING_TIME:
    case ZVE_MODE_CRAYON: return Filter(src, dst, desc);
    case ZVE_MODE_SNOW:
    case ZVE_MODE_LIGHT:
    case ZVE_MODE_REFLECTION:
    case ZVE_MODE_SUNSET: return runWithTexture(engine, src, dst, *desc);
    // These three modes run with fixed words, so the caller's params and paramSize are ignored for
    // them.
    case ZVE_MODE_REVERSAL: return filterWith(src, dst, desc->type, {100});
    case ZVE_MODE_WARM_LOMO: return filterWith(src, dst, desc->type, {70, 60});
    case ZVE_MODE_COLD_LOMO: return filterWith(src, dst, desc->type, {60, 50});
    default: return ZVE_ERR_UNSUPPORTED;
    }
}

ZVEResult ZVEDoEffectEX_OLD(ImageEngineCtx* engine, ZVEImage* image, const ZVEEffectDesc* desc) {
    if (!desc) return ZVE_ERR_INVALID;
    // A null engine is not refused here, because only the texture modes need one: runWithTexture
    // returns ZVE_ERR_INVALID for it, while the others go on to Filter.
    return replaceImage(image, engine ? &engine->output : nullptr, [&](const MBitmap& src, const MBitmap& dst) {
        return ZVEDoEffectEX_OLD2(engine, &src, &dst, desc);
    });
}
