// The context: one prepared effect. Set-up fills it; filters read it.
#pragma once

#include <ozve/effect.h>
#include <ozve/image.h>

#include "effects/core/vocabulary/effect.h"
#include "effects/core/vocabulary/lut.h"
#include "effects/core/vocabulary/texture.h"
#include "effects/core/vocabulary/work_area.h"
#include "image/rect.h"
#include "platform/code_area.h"

namespace ozve {

// How far around an output pixel the effect reads.
struct Window {
    int marginRows = 0;     // above, and below
    int marginColumns = 0;  // left, and right

    // The effect moves pixels by more than its margins may say. In a chain it is given all of the image.
    bool reachesAnywhere = false;

    static constexpr Window radius(int pixels) { return {pixels, pixels}; }
};

// What the pipeline does, after each band, to the planes of a YUV image that the effect leaves alone.
enum FinishFlags : uint32_t {
    kCopyLuma = 1 << 0,
    kCopyChroma = 1 << 1,
    kFillChroma = 1 << 2,  // with the U and V of finishFill
};

// The work area of an effect that is nothing but a lookup. Neighbours in a chain are folded into one.
struct LookupTables {
    ChannelTables tables;
    bool perChannel;  // false: the three are one table
};

}  // namespace ozve

struct EffectCtx : MbfPixInfo {
    // Given to set-up.

    const ozve::Effect* effect;
    ozve::Layouts layout;
    int srcWidth, srcHeight;  // of the whole image, source and destination alike: 1 to ZVE_MAX_IMAGE_SIDE
    bool hasLayer, hasMask;
    uint32_t mergeMode;

    // The host's parameters, unchecked; zeros if it gave none. A work area keeps the values that it has clamped.
    alignas(8) uint8_t paramBytes[ozve::kMaxParamBytes];
    FilterParamBlock filterParams;  // zeros unless the effect takes this block

    // Filled by set-up.

    ozve::WorkArea work;
    ozve::ResourceArray resources;
    ozve::Window window;
    uint32_t finishFlags;
    ozve::Yuv finishFill;
    bool mergeFillActive;  // the rectangle is clipped to the layer and the mask
    uint32_t effectSeed;   // the state of an effect's noise, which runs on from call to call

    // Set by the rotations: they output `outputRect`, whatever source they are given, and this finds the source for it.
    MRect (*sourceRectOf)(const EffectCtx&, const MRect& output);
    MRect outputRect;

    // For the effect compiler's matrix emitters: the constants, the register of each, and the shape. No effect sets
    // them.
    int32_t holdConst[12], compileParams[12];
    uint32_t holdFlags;

    // Filled by the effect compiler. A step runs its one-pixel function, and its four-pixel one with it, only where
    // creation compiled the instance; without the one-pixel function, or elsewhere, the built-in filter runs.

    ozve::CodeArea code1x, code4x;
    bool isCompiled;  // the instance's first effect and format passed the gate

    // Of the call in progress.

    MRect srcBandRect;  // the source rectangle that the pipeline was given
    const PlaneRows* layerRows;
    const PlaneRows* maskRows;

    EffectId effectId() const { return effect->id; }
    bool is(ozve::Layouts layouts) const { return (layout & layouts) != 0; }

    // The filter that the effect's row has for this image's layout, or null if it has none.
    ZVEFilter* routedFilter() const {
        for (const ozve::Route& route : effect->routes) {
            if (is(route.layouts)) return route.filter;
        }
        return nullptr;
    }
    MRect bounds() const { return {0, 0, srcWidth, srcHeight}; }

    template <class Block>
    requires(sizeof(Block) <= ozve::kMaxParamBytes) Block params()
    const { return ozve::loadUnaligned<Block>(paramBytes); }
};
