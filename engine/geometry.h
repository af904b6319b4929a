#pragma once

#include <ozve/engine/geometry.h>

#include <memory>

namespace ozve {

// A post-process handle between two bitmaps' formats and sizes.
class Conversion {
public:
    ZVEResult create(const MBitmap& dst, const MBitmap& src, const MPPParams& params);

    // Writes `rect` (null: everything) of the destination, whose planes start at the pixel `origin`.
    ZVEResult run(const MBitmap& dst, const MBitmap& src, const MRect* rect = nullptr, MPPPoint origin = {}) const {
        return MPProcessEx(handle_.get(), dst.plane, &origin, rect, dst.pitch, src.plane, src.pitch);
    }

private:
    struct Destroy {
        void operator()(MPPHandle handle) const { MPPDestroy(handle); }
    };
    std::unique_ptr<MPPInstance, Destroy> handle_;
};

}  // namespace ozve
