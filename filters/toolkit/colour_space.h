// The lumas, each named for its weights, and the effects' own conversion between RGB and full-range YUV.
#pragma once

#include "effects/core/vocabulary/rgb.h"

namespace ozve {

// The looks' usual luma.
constexpr int luma150(Rgb p) { return (77 * p.r + 150 * p.g + 29 * p.b + 128) >> 8; }

// The one that keepLuma keeps.
constexpr int luma151(Rgb p) { return (77 * p.r + 151 * p.g + 28 * p.b + 128) >> 8; }

// In eighths: 2, 5 and 1.
constexpr int luma160(Rgb p) { return (64 * p.r + 160 * p.g + 32 * p.b + 128) >> 8; }

constexpr int lumaQ10(Rgb p) { return (306 * p.r + 601 * p.g + 117 * p.b) >> 10; }

constexpr int lumaQ15(Rgb p) { return (9798 * p.r + 19235 * p.g + 3735 * p.b) >> 15; }

// For channels and sums of channels alike, as long as the result fits an int.
constexpr int lumaFloat(Rgb p) { return int(0.299f * float(p.r) + 0.587f * float(p.g) + 0.114f * float(p.b)); }

constexpr int lumaDouble(Rgb p) { return int(0.299 * p.r + 0.587 * p.g + 0.114 * p.b); }

// Half way between the largest and the smallest channel.
constexpr int lightness(Rgb p) { return (largest(p) + smallest(p)) >> 1; }

// Rounded to nearest.
constexpr Rgb toRgb(Yuv p) {
    const int y = 1024 * p.y + 512;
    const int u = p.u - 128;
    const int v = p.v - 128;
    return clampBytes(Rgb{y + 1436 * v, y - 352 * u - 731 * v, y + 1815 * u} >> 10);
}

// Rounded down. Bytes give bytes.
constexpr Yuv toYuv(Rgb p) {
    return {lumaQ10(p), ((-173 * p.r - 339 * p.g + 512 * p.b) >> 10) + 128,
            ((512 * p.r - 428 * p.g - 83 * p.b) >> 10) + 128};
}

}  // namespace ozve
