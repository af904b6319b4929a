#pragma once

#include "effects/core/vocabulary/band.h"

namespace ozve::point {

// One tone curve, shaped by four sliders, that changes brightness and leaves the colours' differences alone.
struct HighlightShadow {
    Lut curve;

    ZVEResult prepare(EffectCtx& ctx);
    ZVEResult process(const Band& band) const;
    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::point
