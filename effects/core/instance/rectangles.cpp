/*
 * Tells a host which source rectangle an output needs, or which output a source rectangle can
 * give, using the summed margins of the chain. An effect with its own sourceRectOf goes another
 * way: ZVECalcRect stores the output rectangle in the context, and processing writes that one, so
 * the call must come before the band is processed.
 */
#include "effects/core/instance/instance.h"

namespace ozve {
namespace {

MRect grown(const MRect& rect, int64_t columns, int64_t rows) {
    // Negative amounts shrink the rectangle.
    return {saturateToInt(rect.left - columns), saturateToInt(rect.top - rows), saturateToInt(rect.right + columns),
            saturateToInt(rect.bottom + rows)};
}

// At an edge of the image there is nothing more to wait for: the output reaches it when the source does.
void followEdges(MRect& dst, const MRect& src, const MRect& image) {
    if (src.left == image.left) dst.left = image.left;
    if (src.top == image.top) dst.top = image.top;
    if (src.right == image.right) dst.right = image.right;
    if (src.bottom == image.bottom) dst.bottom = image.bottom;
}

}  // namespace
}  // namespace ozve

using namespace ozve;

ZVEResult ZVECalcRect(EffectHandle handle, MRect* dstRect, MRect* srcRect) {
    Instance* instance = Instance::usable(handle);
    if (!instance || !dstRect || !srcRect) return ZVE_ERR_INVALID;
    EffectCtx& ctx = instance->first->ctx;
    const MRect image = ctx.bounds();

    if (ctx.sourceRectOf) {
        const bool cornerInside = dstRect->left < image.right && dstRect->top < image.bottom;
        if (!contains(image, *dstRect) || !cornerInside) return ZVE_ERR_INVALID;
        *srcRect = ctx.sourceRectOf(ctx, *dstRect);
        ctx.outputRect = *dstRect;
        return ZVE_OK;
    }

    const Window window = instance->window();
    // An all-zero output rectangle asks for the output to be derived from the source.
    if (*dstRect != MRect{}) {
        *srcRect = intersection(grown(*dstRect, window.marginColumns, window.marginRows), image);
    } else {
        *dstRect = grown(*srcRect, -window.marginColumns, -window.marginRows);
        followEdges(*dstRect, *srcRect, image);
        if (dstRect->top > dstRect->bottom || dstRect->left > dstRect->right) *dstRect = {};
    }
    // With a margin of 2, an output starting at 2 needs a source from 0; that touches the image's
    // edge, so the output is widened to start at 0.
    followEdges(*dstRect, *srcRect, image);
    return ZVE_OK;
}

ZVEResult ZVECalcRectReset(EffectHandle handle) {
    Instance* instance = Instance::usable(handle);
    if (!instance) return ZVE_ERR_INVALID;
    instance->lastBand = {};
    // No band inside the image continues an all-zero one, so the next starts a new sequence.
    return ZVE_OK;
}

ZVEResult ZVEGetMaxOutLine(EffectHandle handle, uint32_t rows, uint32_t* outputRows) {
    const Instance* instance = Instance::usable(handle);
    if (!instance || !outputRows) return ZVE_ERR_INVALID;
    *outputRows =
        uint32_t(std::min<int64_t>(int64_t{rows} + instance->window().marginRows, instance->first->ctx.srcHeight));
    return ZVE_OK;
}
