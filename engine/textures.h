// The texture files of the modes: their names, where they lie over an image, and how they are read.
#pragma once

#include <ozve/engine/modes.h>

#include "image/bitmap.h"

namespace ozve {

// With its terminator.
inline constexpr int kMaxPathBytes = 256;

// The texture scaled for an image, and the image's place in it.
struct TexturePlacement {
    MRect mergeRect;
    int width, height;
};

TexturePlacement placeTexture(uint32_t mode, int width, int height);

// Reads the file `name` of a directory.
ZVEResult loadTexture(const char* directory, const char* name, OwnedBitmap& texture);

// Reads a mode's quarter for band 0 to 3.
ZVEResult loadBandTexture(const char* directory, uint32_t mode, int band, OwnedBitmap& texture);

}  // namespace ozve
