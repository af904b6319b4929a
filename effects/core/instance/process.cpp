// Band processing: from the host's planes and rectangle to the rectangles and row tables of each step.
#include <utility>

#include "effects/core/instance/instance.h"

namespace ozve {
namespace {

// The arguments of one call. The source's pointers address the pixel under the corner of `rect`, the layer's and the
// mask's their own pixel under it, and the destination's the output's corner, moved back as far as clipping moved
// `rect`'s on; the corners may lie outside the image.
struct Call {
    const PlaneSet* dst;
    const PlaneSet* src;
    const PlaneSet* layer;
    const PlaneSet* mask;
    MergeRect rect;
};

bool hasPlanes(const PlaneSet* planes, uint32_t count) {
    return planes && std::all_of(planes->plane, planes->plane + count, [](const uint8_t* plane) { return plane; });
}

MRect placed(int x, int y, Extent size) {
    return {x, y, saturateToInt(x + size.width), saturateToInt(y + size.height)};
}

MRect clippedRect(const Instance& instance, const MergeRect& rect) {
    MRect clipped = intersection({rect.left, rect.top, rect.right, rect.bottom}, instance.first->ctx.bounds());
    if (!instance.clipsToLayerAndMask) return clipped;
    if (instance.hasLayer) clipped = intersection(clipped, placed(rect.layerX, rect.layerY, instance.layerSize));
    if (instance.hasMask) clipped = intersection(clipped, placed(rect.maskX, rect.maskY, instance.maskSize));
    return clipped;
}

// A layer at an odd position has its chroma half a sample away from the image's: the image's sample k lies on the
// layer's sample k - position / 2 (see RowTables::behindSamples). Along that axis the image's samples up to that of
// `last` must all have one in the layer. Those from the band's first on do, as it starts inside the layer.
bool layerHasChroma(int64_t last, int64_t position, int64_t size, int shift) {
    return (last >> shift) - position / (1 << shift) <= (size - 1) >> shift;
}

bool layerHasChroma(const Instance& instance, const MergeRect& rect, const MRect& band) {
    const EffectCtx& ctx = instance.first->ctx;
    if (!instance.clipsToLayerAndMask || !instance.hasLayer || !ctx.is(kThreePlanes)) return true;
    const PlaneShape shape = planeShape(ctx, 1);
    return layerHasChroma(band.right - 1, rect.layerX, instance.layerSize.width, shape.shiftX) &&
           layerHasChroma(band.bottom - 1, rect.layerY, instance.layerSize.height, shape.shiftY);
}

// A band that does not continue the last one starts a sequence. Below the top of the image each step then has to skip
// the rows for which it lacks the ones above.
void joinSequence(Instance& instance, const MRect& band) {
    const MRect last = std::exchange(instance.lastBand, band);
    if (last.bottom == band.top && last.left == band.left && last.right == band.right) return;
    int firstRow = band.top;
    for (Step* step = instance.first.get(); step; step = step->next.get()) {
        if (firstRow != 0) firstRow = std::min(firstRow + step->ctx.window.marginRows, INT32_MAX / 2);
        step->nextRow = firstRow;
    }
}

// What each step outputs over the whole call, which the cascade hands it a few rows at a time; and so what the call
// outputs.
MRect planOutputs(Instance& instance, const MRect& band) {
    MRect rect = band;
    for (Step* step = instance.first.get(); step; step = step->next.get()) {
        const bool hadColumns = widthOf(rect) > 0;
        rect = step->outputOf(rect);
        if (!hadColumns) rect.right = rect.left;
        step->callOutput = rect;
    }
    return rect;
}

// Hands `input` to the first step, what that outputs to the second, and so on, for as long as there is any.
ZVEResult cascade(Instance& instance, MRect input) {
    for (Step* step = instance.first.get(); step; step = step->next.get()) {
        step->ctx.srcBandRect = input;
        const MRect output = step->outputOf(input);
        if (isEmpty(output)) break;
        step->nextRow = output.bottom;
        const RowTables& dst = step->next ? step->next->source : instance.dst;
        ZVE_TRY(step->run(output, step->callOutput, dst.rows(), instance.layer.rows(), instance.mask.rows()));
        input = output;
    }
    return ZVE_OK;
}

ZVEResult runBand(Instance& instance, const MRect& band, const MRect& output) {
    Step& first = *instance.first;
    if (first.ctx.sourceRectOf) {
        first.ctx.srcBandRect = band;
        return isEmpty(output)
                   ? ZVE_OK
                   : first.run(output, output, instance.dst.rows(), instance.layer.rows(), instance.mask.rows());
    }
    const int rowsAtOnce = instance.isChain() ? kCascadeRows : heightOf(band);
    for (int top = band.top; top < band.bottom; top += rowsAtOnce) {
        ZVE_TRY(cascade(instance, {band.left, top, band.right, std::min(top + rowsAtOnce, band.bottom)}));
    }
    return ZVE_OK;
}

// The host's pointers address the corners that PlaneSet and ZVEProcess say; the tables index the image.
void pointTables(Instance& instance, const Call& call, const MRect& band, const MRect& output) {
    const MergeRect& rect = call.rect;
    RowTables& source = instance.first->source;
    source.pointAt(source.behind(*call.src, rect.left, rect.top));

    // From a layer's or a mask's own pixel under the corner to its top-left pixel, and from there to its place.
    const auto placed = [&](RowTables& tables, const PlaneSet& planes, int64_t x, int64_t y) {
        tables.pointAt(tables.behindSamples(tables.behind(planes, rect.left - x, rect.top - y), x, y));
    };
    if (instance.hasLayer) placed(instance.layer, *call.layer, rect.layerX, rect.layerY);
    if (instance.hasMask) placed(instance.mask, *call.mask, rect.maskX, rect.maskY);

    // `dst` addresses the output's top-left pixel, moved back as far as clipping moved the rectangle's corner on.
    RowTables& dst = instance.dst;
    const PlaneSet atBand =
        dst.behind(dst.behind(*call.dst, rect.left, rect.top), -int64_t{band.left}, -int64_t{band.top});
    dst.pointAt(dst.behind(atBand, output.left, output.top));
}

// On return `output` is what was written, unless nothing of the rectangle lay inside the image.
ZVEResult ZVEProcessIn(Instance& instance, const Call& call, MRect& output) {
    const EffectCtx& ctx = instance.first->ctx;
    const MergeRect& rect = call.rect;
    if (!hasPlanes(call.dst, ctx.planeCount) || !hasPlanes(call.src, ctx.planeCount)) return ZVE_ERR_INVALID;
    if (instance.hasLayer && !hasPlanes(call.layer, ctx.planeCount)) return ZVE_ERR_INVALID;
    if (instance.hasMask && !hasPlanes(call.mask, 1)) return ZVE_ERR_INVALID;
    if (rect.right <= rect.left || rect.bottom <= rect.top) return ZVE_ERR_INVALID;

    const MRect band = clippedRect(instance, rect);
    if (isEmpty(band)) return ZVE_OK;
    if (!layerHasChroma(instance, rect, band)) return ZVE_ERR_INVALID;
    joinSequence(instance, band);
    output = ctx.sourceRectOf ? ctx.outputRect : planOutputs(instance, band);

    pointTables(instance, call, band, output);
    return runBand(instance, band, output);
}

}  // namespace
}  // namespace ozve

using namespace ozve;

ZVEResult ZVEMerge(EffectHandle handle, const PlaneSet* dst, const PlaneSet* src, const PlaneSet* layer,
                   const PlaneSet* mask, MergeRect* rect) {
    Instance* instance = Instance::usable(handle);
    if (!instance) return ZVE_ERR_INVALID;
    const EffectCtx& ctx = instance->first->ctx;
    const Call call{dst, src, layer, mask, rect ? *rect : MergeRect{0, 0, ctx.srcWidth, ctx.srcHeight}};

    MRect output{call.rect.left, call.rect.top, call.rect.right, call.rect.bottom};
    const ZVEResult result = ZVEProcessIn(*instance, call, output);
    if (rect)
        *rect = {output.left,  output.top,   output.right, output.bottom,
                 rect->layerX, rect->layerY, rect->maskX,  rect->maskY};
    return result;
}

ZVEResult ZVEProcess(EffectHandle handle, const PlaneSet* dst, const PlaneSet* src, MRect* rect) {
    if (!rect) return ZVEMerge(handle, dst, src, nullptr, nullptr, nullptr);
    MergeRect band{rect->left, rect->top, rect->right, rect->bottom};
    const ZVEResult result = ZVEMerge(handle, dst, src, nullptr, nullptr, &band);
    *rect = {band.left, band.top, band.right, band.bottom};
    return result;
}
