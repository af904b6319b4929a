#pragma once

#include <array>

#include "effects/core/vocabulary/lut.h"
#include "filters/toolkit/pixel_run.h"

namespace ozve {

// Scales the chroma in CIE L*a*b* (D50), in fixed point of 10 bits. Its coarse constants are part of the looks.
class LabChroma {
public:
    // `slope` is the percentage by which a* and b* grow, from -100 to 100.
    void build(int slope);

    Rgb operator()(Rgb pixel) const;
    void operator()(PixelRun& run) const;

private:
    static constexpr int kOne = 1024;

    std::array<int16_t, 256> linear_;
    std::array<int16_t, kOne + 2> compressed_;
    Lut encoded_;
    int slope_;
};

}  // namespace ozve
