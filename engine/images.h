// The host's images, as bitmaps.
#pragma once

#include <ozve/effect.h>
#include <ozve/engine/modes.h>

#include "platform/function_ref.h"

namespace ozve {

// 0 for a code that is not a format.
MPixelFormat pixelFormatOf(ZVEImageFormat format);

PlaneSet planesOf(const MBitmap& bitmap);

// The same planes from row `top` on. For NV21, `top` is even.
MBitmap rowsFrom(const MBitmap& bitmap, int top);

// Whether `dst` can take the result of a run over `src`: one format and size, separate planes, whole chroma blocks.
ZVEResult checkPair(const MBitmap* src, const MBitmap* dst);

// Copies the pixels, and not the padding, of some rows. The format is one that an image can have.
void copyRows(const MBitmap& dst, const MBitmap& src, int top, int bottom);

// Calls run(source, output) with the host's image and a new bitmap like it. Only if that succeeds is the image changed.
ZVEResult replaceImage(ZVEImage* image, FunctionRef<ZVEResult(const MBitmap&, const MBitmap&)> run);

}  // namespace ozve
