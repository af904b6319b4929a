#pragma once

#include <ozve/effects/retouch.h>

#include <array>

#include "filters/toolkit/pixel_run.h"

namespace ozve::retouch {

// The part of a picture that a tilt-shift keeps sharp: a band or a circle, with a soft edge around it.
class FocusZone {
public:
    static constexpr int kWeightBits = 15;

    // By the index in a run.
    using Weights = std::array<int, PixelRun::kCapacity>;

    // The lengths are not negative. With `rampsBySquares` a circle's edge is even in the squared distance.
    void build(const TiltShiftParams& params, bool rampsBySquares);

    // How much of the blur each pixel of a run takes. False if none takes any.
    bool weigh(const PixelRun& run, Weights& weights) const;

    // Whether a pixel is short of the soft edge.
    bool contains(int x, int y) const {
        if (!isCircle_) return sides_[0].depth(x, y) >= 0 && sides_[1].depth(x, y) >= 0;
        return squaredDistance(x, y) <= std::min(innerSquare_, outerSquare_ - 1);
    }

private:
    // One side of a band, in 1024ths.
    struct Side {
        int perColumn, perRow, atOrigin;

        // In pixels; positive towards the middle of the band.
        int depth(int x, int y) const { return (perColumn * x + perRow * y + atOrigin) >> 10; }
    };

    Side sideTowards(int degrees) const;

    int64_t squaredDistance(int x, int y) const {
        return int64_t{x - centreX_} * (x - centreX_) + int64_t{y - centreY_} * (y - centreY_);
    }

    int circleWeight(int x, int y) const;
    int bandWeight(int x, int y) const;

    bool isCircle_, rampsBySquares_;
    int centreX_, centreY_, radius_, transition_;
    int rampStep_;
    int64_t innerSquare_, outerSquare_;
    std::array<Side, 2> sides_;
};

}  // namespace ozve::retouch
