#pragma once

#include <ozve/image.h>
#include <ozve/platform/memory.h>

#include <cstddef>
#include <utility>

namespace ozve {

inline uint8_t* rowOf(const MBitmap& bitmap, int y, int plane = 0) {
    return bitmap.plane[plane] + ptrdiff_t{y} * bitmap.pitch[plane];
}

// MBitmapAlloc for planes that will be written whole: they are not zeroed. It also takes MPF_YUYV.
ZVEResult allocateUnset(MBitmap& bitmap);

// A bitmap that owns its planes. A failed allocation leaves it as it was.
class OwnedBitmap {
public:
    OwnedBitmap() = default;
    OwnedBitmap(OwnedBitmap&& other) noexcept : bitmap_(other.release()) {}
    OwnedBitmap& operator=(OwnedBitmap&& other) noexcept {
        adopt(other.release());
        return *this;
    }
    ~OwnedBitmap() { reset(); }

    // Zeroed planes, laid out as MBitmapAlloc does it and with its results.
    ZVEResult allocate(MPixelFormat format, int width, int height);

    ZVEResult allocateUnset(MPixelFormat format, int width, int height);

    // One zeroed plane, laid out as UTIL_MBitmapCreate does it: rows padded to 4 bytes, and no spare rows.
    ZVEResult allocatePacked(MPixelFormat format, int width, int height);

    void reset() { adopt({}); }

    // Hands the planes to a caller who will MBitmapFree them.
    [[nodiscard]] MBitmap release() { return std::exchange(bitmap_, {}); }

    // Hands the planes, in a descriptor on the heap, to a caller who will UTIL_MBitmapFree it. Null without memory.
    [[nodiscard]] MBitmap* releaseToHeap();

    bool empty() const { return !bitmap_.plane[0]; }
    const MBitmap& get() const { return bitmap_; }
    const MBitmap& operator*() const { return bitmap_; }
    const MBitmap* operator->() const { return &bitmap_; }
    operator const MBitmap&() const { return bitmap_; }
    uint8_t* row(int y, int plane = 0) const { return rowOf(bitmap_, y, plane); }

private:
    void adopt(const MBitmap& bitmap) { MMemFree(nullptr, std::exchange(bitmap_, bitmap).plane[0]); }

    MBitmap bitmap_{};
};

}  // namespace ozve
