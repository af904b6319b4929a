#include <cstdlib>
#include <span>

#include "codegen/effects/compiler.h"
#include "effects/core/instance/effect_lists.h"
#include "effects/core/instance/instance.h"
#include "effects/setup/catalogue/catalogue.h"
#include "platform/processor.h"

namespace ozve {
namespace {

// What the contexts of one instance have in common.
struct Images {
    MbfPixInfo info;
    int width, height;
    bool hasLayer, hasMask;
};

ZVEResult describe(const MBitmap& dst, const MBitmap& src, Images& images) {
    if (dst.format != src.format || dst.width != src.width || dst.height != src.height) return ZVE_ERR_INVALID;
    if (std::min(src.width, src.height) < 1 || std::max(src.width, src.height) > ZVE_MAX_IMAGE_SIDE)
        return ZVE_ERR_INVALID;
    images.width = src.width;
    images.height = src.height;

    MPixelFormat format = src.format;
    if (format == MPF_NV21) format = MPF_NV21_RECODED;
    if (format == MPF_NV12) format = MPF_NV12_RECODED;
    ZVE_TRY(mbf_GetPixInfo(format, &images.info));
    return layoutOf(images.info) != kNoLayout ? ZVE_OK : ZVE_ERR_INVALID;
}

uint32_t mergeModeOf(const ZVEEffectList& list) {
    switch (list.mode) {
    case 4: return 5;
    case 3: return 3;
    case 2: return 1;
    default: return 0;
    }
}

ZVEResult makeStep(const Images& images, const ZVEEffectList& list, const ZVEEffectEntry& entry, Owned<Step>& step) {
    step = makeOwned<Step>();
    if (!step) return ZVE_ERR_NO_MEMORY;
    EffectCtx& ctx = step->ctx;
    static_cast<MbfPixInfo&>(ctx) = images.info;
    ctx.layout = layoutOf(images.info);
    ctx.srcWidth = images.width;
    ctx.srcHeight = images.height;
    ctx.hasLayer = images.hasLayer;
    ctx.hasMask = images.hasMask;
    ctx.mergeMode = mergeModeOf(list);
    ctx.srcBandRect = ctx.outputRect = ctx.bounds();
    return SetupEffect(ctx, entry);
}

// Two tables fold into one only where both effects apply them alike. On RGB and grey every table effect looks the
// samples up; on YUV some look colours up by way of RGB and others the samples themselves, and one table cannot do
// both.
bool foldsInto(const EffectCtx& earlier, const EffectCtx& later) {
    const auto filterOf = [](const EffectCtx& ctx) {
        ZVEFilter* routed = ctx.routedFilter();
        return routed ? routed : ctx.effect->generic;
    };
    return ZVEIsSupEffMerge(earlier.effectId(), later.effectId()) &&
           (earlier.is(kAnyRgb | kGrey) || filterOf(earlier) == filterOf(later));
}

// The folded step goes by the later effect's name.
void ComposeWorkLUT(EffectCtx& earlier, const EffectCtx& later) {
    LookupTables& folded = *earlier.work.get<LookupTables>();
    const LookupTables& next = *later.work.get<LookupTables>();
    folded = {folded.tables.then(next.tables), folded.perChannel || next.perChannel};
    earlier.effect = later.effect;
}

ZVEResult makeSteps(Instance& instance, const Images& images, const ZVEEffectList& list) {
    bool mergesLayer = false;
    for (const ZVEEffectEntry& entry : std::span(list.entries, list.count)) {
        Owned<Step> step;
        ZVE_TRY(makeStep(images, list, entry, step));
        if (instance.last && foldsInto(instance.last->ctx, step->ctx)) {
            ComposeWorkLUT(instance.last->ctx, step->ctx);
            continue;
        }
        instance.clipsToLayerAndMask |= step->ctx.mergeFillActive;
        mergesLayer |= step->ctx.mergeFillActive && step->ctx.hasLayer;

        Owned<Step>& end = instance.last ? instance.last->next : instance.first;
        end = std::move(step);
        instance.last = end.get();
    }
    // Where there are merges they alone decide: a fill colour is not clipped to a layer that nothing reads.
    instance.hasLayer = instance.clipsToLayerAndMask ? mergesLayer : images.hasLayer;
    instance.hasMask = images.hasMask;
    return ZVE_OK;
}

// Gives every later step a ring with room for its own window, for the rows that arrive at once, and for those that the
// steps before it have held back and let go together at the foot of the image.
ZVEResult linkChain(Instance& instance) {
    int heldBack = 0;
    for (Step* step = instance.first.get(); step; step = step->next.get()) {
        EffectCtx& ctx = step->ctx;
        if (!ctx.is(kAnyRgb) || !isChainable(ctx.effectId())) return ZVE_ERR_UNSUPPORTED;
        ctx.sourceRectOf = nullptr;
        if (ctx.window.reachesAnywhere) {
            ctx.window.marginRows = std::max(ctx.window.marginRows, ctx.srcHeight);
            ctx.window.marginColumns = std::max(ctx.window.marginColumns, ctx.srcWidth);
        }

        const int margin = ctx.window.marginRows;
        ZVE_TRY(step->source.allocate(ctx, ctx.srcHeight, margin));
        if (step != instance.first.get()) {
            const int rows = std::min(2 * margin + kCascadeRows + heldBack, ctx.srcHeight);
            const int pitch = (ctx.srcWidth * int(ctx.bytesPerSample[0]) + 3) & ~3;
            ZVE_TRY(step->ring.allocateZeroed(pitch, rows));
            step->source.pointAtRing(step->ring.data(), pitch, rows);
        }
        heldBack = std::min(heldBack + margin, ctx.srcHeight);
    }
    return ZVE_OK;
}

ZVEResult allocateRowTables(Instance& instance) {
    Step& first = *instance.first;
    const int height = first.ctx.srcHeight;
    ZVE_TRY(instance.isChain() ? linkChain(instance)
                               : first.source.allocate(first.ctx, height, first.ctx.window.marginRows));
    ZVE_TRY(instance.dst.allocate(first.ctx, height));
    if (instance.hasLayer) ZVE_TRY(instance.layer.allocate(first.ctx, height));
    if (!instance.hasMask) return ZVE_OK;

    MbfPixInfo maskInfo{};
    ZVE_TRY(mbf_GetPixInfo(MPF_GREY8, &maskInfo));
    return instance.mask.allocate(maskInfo, height);
}

ZVEResult compileSteps(Instance& instance) {
    for (Step* step = instance.first.get(); step; step = step->next.get()) {
        step->ctx.isCompiled = true;
        ZVE_TRY(ZVE_Compile_1x(&step->ctx));
        ZVE_TRY(ZVE_Compile_4x(&step->ctx));
    }
    return ZVE_OK;
}

Extent extentOf(const MBitmap* info) { return info ? Extent{info->width, std::abs(int64_t{info->height})} : Extent{}; }

// A layer is an image like the source and a mask one plane of bytes, each of a size that an image may have; the
// height may be negative, for one stored from the bottom up.
bool describes(const MBitmap* info, MPixelFormat format) {
    if (!info) return true;
    const Extent size = extentOf(info);
    return info->format == format && std::min(size.width, size.height) >= 1 &&
           std::max(size.width, size.height) <= ZVE_MAX_IMAGE_SIDE;
}

}  // namespace
}  // namespace ozve

using namespace ozve;

ZVEResult ZVECreateMerge(const MBitmap* dstInfo, const MBitmap* srcInfo, const MBitmap* layerInfo,
                         const MBitmap* maskInfo, const ZVEEffectList* list, EffectHandle* handle) {
    if (!dstInfo || !srcInfo || !list || !list->entries || list->count == 0 || !handle) return ZVE_ERR_INVALID;
    if (!describes(layerInfo, srcInfo->format) || !describes(maskInfo, MPF_GREY8)) return ZVE_ERR_INVALID;
    Images images{.hasLayer = layerInfo != nullptr, .hasMask = maskInfo != nullptr};
    ZVE_TRY(describe(*dstInfo, *srcInfo, images));

    Owned<Instance> instance = makeOwned<Instance>();
    if (!instance) return ZVE_ERR_NO_MEMORY;
    instance->layerSize = extentOf(layerInfo);
    instance->maskSize = extentOf(maskInfo);
    ZVE_TRY(makeSteps(*instance, images, *list));
    ZVE_TRY(allocateRowTables(*instance));
    if (kCanRunGeneratedCode &&
        codegen::passesCompileGate(list->entries[0].effectId, dstInfo->format, layoutOf(images.info)))
        ZVE_TRY(compileSteps(*instance));

    instance->handle = {&instance->first->ctx, instance.get()};
    *handle = &instance.release()->handle.context;
    return ZVE_OK;
}

ZVEResult ZVECreate(const MBitmap* dstInfo, const MBitmap* srcInfo, const ZVEEffectList* list, EffectHandle* handle) {
    return ZVECreateMerge(dstInfo, srcInfo, nullptr, nullptr, list, handle);
}
