/*
 * Creates an effect instance from a chain of parameter blocks and runs it on pictures. Whether
 * there is a layer decides at creation between the merging calls and the plain ones, and process
 * makes the same choice later. The render functions first ask which source rectangle an output
 * needs and then process that.
 */
#include "presets/effect_instance.h"

namespace ozve::presets {
namespace {

std::optional<Picture> layerFor(const Preset& preset, const Picture& like) {
    if (!preset.has(kNeedsLayer)) return {};
    Picture layer(like.format(), like.width(), like.height());
    // Red grows to the right and blue downwards, just short of 255: in a width of 640 the last
    // column has 255 * 639 / 640 = 254.
    layer.paint([&](int x, int y) { return Picture::Samples{255 * x / like.width(), 96, 255 * y / like.height()}; });
    return layer;
}

}  // namespace

EffectInstance::EffectInstance(std::vector<Entry> chain, const Picture& like, std::optional<Picture> layer)
    : chain_(std::move(chain)), layer_(std::move(layer)) {
    std::vector<ZVEEffectEntry> entries;
    for (const Entry& entry : chain_) {
        // The entries point into the blocks of `chain_`, because the parameter `chain` has been
        // moved from by now.
        entries.push_back({entry.id, entry.params.bytes.data(), uint32_t(entry.params.bytes.size())});
    }
    const ZVEEffectList list{entries.data(), uint32_t(entries.size()), 0};
    EffectHandle handle = nullptr;
    created_ = layer_ ? ZVECreateMerge(&like.bitmap(), &like.bitmap(), &layer_->bitmap(), nullptr, &list, &handle)
                      : ZVECreate(&like.bitmap(), &like.bitmap(), &list, &handle);
    handle_.reset(handle);
}

EffectInstance::EffectInstance(EffectId id, ParamBlock params, const Picture& like)
    : EffectInstance({{id, std::move(params)}}, like) {}

EffectInstance::EffectInstance(const Preset& preset, const Picture& like)
    : EffectInstance({{preset.id, preset.params.forSize(like.width(), like.height(), like.format())}}, like,
                     layerFor(preset, like)) {}

ZVEResult EffectInstance::process(Picture& dst, const Picture& src, MRect& rect, const MRect& output) const {
    return process(dst.planesFor(output.left, output.top), src, rect);
}

ZVEResult EffectInstance::process(const PlaneSet& to, const Picture& src, MRect& rect) const {
    const PlaneSet from = src.planesFor(rect.left, rect.top);
    if (!layer_) return ZVEProcess(handle(), &to, &from, &rect);

    // The layer is placed by the same corner as the source, so the two stay aligned.
    const PlaneSet layer = layer_->planesFor(rect.left, rect.top);
    MergeRect band{rect.left, rect.top, rect.right, rect.bottom};
    const ZVEResult result = ZVEMerge(handle(), &to, &from, &layer, nullptr, &band);
    // The merging call has a rectangle type of its own, so its changes are copied back for the
    // caller, after a failure too.
    rect = {band.left, band.top, band.right, band.bottom};
    return result;
}

ZVEResult EffectInstance::render(Picture& dst, const Picture& src, MRect& wanted) const {
    MRect rect{};
    if (const ZVEResult result = ZVECalcRectReset(handle()); result != ZVE_OK) return result;
    if (const ZVEResult result = ZVECalcRect(handle(), &wanted, &rect); result != ZVE_OK) return result;
    const ZVEResult result = process(dst, src, rect, wanted);
    // Comes after processing, which still needs the old corner of `wanted` to place `dst`.
    wanted = rect;
    return result;
}

ZVEResult EffectInstance::render(Picture& dst, const Picture& src) const {
    // A copy, since render overwrites its rectangle. What was written is not reported here.
    MRect whole = src.bounds();
    return render(dst, src, whole);
}

}  // namespace ozve::presets
