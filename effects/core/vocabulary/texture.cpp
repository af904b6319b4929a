/*
 * Decodes PNGs into slots, in the order of the list, and lends them out as views.
 */
#include "effects/core/vocabulary/texture.h"

#include <ozve/image.h>

#include "image/png.h"
#include "platform/result.h"

namespace ozve {

ZVEResult ResourceArray::decode(std::initializer_list<Embedded> files) {
    for (const Embedded& file : files) {
        OwnedBitmap bitmap;
        ZVE_TRY(decodePng(file.bytes(), bitmap));
        add(std::move(bitmap));
    }
    return ZVE_OK;
}

Texture ResourceArray::operator[](int slot) const {
    // The slot must have been filled. The view borrows the bitmap's pixels and must not outlive
    // them.
    const MBitmap& bitmap = *slots_[slot];
    return {bitmap.plane[0], bitmap.width, bitmap.height, bitmap.pitch[0], int(UTIL_GetPixelBytesEX(bitmap.format))};
}

}  // namespace ozve
