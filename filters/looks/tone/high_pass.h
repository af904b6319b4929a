#pragma once

#include "filters/toolkit/box_sums.h"

namespace ozve::tone {

// The detail of a picture, as a layer: about 127 where a pixel is like the square box around it, more where it is
// brighter and less where it is darker.
class HighPass {
public:
    struct Shape {
        int side;         // of the box: odd
        int pixelWeight;  // the share of the layer that is the pixel itself, in 256ths
        int margin;       // of the window that the effect asks for
    };

    ZVEResult prepare(EffectCtx& ctx, const Shape& shape);

    // forEachRun, with the layer over each run.
    ZVEResult paint(const Band& band, FunctionRef<void(PixelRun& run, const PixelRun& layer)> look);

private:
    static constexpr int kMeanBits = 25;

    BoxSums boxes_;
    uint32_t perPixel_;  // 1 / side^2, to the nearest
    uint8_t pixelWeight_;
};

}  // namespace ozve::tone
