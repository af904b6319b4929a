// An image in any format that the effects take, with planes of exactly the size that it needs.
#pragma once

#include <ozve/effect.h>
#include <ozve/image.h>

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace ozve::presets {

class Picture {
public:
    // R, G, B or Y, U, V, widened to 8 bits; a single plane has only the first.
    using Samples = std::array<int, 3>;

    // Gives zeroed memory for one plane.
    using Allocator = std::shared_ptr<uint8_t> (*)(size_t bytes);

    // `padding` bytes lie between the rows, but not after the last.
    Picture(MPixelFormat format, int width, int height, int padding = 0, Allocator allocator = nullptr);
    Picture(const Picture& other);
    Picture(Picture&&) = default;
    Picture& operator=(Picture&&) = default;

    MPixelFormat format() const { return bitmap_.format; }
    int width() const { return bitmap_.width; }
    int height() const { return bitmap_.height; }
    MRect bounds() const { return {0, 0, width(), height()}; }
    bool isRgb() const { return info_.pixKind == MBF_KIND_RGB; }
    bool hasFourthByte() const { return isRgb() && info_.bytesPerSample[0] == 4; }

    const MBitmap& bitmap() const { return bitmap_; }

    // Where the samples of the pixel (x, y) lie.
    PlaneSet planesAt(int x = 0, int y = 0) const;

    // What ZVEProcess and ZVEMerge take for the pixel (x, y), inside the picture or not: a rectangle's corner for a
    // source, an output's for a destination. Each plane's start, moved on by y / subY rows and x / subX pixels,
    // dividing as C does.
    PlaneSet planesFor(int x, int y) const;

    // The memory of each plane, padding included. Interleaved chroma is one.
    const std::vector<std::span<uint8_t>>& blocks() const { return blocks_; }

    Samples at(int x, int y) const;
    void set(int x, int y, Samples samples);
    uint8_t& fourthByte(int x, int y) const { return sample(0, x, y)[3]; }

    // Sets every pixel from R, G, B, as full-range BT.601 if the picture is not RGB. A fourth byte becomes 255.
    void paint(const std::function<Samples(int x, int y)>& colourAt);
    void paint(std::span<const uint8_t> tightRgb);
    std::vector<uint8_t> toRgb() const;

    void fillBytes(uint8_t value);

private:
    // Where one of the three samples lies.
    struct Component {
        uint8_t* first;
        int pitch, step, shiftX, shiftY;
    };

    uint8_t* addBlock(int rowBytes, int rows);
    uint8_t* sample(int component, int x, int y) const;

    MbfPixInfo info_{};
    MBitmap bitmap_{};
    int padding_;
    Allocator allocator_;
    std::vector<Component> components_;
    std::vector<std::shared_ptr<uint8_t>> memory_;
    std::vector<std::span<uint8_t>> blocks_;
};

}  // namespace ozve::presets
