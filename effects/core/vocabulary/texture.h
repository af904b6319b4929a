#pragma once

#include <array>
#include <initializer_list>

#include "effects/core/vocabulary/rgb.h"
#include "image/bitmap.h"
#include "resources/embedded.h"

namespace ozve {

struct Texel {
    Rgb rgb;
    int alpha;
};

// A view of a decoded PNG, or of a host's image: grey, R G B, or R G B A.
struct Texture {
    const uint8_t* pixels;
    int width, height, pitch;
    int bytesPerTexel;  // 1, 3 or 4

    const uint8_t* row(int y) const { return pixels + ptrdiff_t{y} * pitch; }

    // A texture without alpha is opaque.
    Texel at(int x, int y) const {
        const uint8_t* bytes = row(y) + x * bytesPerTexel;
        if (bytesPerTexel == 1) return {grey(bytes[0]), 255};
        return {{bytes[0], bytes[1], bytes[2]}, bytesPerTexel == 4 ? bytes[3] : 255};
    }
};

// The decoded textures of an effect, by slot.
class ResourceArray {
public:
    // Decodes embedded PNGs into the next free slots.
    ZVEResult decode(std::initializer_list<Embedded> files);

    // Puts a bitmap into the next free slot.
    void add(OwnedBitmap bitmap) { slots_[count_++] = std::move(bitmap); }

    int count() const { return count_; }
    Texture operator[](int slot) const;

private:
    std::array<OwnedBitmap, 10> slots_;
    int count_ = 0;
};

}  // namespace ozve
