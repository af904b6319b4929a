#pragma once

#include "effects/core/vocabulary/context.h"

namespace ozve::point {

// A host's circle, made safe: its centre lies on the image, and every square fits an int.
struct Circle {
    static constexpr int kMaxRadius = 46340;

    int x, y;
    int radiusSquared;  // at least 1

    static Circle within(const EffectCtx& ctx, int x, int y, int radius) {
        radius = clampTo(radius, 1, kMaxRadius);
        return {clampTo(x, 0, ctx.srcWidth), clampTo(y, 0, ctx.srcHeight), radius * radius};
    }

    int squaredDistance(int column, int row) const { return (column - x) * (column - x) + (row - y) * (row - y); }
};

}  // namespace ozve::point
