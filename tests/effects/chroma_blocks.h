// Which pixels share a byte of a 4:2:0 picture.
#pragma once

#include "image/rect.h"
#include "presets/picture.h"

namespace ozve::test {

// The pixels that one byte of a 4:2:0 picture holds a sample of; none for padding.
inline MRect pixelsOfByte(const presets::Picture& picture, size_t block, size_t offset) {
    const auto pitch = size_t(picture.bitmap().pitch[block]);
    const int across = block == 0 ? 1 : 2, step = block != 0 && picture.format() != MPF_I420 ? 2 : 1;
    const int x = int(offset % pitch) / step * across, y = int(offset / pitch) * across;
    return intersection({x, y, x + across, y + across}, picture.bounds());
}

}  // namespace ozve::test
