// The built-in processing: from a context to the filter that its effect has for the image's layout.
#include "effects/core/vocabulary/context.h"

namespace ozve {
namespace {

// Shared end of both processing routes: refuses a missing filter, then hands the layer and mask
// rows over through the context, since a filter's own arguments carry only destination and source.
ZVEResult run(ZVEFilter* filter, EffectCtx& ctx, const MRect* rect, const PlaneRows* dst, const PlaneRows* src,
              const PlaneRows* layer, const PlaneRows* mask) {
    if (!filter) return ZVE_ERR_UNSUPPORTED;
    // Only while mergeFillActive is set does a context that has a layer or mask insist on its
    // rows; otherwise null rows go through.
    if (ctx.mergeFillActive && ((ctx.hasLayer && !layer) || (ctx.hasMask && !mask))) return ZVE_ERR_INVALID;
    // Overwritten on every call, so that rows from an earlier band are not used again.
    ctx.layerRows = layer;
    ctx.maskRows = mask;
    return filter(&ctx, rect, dst, src);
}

}  // namespace
}  // namespace ozve

using namespace ozve;

ZVEResult ZVEEffectProcess_C_Optimized(EffectCtx* ctx, const MRect* rect, const PlaneRows* dst, const PlaneRows* src,
                                       const PlaneRows* layer, const PlaneRows* mask) {
    return ctx ? run(ctx->routedFilter(), *ctx, rect, dst, src, layer, mask) : ZVE_ERR_INVALID;
}

ZVEResult ZVEEffectProcess_C_Slow(EffectCtx* ctx, const MRect* rect, const PlaneRows* dst, const PlaneRows* src,
                                  const PlaneRows* layer, const PlaneRows* mask) {
    if (!ctx) return ZVE_ERR_INVALID;
    // An empty rectangle counts as done, while a null one is passed on to the filter.
    if (rect && isEmpty(*rect)) return ZVE_OK;
    return run(ctx->effect->generic, *ctx, rect, dst, src, layer, mask);
}

ZVEResult ZVEEffectProcess_C(EffectCtx* ctx, const MRect* rect, const PlaneRows* dst, const PlaneRows* src,
                             const PlaneRows* layer, const PlaneRows* mask) {
    const ZVEResult result = ZVEEffectProcess_C_Optimized(ctx, rect, dst, src, layer, mask);
    // Running out of memory is final; any other failure, a missing routed filter included, gets a
    // second try with the effect's generic filter.
    if (result == ZVE_OK || result == ZVE_ERR_NO_MEMORY) return result;
    return ZVEEffectProcess_C_Slow(ctx, rect, dst, src, layer, mask);
}
