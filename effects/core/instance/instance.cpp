/*
 * Finds the instance behind a host's handle and governs its end. ZVEFreeMemory empties the buffers
 * but leaves the instance and its steps standing, so that usable() can turn later calls away and
 * ZVEDestroy can still release the rest.
 */
#include "effects/core/instance/instance.h"

namespace ozve {

Instance::~Instance() {
    // One at a time: a long chain must not unwind by recursion.
    while (first) {
        first = std::move(first->next);
    }
}

Instance* Instance::behind(EffectHandle handle) {
    return handle ? reinterpret_cast<Handle*>(handle)->instance : nullptr;
}

Instance* Instance::usable(EffectHandle handle) {
    Instance* instance = behind(handle);
    return instance && !instance->isFreed ? instance : nullptr;
}

ZVEResult Instance::processPart(const PlaneSet& dstPlanes, const PlaneSet& srcPlanes, const MRect& rect) {
    // The planes must address the image's top-left pixel, as no offset for `rect` is taken off
    // here.
    first->source.pointAt(srcPlanes);
    dst.pointAt(dstPlanes);
    return first->run(rect, rect, dst.rows(), layer.rows(), mask.rows());
}

Window Instance::window() const {
    Window sum;
    for (const Step* step = first.get(); step; step = step->next.get()) {
        // The cap of 1073741823 leaves room to add another margin of that size without overflowing
        // an int.
        sum.marginRows = std::min(sum.marginRows + step->ctx.window.marginRows, INT32_MAX / 2);
        sum.marginColumns = std::min(sum.marginColumns + step->ctx.window.marginColumns, INT32_MAX / 2);
    }
    return sum;
}

}  // namespace ozve

using namespace ozve;

ZVEResult ZVEFreeMemory(EffectHandle handle) {
    Instance* instance = Instance::behind(handle);
    if (!instance) return ZVE_OK;
    // From here on usable() gives null, while behind() still finds the instance for ZVEDestroy.
    instance->isFreed = true;
    instance->dst = {};
    instance->layer = {};
    instance->mask = {};
    for (Step* step = instance->first.get(); step; step = step->next.get()) {
        step->source = {};
        step->ring.reset();
        step->ctx.work.reset();
    }
    return ZVE_OK;
}

ZVEResult ZVEDestroy(EffectHandle handle) {
    const Owned<Instance> released(Instance::behind(handle));
    return ZVE_OK;
}

ZVEResult ZVEDestroyMerge(EffectHandle handle) { return ZVEDestroy(handle); }
