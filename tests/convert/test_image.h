// Images for the conversion tests. They know their formats from the documentation, not from the library.
#pragma once

#include <ozve/postprocess.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "tests/support/guarded_memory.h"

namespace ozve::convert {

struct Format {
    MPixelFormat code;  // without a colour space

    // One character a bit from the low end of an RGB pixel ("r", "g", "b", "a", or "." for none), or one a byte of a
    // packed YUV group ("Y" for the only or left luma, "y" for the right one). Otherwise "planar", "planar VU",
    // "pairs UV", "pairs VU", "grey" or "indexed".
    std::string layout;
    int subX = 1;
    int subY = 1;

    bool isIndexed() const { return layout == "indexed"; }
    bool isRgb() const { return code >> 28 <= 4; }
    bool hasChroma() const { return !isRgb() && layout != "grey"; }
    bool isPacked() const { return hasChroma() && layout.size() <= 4; }
    int indexBits() const { return code == MPF_INDEXED1 ? 1 : code == MPF_INDEXED4 ? 4 : 8; }
};

// Every class of format, and several layouts of RGB.
const std::vector<Format>& allFormats();
const Format& formatOf(MPixelFormat code);

// Red, green, blue and the fourth byte; or Y, U and V.
using Colour = std::array<int, 4>;

struct Storage {
    int padding = 0;        // bytes after each row but the last
    bool aligned = false;   // pitches and addresses are rounded to multiples of 4
    bool bottomUp = false;  // pitches are negative
    test::Guard guard = test::Guard::After;
};

// Each plane lies between guard pages, and starts out as noise.
class TestImage {
public:
    TestImage(MPixelFormat code, int width, int height, const Storage& storage = {}, unsigned seed = 1);

    const Format& format() const { return format_; }
    int width() const { return width_; }
    int height() const { return height_; }
    uint8_t* const* planes() const { return planes_; }
    const int32_t* pitches() const { return pitches_; }

    // YUV: the sample of a component that pixel (x, y) has.
    uint8_t& sample(int component, int x, int y) const;

    // RGB: the stored pixel.
    uint32_t word(int x, int y) const;
    void setWord(int x, int y, uint32_t word) const;

    // Narrow channels are widened with zeros. Grey has neutral chroma, and a missing fourth byte is -1.
    Colour at(int x, int y) const;
    void set(int x, int y, const Colour& colour) const;
    void fill(const Colour& colour) const;

    // All that was allocated, padding included.
    std::vector<uint8_t> bytes() const;

private:
    void allocate(int plane, int rowBytes, int rows, const Storage& storage, std::mt19937& noise);
    uint8_t* row(int plane, int y) const { return planes_[plane] + ptrdiff_t{y} * pitches_[plane]; }

    const Format& format_;
    int width_, height_;
    std::vector<test::GuardedMemory> memory_;
    uint8_t* planes_[3] = {};
    int32_t pitches_[3] = {};
};

// The palette of every indexed picture.
const std::array<uint32_t, 256>& testPalette();

}  // namespace ozve::convert
