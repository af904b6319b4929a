#pragma once

#include <ozve/platform/streams.h>

#include <span>

#include "image/bitmap.h"

namespace ozve {

// Decodes a whole PNG to MPF_RGB24, MPF_RGBA32 or MPF_GREY8 (grey, or palette indices), with rows padded to 4 bytes.
// Fails with ZVE_ERR_DECODE for data that is not a sound PNG, ZVE_ERR_REFUSED for a pixel of any other depth, or
// ZVE_ERR_NO_MEMORY, and then leaves `bitmap` as it was.
ZVEResult decodePng(std::span<const uint8_t> data, OwnedBitmap& bitmap);

// The same, from the position of an open stream.
ZVEResult decodePng(MStream* stream, OwnedBitmap& bitmap);

}  // namespace ozve
