#pragma once

#include "effects/setup/tables/vignette.h"
#include "filters/looks/multiformat/classic.h"

namespace ozve::multiformat {

// The host's optional vignette: nothing within 0.71 of its radii, and black from 1.83 on.
class DarkCorners {
public:
    ZVEResult build(const EffectCtx& ctx, const VignetteParams& params);

    bool isOn() const { return isOn_; }
    void operator()(PixelRun& run) const;

private:
    bool isOn_;
    Vignette vignette_;
};

// The base of a filter that is three curves and the vignette.
struct CurvesAndCorners {
    ChannelTables curves;
    DarkCorners corners;

    ZVEResult build(const EffectCtx& ctx, const ChannelTables& grade);
    ZVEResult process(const Band& band) const;
};

}  // namespace ozve::multiformat
