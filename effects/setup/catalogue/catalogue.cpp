/*
 * Finds an effect by its ID and readies a context for it. SetupEffect keeps a fixed order: the
 * effect and the layouts it accepts, then the parameters, then setUp, and last a check of the
 * window that setUp leaves. The first failure ends it, with the context partly filled.
 */
#include "effects/setup/catalogue/catalogue.h"

#include "effects/kernels/adjustments/family.h"
#include "effects/kernels/point/family.h"
#include "effects/kernels/retouch/family.h"
#include "effects/kernels/spatial/family.h"
#include "filters/looks/geometric/family.h"
#include "filters/looks/layered/family.h"
#include "filters/looks/multiformat/family.h"
#include "filters/looks/neighbourhood/family.h"
#include "filters/looks/softlight/family.h"
#include "filters/looks/texture/family.h"
#include "filters/looks/tone/family.h"

namespace ozve {
namespace {

// Searched in this order, so the first of two equal IDs would win. A family that is not listed
// cannot be found.
constexpr std::initializer_list<const Effect*> kFamilies[] = {
    point::kFamily,     spatial::kFamily,     retouch::kFamily,      adjustments::kFamily,
    tone::kFamily,      multiformat::kFamily, layered::kFamily,      texture::kFamily,
    softlight::kFamily, geometric::kFamily,   neighbourhood::kFamily};

// No effect needs to see further than across the largest image and back.
constexpr int kMaxMargin = 2 * ZVE_MAX_IMAGE_SIDE + 2;

ZVEResult ParseEffectParams(EffectCtx& ctx, const ZVEEffectEntry& entry) {
    const ParamShape& shape = ctx.effect->params;
    // An effect without parameters ignores what it is sent, and an entry of size 0 leaves the
    // context's bytes as they are. Any other size must match exactly.
    if (shape.size == 0 || entry.paramSize == 0) return ZVE_OK;
    if (entry.paramSize != shape.size || !entry.params) return ZVE_ERR_INVALID;
    std::memcpy(ctx.paramBytes, entry.params, shape.size);
    if (shape.isFilterBlock) ctx.filterParams = ctx.params<FilterParamBlock>();
    return ZVE_OK;
}

bool isSound(const Window& window) {
    const auto [least, most] = std::minmax(window.marginRows, window.marginColumns);
    return least >= 0 && most <= kMaxMargin;
}

}  // namespace

const Effect* findEffect(EffectId id) {
    for (const auto& family : kFamilies) {
        for (const Effect* effect : family) {
            if (effect->id == id) return effect;
        }
    }
    return nullptr;
}

ZVEResult SetupEffect(EffectCtx& ctx, const ZVEEffectEntry& entry) {
    ctx.effect = findEffect(entry.effectId);
    if (!ctx.effect || !ctx.is(ctx.effect->accepts)) return ZVE_ERR_UNSUPPORTED;
    ZVE_TRY(ParseEffectParams(ctx, entry));
    ZVE_TRY(ctx.effect->setUp(ctx));
    return isSound(ctx.window) ? ZVE_OK : ZVE_ERR_INVALID;
}

}  // namespace ozve
