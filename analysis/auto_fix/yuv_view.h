// One way to walk 4:2:0 pixels, whether their chroma is planar or interleaved.
#pragma once

#include "analysis/pixels.h"

namespace ozve::analysis {

// Full-range BT.601, with neutral chroma taken as this.
inline constexpr int kNeutralChroma = 127;

constexpr Rgb toRgb127(Yuv pixel) {
    return {clampByte((256 * pixel.y + 358 * pixel.v - 45210) >> 8),
            clampByte((256 * pixel.y - 88 * pixel.u - 184 * pixel.v + 34544) >> 8),
            clampByte((256 * pixel.y + 453 * pixel.u - 57148) >> 8)};
}

constexpr Yuv toYuv127(Rgb pixel) {
    return {luma150(pixel), clampByte((blueDifference(pixel) >> 8) + kNeutralChroma),
            clampByte((redDifference(pixel) >> 8) + kNeutralChroma)};
}

// In both layouts plane 1 of the bitmap is its first U sample and plane 2 its first V sample.
class YuvView {
public:
    static YuvView ofI420(const MBitmap& work) { return YuvView(work, 1); }
    static YuvView ofNv21(const MBitmap& work) { return YuvView(work, 2); }

    template <class Visit>
    void forEachPixel(Visit visit) const {
        walk([&](uint8_t y, uint8_t u, uint8_t v) { visit(Yuv{y, u, v}); });
    }

    // Replaces each pixel by adjust(pixel), in raster order. A chroma sample is therefore adjusted once for every pixel
    // that shares it; the estimates that hosts get from the later stages rest on that.
    template <class Adjust>
    void adjustPixels(Adjust adjust) const {
        walk([&](uint8_t& y, uint8_t& u, uint8_t& v) {
            const Yuv adjusted = adjust(Yuv{y, u, v});
            y = uint8_t(adjusted.y);
            u = uint8_t(adjusted.u);
            v = uint8_t(adjusted.v);
        });
    }

    void map(const Lut& luma, const Lut& chroma) const {
        adjustPixels([&](Yuv pixel) { return Yuv{luma[pixel.y], chroma[pixel.u], chroma[pixel.v]}; });
    }

private:
    YuvView(const MBitmap& bitmap, int chromaStep) : bitmap_(bitmap), chromaStep_(chromaStep) {}

    template <class Visit>
    void walk(Visit visit) const {
        const int width = bitmap_.width;
        const int step = chromaStep_;
        for (int y = 0; y < bitmap_.height; ++y) {
            uint8_t* luma = rowOf(bitmap_, y);
            uint8_t* u = rowOf(bitmap_, y / 2, 1);
            uint8_t* v = rowOf(bitmap_, y / 2, 2);
            for (int x = 0; x < width; ++x)
                visit(luma[x], u[x / 2 * step], v[x / 2 * step]);
        }
    }

    MBitmap bitmap_;
    int chromaStep_;
};

// Scales chroma about neutral by a gain of which 1024 is 1.
inline Lut chromaGainTable(int64_t gain) {
    return tabulate([&](int level) { return ((gain * (level - kNeutralChroma) + 512) >> 10) + kNeutralChroma; });
}

}  // namespace ozve::analysis
