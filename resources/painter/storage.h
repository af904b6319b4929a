#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resources/painter/core/colour.h"
#include "resources/painter/core/raster.h"
#include "resources/painter/png_writer.h"

namespace ozve::painter {

// What a picture is stored as. Without alpha it is shown over black; with one channel, as its luma.
enum class Storage {
    // NAME.png, of that colour type. The palette is the identity grey ramp.
    grey,
    rgb,
    rgba,
    palette,
    // NAME.bin: tight rows of bytes and nothing else. A table is a picture one row high.
    rawGrey,
    rawRgb,
    rawBgr,
    rawRgba,
    // NAME.pkm: a 16-byte header and ETC1 blocks, which decode to bytes in R, G, B order. Sides are multiples of 4.
    etc1,
};

struct StoredPicture {
    std::string extension;
    std::vector<uint8_t> bytes;
};

StoredPicture store(const Raster<Colour>& picture, Storage storage);

// Its levels as tight rows.
std::vector<uint8_t> pixelsOf(const Raster<Colour>& picture, ColourType type);

}  // namespace ozve::painter
