// The matrices between RGB and each YUV colour space.
#pragma once

#include "image/pixel_format.h"

namespace ozve {

// A row makes one output channel: three factors for the input channels, then a constant to add on
// the scale of bytes.
struct ColourMatrices {
    MColorMatrix rgbToYuv;
    MColorMatrix yuvToRgb;
};

inline constexpr MColorMatrix kIdentityColourMatrix = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

inline constexpr ColourMatrices kBt601Studio = {
    {{{0.2558f, 0.5022f, 0.0975f, 16}, {-0.1476f, -0.2897f, 0.4372f, 128}, {0.4373f, -0.3662f, -0.0711f, 128}}},
    {{{1.16895f, 0, 1.60289f, -223.87248f},
      {1.16895f, -0.39353f, -0.81646f, 136.17552f},
      {1.16895f, 2.02634f, 0, -278.0688f}}},
};

// Luma has no offset here, so the constants undo just the 128 of the chroma channels: 1.4025 * 128
// = 179.52.
inline constexpr ColourMatrices kBt601Full = {
    {{{0.299f, 0.587f, 0.114f, 0}, {-0.1686f, -0.3311f, 0.4997f, 128}, {0.4998f, -0.4185f, -0.0813f, 128}}},
    {{{1, 0, 1.4025f, -179.52f}, {1, -0.34434f, -0.7144f, 135.51872f}, {1, 1.77305f, 0, -226.9504f}}},
};

inline constexpr ColourMatrices kBt709Studio = {
    {{{0.1819f, 0.6119f, 0.0618f, 16}, {-0.1002f, -0.3372f, 0.4375f, 128}, {0.4375f, -0.3974f, -0.0401f, 128}}},
    {{{1.1689f, 0, 1.7998f, -249.0768f}, {1.1689f, -0.2141f, -0.535f, 77.1824f}, {1.1689f, 2.1207f, 0, -290.152f}}},
};

inline constexpr ColourMatrices kBt709Full = {
    {{{0.2126f, 0.7152f, 0.0722f, 0}, {-0.1146f, -0.3854f, 0.5f, 128}, {0.5f, -0.4542f, -0.0458f, 128}}},
    {{{1, 0, 1.5748f, -201.5744f}, {1, -0.1873f, -0.4681f, 83.8912f}, {1, 1.8556f, 0, -237.5168f}}},
};

// A value without a case gets kBt601Full instead of failing. The reference is to a constant, so
// its address may be kept, as mbf_GetMatrix does.
constexpr const ColourMatrices& matricesOf(ColourSpace space) {
    switch (space) {
    case ColourSpace::Bt601Studio: return kBt601Studio;
    case ColourSpace::Bt709Studio: return kBt709Studio;
    case ColourSpace::Bt709Full: return kBt709Full;
    default: return kBt601Full;
    }
}

}  // namespace ozve
