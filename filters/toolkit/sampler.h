// Textures laid over a band. Each axis is mapped once a call, and clamped to the texture; a pixel costs two lookups.
#pragma once

#include "effects/core/vocabulary/band.h"
#include "filters/toolkit/pixel_run.h"
#include "platform/function_ref.h"

namespace ozve {

// The picture's span from `origin`, `span` long, laid over `extent` texels from `offset`.
struct AxisStretch {
    int origin, span;
    int offset, extent;

    int exact(int position) const { return offset + int(int64_t{position - origin} * extent / span); }

    // Multiplied, then divided, in single precision.
    int inFloats(int position) const { return offset + toInt(float(position - origin) * float(extent) / float(span)); }

    // Steps of 20 fractional bits, from the first texel to the last.
    int inSteps(int position) const {
        const int64_t step = (int64_t{extent - 1} << 20) / std::max(span - 1, 1);
        return offset + int((position - origin) * step >> 20);
    }

    // Steps of 20 fractional bits, over the whole extent.
    int inWholeSteps(int position) const {
        return offset + int((position - origin) * ((int64_t{extent} << 20) / span) >> 20);
    }

    // With its fraction.
    double inDoubles(int position) const { return double(position - origin) * extent / span + offset; }
};

enum class Anchor { Centre, Top };

// The largest part of a texture that has the shape of a picture. It is always centred from side to side.
MRect coverCrop(const Texture& texture, int width, int height, Anchor anchor = Anchor::Centre);

// Flips the texture about the middle of the call's rectangle.
struct Mirror {
    bool columns = false, rows = false;
};

inline Mirror mirrorOf(const EffectCtx& ctx) { return {ctx.filterParams.mirrorH != 0, ctx.filterParams.mirrorV != 0}; }

// How a texture is stretched. By default all of it lies over the whole picture.
struct Stretch {
    bool overRectangle = false;   // over the call's rectangle instead
    const MRect* part = nullptr;  // only this much of it, such as a coverCrop
    int (AxisStretch::*rule)(int) const = &AxisStretch::exact;
    Mirror mirror;
    Mirror reversed;  // counts the texels from the part's far edge instead, whatever the call's rectangle
};

// For each position of a span, the texel that lies under it.
class AxisMap {
public:
    // `texelOf` is asked for every position from `begin` to `end`, and its answer is limited to 0 .. size - 1.
    ZVEResult build(int begin, int end, int size, FunctionRef<int(int)> texelOf);

    int operator[](int position) const { return texels_[position - begin_]; }
    const int* from(int position) const { return &texels_[position - begin_]; }

private:
    Buffer<int> texels_;
    int begin_ = 0;
};

// The texels under a run, by the column of the image.
class Texels {
public:
    // From one row of a texture. `columns` names a texel of it for each of the run's pixels.
    Texels(const PixelRun& run, const Texture& texture, int row, const int* columns);

    Texel operator[](int x) const {
        const uint32_t word = words_[x - left_];
        return {{int(word & 255), int(word >> 8 & 255), int(word >> 16 & 255)}, int(word >> 24)};
    }

private:
    int left_;
    uint32_t words_[PixelRun::kCapacity];
};

// The nearest texel for every pixel of a rectangle.
class Sampler {
public:
    ZVEResult stretch(const Texture& texture, const Band& band, const Stretch& how = {});

    // By any rule, from a column or a row of the image to one of the texture.
    ZVEResult map(const Texture& texture, const MRect& rect, FunctionRef<int(int)> columnOf,
                  FunctionRef<int(int)> rowOf);

    Texels under(const PixelRun& run) const;
    Texel at(int x, int y) const { return texture_.at(columns_[x], rows_[y]); }

private:
    Texture texture_{};
    AxisMap columns_, rows_;
};

// A value between four corners, `across` and `down` being 0 to 1. The fraction is dropped.
constexpr int bilinear(int topLeft, int topRight, int bottomLeft, int bottomRight, double across, double down) {
    const double upper = across * topRight + (1 - across) * topLeft;
    const double lower = across * bottomRight + (1 - across) * bottomLeft;
    return toByte(down * lower + (1 - down) * upper);
}

// Interpolates between texels. It holds positions alone, so one serves every texture of a size.
class BilinearSampler {
public:
    struct Tap {
        int first, second;  // the last texel is its own neighbour
        double fraction;
    };

    ZVEResult map(int textureWidth, int textureHeight, const MRect& rect, FunctionRef<double(int)> columnOf,
                  FunctionRef<double(int)> rowOf);

    // By any rule. Its taps must lie inside the texture.
    ZVEResult map(const MRect& rect, FunctionRef<Tap(int)> columnOf, FunctionRef<Tap(int)> rowOf);

    const Tap& column(int x) const { return columns_[x - left_]; }
    const Tap& row(int y) const { return rows_[y - top_]; }

    // One byte of the texel.
    int at(const Texture& texture, int byte, int x, int y) const {
        const Tap& across = column(x);
        const Tap& down = row(y);
        const uint8_t* upper = texture.row(down.first) + byte;
        const uint8_t* lower = texture.row(down.second) + byte;
        const int left = across.first * texture.bytesPerTexel, right = across.second * texture.bytesPerTexel;
        return bilinear(upper[left], upper[right], lower[left], lower[right], across.fraction, down.fraction);
    }

private:
    Buffer<Tap> columns_, rows_;
    int left_ = 0, top_ = 0;
};

// The host's overlay image, as R, G, B, A whatever its format says. ZVE_ERR_INVALID if it is missing, has no pixels or
// has too short a pitch.
ZVEResult overlayOf(const EffectCtx& ctx, Texture& overlay);

// The host's overlay image as a second picture: in the band's own layout, and of exactly its rectangle's size.
class SecondPicture {
public:
    // ZVE_ERR_INVALID if it is missing, has another size, has no pixels or has too short a pitch.
    ZVEResult open(const Band& band);

    // Its pixels at a run's place.
    PixelRun under(const PixelRun& run) const;

private:
    const Band* band_ = nullptr;
};

}  // namespace ozve
