#pragma once

#include "effects/kernels/spatial/loops.h"
#include "filters/toolkit/box_sums.h"

namespace ozve::spatial {

// Ink wherever a pixel is darker than its surroundings. The work area of ZVE_EFFECT_Cartoon and _Cartoon_Outline.
struct Cartoon {
    // Up to this luma a pixel is ink whatever surrounds it.
    static constexpr int kAlwaysInk = 55;

    // Ink has twice the contrast of the picture, and is black up to one of these lumas.
    static constexpr int kBlackPoint = 117;
    static constexpr int kHigherBlackPoint = 127;

    int radius;     // 2 to 40
    int tolerance;  // how much darker than its surroundings a pixel must be: 2 to 20
    int area;       // of the window
    BoxSums boxes;

    ZVEResult prepare(EffectCtx& ctx);
    ZVEResult prepareWindow(EffectCtx& ctx, int givenRadius, int givenLevel);

    ZVEResult on32Bit(const Band& band);
    ZVEResult onLuma(const Band& band);
    ZVEResult onPacked422(const Band& band);
    ZVEResult generic(const Band& band);
    ZVEResult outlinesOnly(const Band& band);

    // `sum` is that of the lumas of its window.
    bool keepsUp(int luma, int sum) const { return (luma + tolerance) * area > sum; }

    static constexpr int inked(int luma, int blackPoint) { return clampByte(2 * (luma - blackPoint)); }
};

}  // namespace ozve::spatial
