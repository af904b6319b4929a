#pragma once

#include "effects/core/vocabulary/texture.h"

namespace ozve::point {

// A view of the grey image that a host passes among its parameters.
inline ZVEResult viewGreyPattern(const MBitmap& bitmap, Texture& view) {
    if ((bitmap.format & ~MPF_BT601_FULL) != MPF_GREY8) return ZVE_ERR_INVALID;
    if (!bitmap.plane[0] || bitmap.width < 1 || bitmap.height < 1) return ZVE_ERR_INVALID;
    view = {bitmap.plane[0], bitmap.width, bitmap.height, bitmap.pitch[0], 1};
    return ZVE_OK;
}

}  // namespace ozve::point
