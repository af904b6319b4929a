#pragma once

#include "effects/core/vocabulary/lut.h"
#include "filters/toolkit/sampler.h"
#include "filters/toolkit/stages/lanes.h"

namespace ozve {

// A texture laid in softLightInteger, as strongly as its alpha says (alphaLayer255).
class SoftLightLayer {
public:
    void build();

    void lay(PixelRun& run, const Texels& layer) const;

    // And then mixed with what was there (percentMixRounded).
    void lay(PixelRun& run, const Texels& layer, int percent) const;

private:
    // The lit run, and each texel's alpha.
    PixelRun lit(const PixelRun& run, const Texels& layer, LaneRow& alphas) const;

    PairTable softLight_;
};

}  // namespace ozve
