// The host's images, as bitmaps.
#pragma once

#include <ozve/effect.h>
#include <ozve/engine/modes.h>

#include <atomic>

#include "image/bitmap.h"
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

// An image's memory that is kept from one run to the next: getting it anew costs a run more than its work, as each page
// is faulted in and cleared. A run that finds it lent to another gets its own.
class SpareBitmap {
public:
    // Calls use(bitmap) with a bitmap of this format and size, whose pixels are not set.
    ZVEResult lend(MPixelFormat format, int width, int height, FunctionRef<ZVEResult(const MBitmap&)> use);

private:
    std::atomic_flag lent_;
    OwnedBitmap kept_;
};

// The host's image as a bitmap over its planes, if the engine can run on it.
ZVEResult bitmapOfImage(const ZVEImage* image, MBitmap& bitmap);

// Calls run(source, output) with the host's image and a bitmap like it, from `spare` if there is one. Only if that
// succeeds is the image changed.
ZVEResult replaceImage(ZVEImage* image, SpareBitmap* spare, FunctionRef<ZVEResult(const MBitmap&, const MBitmap&)> run);

}  // namespace ozve
