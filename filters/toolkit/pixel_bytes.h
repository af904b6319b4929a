#pragma once

#include "effects/core/vocabulary/context.h"

namespace ozve {

// Where the channels of a 24- or 32-bit pixel lie, for the looks that move pixels.
struct PixelBytes {
    int size, red, blue;

    explicit PixelBytes(const EffectCtx& ctx)
        : size(ctx.is(kAny24Bit) ? 3 : 4), red(ctx.is(kRgb24 | kRgba32) ? 0 : 2), blue(2 - red) {}

    Rgb load(const uint8_t* pixel) const { return {pixel[red], pixel[1], pixel[blue]}; }

    void store(uint8_t* pixel, Rgb colour) const {
        pixel[red] = uint8_t(colour.r);
        pixel[1] = uint8_t(colour.g);
        pixel[blue] = uint8_t(colour.b);
    }

    void copyFourthByte(uint8_t* to, const uint8_t* from) const {
        if (size == 4) to[3] = from[3];
    }

    void copy(uint8_t* to, const uint8_t* from) const {
        std::memmove(to, from, 3);
        copyFourthByte(to, from);
    }
};

}  // namespace ozve
