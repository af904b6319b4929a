// What the effects of this family share: the shape of their rows, and a loop over luma alone.
#pragma once

#include "effects/core/vocabulary/finish.h"
#include "effects/kernels/point/family.h"
#include "filters/toolkit/look.h"

namespace ozve::point {

inline constexpr Layouts kRgbOrGrey = kAnyRgb | kGrey;

// The row of an effect that has a generic form. The layouts in `routed` run its process(), or the generic form if that
// gives the same bytes and the effect has no other.
template <class Work>
constexpr Effect basicRow(EffectId id, Layouts accepts, Layouts routed = kNoLayout, ParamShape params = {}) {
    ZVEFilter* filter = runGeneric<Work>;
    if constexpr (requires { &Work::process; }) filter = runLook<Work, kAllButPacked422>;
    return {id, params, accepts, prepare<Work>, {{{routed, filter}}}, runGeneric<Work>};
}

// The row of an effect that has none: any other layout is set up, and refused when it is processed.
template <class Work, Layouts kRouted>
constexpr Effect routedRow(EffectId id, ParamShape params = {}) {
    return {id, params, kAllButPacked422, prepare<Work>, {{{kRouted, runLook<Work, kRouted>}}}};
}

// Puts plane 0 of a YUV or grey image through int(int luma, int x, int y). Chroma is left to the finishing flags.
template <class Function>
ZVEResult mapLuma(const Band& band, Function function) {
    const MRect rect = band.rect;
    for (int y = rect.top; y < rect.bottom; ++y) {
        const uint8_t* in = band.srcRow(y);
        uint8_t* out = band.dstRow(y);
        for (int x = rect.left; x < rect.right; ++x) {
            out[x] = uint8_t(function(in[x], x, y));
        }
    }
    return ZVE_OK;
}

// The generic form, off RGB, of an effect whose process() changes luma alone.
template <class Work>
ZVEResult processKeepingChroma(const Work& work, const Band& band) {
    if (band.ctx.is(kThreePlanes)) copyPlane(band, 1);
    if (band.ctx.is(kPlanarYuv)) copyPlane(band, 2);
    return work.process(band);
}

}  // namespace ozve::point
