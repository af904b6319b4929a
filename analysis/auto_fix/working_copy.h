#pragma once

#include <ozve/types.h>

#include <array>

#include "platform/owned.h"

namespace ozve::analysis {

// The private copy of a caller's image that the stages adjust. Its rows have no padding, and its chroma planes are as
// YuvView expects them.
class WorkingCopy {
public:
    // `image` has pixels, in a common RGB format, I420 or NV21. It is invalid for it to lack a chroma plane.
    ZVEResult copyFrom(const MBitmap& image);

    const MBitmap& bitmap() const { return bitmap_; }

private:
    ZVEResult copyPlane(int plane, const uint8_t* source, int sourcePitch, int64_t rowBytes, int rows);
    ZVEResult copyChroma(const MBitmap& image);

    MBitmap bitmap_{};
    std::array<Buffer<uint8_t>, 3> planes_;
};

}  // namespace ozve::analysis
