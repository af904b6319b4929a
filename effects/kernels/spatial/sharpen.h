#pragma once

#include "effects/kernels/spatial/loops.h"

namespace ozve::spatial {

// Crisper detail: each pixel is pushed away from the mean of the nine around it.
struct Sharpen {
    // On 5-6-5 only edges whose luma stands out by more than this are sharpened, or its steps would be too.
    static constexpr int kMaxFlatDetail = 48;

    int gain;                // 16.16
    Buffer<int> rowWeights;  // for 5-6-5 and for generated code: for each row of the image, in 256ths

    ZVEResult prepare(EffectCtx& ctx);
    ZVEResult onBytes(const Band& band) const;
    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::spatial
