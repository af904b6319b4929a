// Which pixels share a byte of a YUV picture.
#pragma once

#include <ozve/image.h>

#include "image/rect.h"
#include "presets/picture.h"

namespace ozve::test {

// The pixels that one byte of a YUV picture holds a sample of; none for padding.
inline MRect pixelsOfByte(const presets::Picture& picture, size_t block, size_t offset) {
    const MPixelFormat format = picture.format();
    const auto pitch = size_t(picture.bitmap().pitch[block]);
    const int column = int(offset % pitch), row = int(offset / pitch);
    int x = column, across = 1, down = 1;
    if (format == MPF_YUYV || format == MPF_UYVY) {
        const bool isLuma = column % 2 == (format == MPF_UYVY ? 1 : 0);
        x = column / 4 * 2 + (isLuma ? column % 4 / 2 : 0);
        across = isLuma ? 1 : 2;
    } else if (block > 0 && (format == MPF_NV21 || format == MPF_NV12)) {
        across = down = 2;
        x = column / 2 * 2;
    } else if (block > 0) {
        MbfPixInfo info{};
        if (mbf_GetPixInfo(format, &info) != ZVE_OK) return {};
        across = int(info.subX[1]);
        down = int(info.subY[1]);
        x = column * across;
    }
    const int y = row * down;
    return intersection({x, y, x + across, y + down}, picture.bounds());
}

}  // namespace ozve::test
