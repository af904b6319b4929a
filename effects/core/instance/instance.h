// What an EffectHandle stands for: a chain of steps, and the state of the band sequence that runs through it.
#pragma once

#include "effects/core/instance/step.h"

namespace ozve {

// A chain takes its source this many rows at a time, so that what one step writes is in cache when the next reads it.
inline constexpr int kCascadeRows = 16;

struct Extent {
    int64_t width, height;
};

struct Instance {
    // The handle points here: a host sees the context, and the library finds the instance behind it.
    struct Handle {
        EffectCtx* context;
        Instance* instance;
    } handle;

    Owned<Step> first;
    Step* last;

    bool hasLayer, hasMask;
    bool clipsToLayerAndMask;
    Extent layerSize, maskSize;
    RowTables dst, layer, mask;

    MRect lastBand;  // all zero between sequences
    bool isFreed;

    ~Instance();

    // Null for a null handle.
    static Instance* behind(EffectHandle handle);

    // Null also for an instance that ZVEFreeMemory has emptied.
    static Instance* usable(EffectHandle handle);

    // For an instance of one step whose planes hold the whole image: writes exactly `rect`, whatever the margins.
    ZVEResult processPart(const PlaneSet& dstPlanes, const PlaneSet& srcPlanes, const MRect& rect);

    bool isChain() const { return first.get() != last; }

    // The margins of all the steps together.
    Window window() const;
};

}  // namespace ozve
