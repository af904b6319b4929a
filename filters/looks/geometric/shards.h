// What the shard looks are made of. They take the call's rectangle as a picture of its own, the frame: every Place is
// counted from its top left corner, and every texture is stretched over it.
#pragma once

#include <optional>

#include "filters/looks/geometric/shared_steps.h"

namespace ozve::geometric {

struct Place {
    int x, y;

    constexpr Place operator+(Place other) const { return {x + other.x, y + other.y}; }
    constexpr Place operator-(Place other) const { return {x - other.x, y - other.y}; }
};

// A turn about the origin. Each coordinate drops its fraction.
struct Turn {
    double cos, sin;

    constexpr Place operator()(Place p) const { return {toInt(p.x * cos - p.y * sin), toInt(p.y * cos + p.x * sin)}; }
};

// The source or the scratch image, read at any place.
class FramePicture {
public:
    // It ends where the frame does.
    FramePicture(const Band& band, const PlaneRows& rows);

    // The source, from the image's left edge to its right one.
    static FramePicture atFullWidth(const Band& band);

    Rgb operator[](Place p) const {
        const uint8_t* pixel = rows_[p.y] + (left_ + p.x) * bytesPerPixel_;
        return {pixel[red_], pixel[1], pixel[2 - red_]};
    }

    // Nothing outside the picture.
    std::optional<Rgb> at(Place p) const {
        if (p.x < firstColumn_ || p.x >= endColumn_ || p.y < 0 || p.y >= height_) return std::nullopt;
        return (*this)[p];
    }

private:
    uint8_t* const* rows_;
    int left_, firstColumn_, endColumn_, height_;
    int bytesPerPixel_, red_;
};

// What a look's first pass leaves for its second: the frame's pixels, in the image's own layout.
class ScratchImage {
public:
    ZVEResult allocate(const Band& band);

    // Indexed like the image's.
    PlaneRows rows() { return {{rebase(rows_.data(), -int64_t{top_} * int64_t{sizeof(uint8_t*)})}}; }

    // The call with this image as its destination, or as its source.
    Band into(const Band& band) { return {band.ctx, band.rect, rows(), band.src}; }
    Band outOf(const Band& band) { return {band.ctx, band.rect, band.dst, rows()}; }

private:
    Buffer<uint8_t> pixels_;
    Buffer<uint8_t*> rows_;
    int top_ = 0;
};

// Lays shards over runs, each through a mask that is sampled bilinearly. All the masks have one size.
class Shards {
public:
    ZVEResult stretch(const Band& band, const Texture& mask);

    // Only the part of the masks that has the frame's shape.
    ZVEResult crop(const Band& band, const Texture& mask);

    Place placeOf(int x, int y) const { return Place{x, y} - corner_; }

    // Through the mask's red. `shown(Place, Rgb beneath)` is asked only inside the shard, and may give nothing.
    template <class Layer>
    void lay(PixelRun& run, const Texture& mask, Layer shown) const {
        layThrough(run, mask, kRed, shown);
    }

    // A copy of a picture, each pixel taken from `from(Place)`.
    template <class Mapping>
    void layCopy(PixelRun& run, const Texture& mask, const FramePicture& picture, Mapping from) const {
        lay(run, mask, [&](Place p, Rgb) { return picture.at(from(p)); });
    }

    // The texture's own colour, blended in through its alpha.
    template <class Blend>
    void layColour(PixelRun& run, const Texture& texture, Blend blend) const {
        layThrough(run, texture, kAlpha, [&](Place p, Rgb beneath) {
            const Texel nearest = texture.at(sampler_.column(p.x).first, sampler_.row(p.y).first);
            return perChannel(blend, nearest.rgb, beneath);
        });
    }

private:
    enum Byte { kRed = 0, kAlpha = 3 };

    // False if the shard is nowhere near the run, as for most runs.
    bool touches(const PixelRun& run, const Texture& mask, Byte byte) const;

    template <class Layer>
    void layThrough(PixelRun& run, const Texture& mask, Byte byte, Layer shown) const {
        if (!touches(run, mask, byte)) return;
        run.apply([&](Rgb beneath, int x, int y) {
            const Place p = placeOf(x, y);
            const int weight = sampler_.at(mask, byte, p.x, p.y);
            if (weight == 0) return beneath;
            const std::optional<Rgb> top = shown(p, beneath);
            return top ? perChannel(alphaLayer255, *top, beneath, weight) : beneath;
        });
    }

    BilinearSampler sampler_;
    Place corner_{};
};

}  // namespace ozve::geometric
