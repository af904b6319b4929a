// What the effects of this family share. Most have several loops: one for each class of layout, and a generic one.
#pragma once

#include "effects/core/vocabulary/finish.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/look.h"

namespace ozve::spatial {

// Planar YUV whose chroma is half as wide as its luma.
inline constexpr Layouts kHalfWidthPlanar = kPlanar420 | kPlanar422;

// The route to one loop of a work struct.
template <class Work, auto kLoop, Layouts kLayouts>
inline constexpr Route kRoute{
    kLayouts, [](EffectCtx* ctx, const MRect* rect, const PlaneRows* dst, const PlaneRows* src) {
        return withBand<Work>(kLayouts, ctx, rect, dst, src,
                              [](Work& work, const Band& band) { return (work.*kLoop)(band); });
    }};

// The base of an effect that leaves the picture as it is on every layout that it has no route for.
struct CopiesOtherLayouts {
    ZVEResult generic(const Band& band) const {
        copyPixels(band);
        return ZVE_OK;
    }
};

// How many of a run's channels an effect on brightness changes: red, green and blue, or the luma alone.
inline int toneChannels(const EffectCtx& ctx) { return ctx.is(kAnyRgb) ? 3 : 1; }

// Brightens or darkens each pixel of an RGB run by its own amount.
inline void addToChannels(PixelRun& run, const int16_t* changes) {
    for (int16_t* channel : run.channel) {
        for (int i = 0, count = run.count; i < count; ++i) {
            channel[i] = std::min<int16_t>(std::max<int16_t>(int16_t(channel[i] + changes[i]), 0), 255);
        }
    }
}

// The steeper of the two diagonal gradients across a 3 x 3 neighbourhood, whose samples are at(across, down).
template <class At>
[[gnu::always_inline]] inline int steepestDiagonal(At at) {
    const auto falling = int16_t(at(1, 0) + at(0, 1) + at(1, 1) - at(-1, -1) - at(0, -1) - at(-1, 0));
    const auto rising = int16_t(at(-1, 0) + at(-1, 1) + at(0, 1) - at(0, -1) - at(1, -1) - at(1, 0));
    return std::max(int16_t(std::abs(falling)), int16_t(std::abs(rising)));
}

// The sum of the eight samples around the centre.
template <class At>
[[gnu::always_inline]] inline int sumOfNeighbours(At at) {
    return int16_t(at(-1, -1) + at(0, -1) + at(1, -1) + at(-1, 0) + at(1, 0) + at(-1, 1) + at(0, 1) + at(1, 1));
}

}  // namespace ozve::spatial
