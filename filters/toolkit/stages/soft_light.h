#pragma once

#include "effects/core/vocabulary/lut.h"
#include "filters/toolkit/sampler.h"

namespace ozve {

// A texture laid in softLightInteger, as strongly as its alpha says (alphaLayer255).
class SoftLightLayer {
public:
    void build();

    void lay(PixelRun& run, const Texels& layer) const;

    // And then mixed with what was there (percentMixRounded).
    void lay(PixelRun& run, const Texels& layer, int percent) const;

private:
    PixelRun lit(const PixelRun& run, const Texels& layer) const;

    PairTable softLight_;
};

}  // namespace ozve
