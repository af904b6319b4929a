#include "engine/blends.h"

#include "filters/toolkit/blends.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/frames.h"
#include "image/pixel_format.h"

namespace ozve {
namespace {

// The blends have a conversion of their own. It rounds differently from the effects', in both directions.
constexpr Rgb rgbOf(Rgb yuv) {
    const auto [y, u, v] = yuv;
    return clampBytes((grey(1024 * y) + Rgb{1436 * v - 183763, -352 * u - 731 * v + 138711, 1815 * u - 232260}) >> 10);
}

constexpr Rgb yuvOf(Rgb p, int lumaRounding) {
    return Rgb{306 * p.r + 601 * p.g + 117 * p.b + lumaRounding, 512 * p.b - 173 * p.r - 339 * p.g + 131072,
               512 * p.r - 429 * p.g - 83 * p.b + 131072} >>
           10;
}

// A run of the image, and the texels over it.
struct Layers {
    PixelRun image, texture;
    int16_t alpha[PixelRun::kCapacity];
    bool isYuv;

    Layers(int x, int y, int count, bool yuv) : image(x, y, count), texture(x, y, count), isYuv(yuv) {}

    // blend(texture's level, image's level, alpha), for each channel as it is stored.
    template <class Blend>
    void blendSamples(Blend blend) {
        for (int c = 0; c < 3; ++c) {
            for (int i = 0, count = image.count; i < count; ++i) {
                image.channel[c][i] = int16_t(blend(texture.channel[c][i], image.channel[c][i], alpha[i]));
            }
        }
    }

    // The same for red, green and blue.
    template <class Blend>
    void blendColours(Blend blend) {
        if (isYuv) image.apply([](Rgb samples) { return rgbOf(samples); });
        blendSamples(blend);
        if (isYuv) image.apply([](Rgb colour) { return yuvOf(colour, 512); });
    }
};

// A blend whose arguments have been checked. Runs are placed in the image, whose first pixel is the rectangle's.
struct Blending {
    const MBitmap &dst, &src, &texture;
    MRect rect;
    bool clampsRows;
    int chromaPixel;  // which pixel of a pair gives it its chroma

    void run(FunctionRef<void(Layers&)> blend) const {
        const bool isNv21 = src.format == MPF_NV21;
        const auto visit = [&](int x, int y, int count) {
            Layers layers(x, y, count, !isRgb(src.format));
            readTexture(layers, (isNv21 ? rect.top & ~1 : rect.top) + y);
            read(layers.image);
            blend(layers);
            write(layers.image);
        };
        // In NV21 the lower row of a block comes first: the upper one replaces the chroma that both read.
        forEachRunOf({0, 0, widthOf(rect), heightOf(rect)},
                     [&](PixelRun& run) { visit(run.x, run.y ^ isNv21, run.count); });
    }

    void readTexture(Layers& layers, int y) const {
        const int bytes = storageBitsOf(texture.format) / 8;
        const int row = clampsRows ? clampTo(y, 0, texture.height - 1) : y;
        const uint8_t* texels =
            rebase(texture.plane[0], int64_t{row} * texture.pitch[0] + (int64_t{rect.left} + layers.image.x) * bytes);
        unpackPixels(texels, texture.format, layers.texture);
        if (bytes == 3) return void(std::fill_n(layers.alpha, layers.image.count, 255));
        for (int i = 0, count = layers.image.count; i < count; ++i) {
            layers.alpha[i] = texels[4 * i + 3];
        }
    }

    static uint8_t* pixelsOf(const MBitmap& bitmap, const PixelRun& run, int bytes) {
        return rowOf(bitmap, run.y) + ptrdiff_t{run.x} * bytes;
    }

    static uint8_t* pairsOf(const MBitmap& bitmap, const PixelRun& run) {
        return bitmap.plane[2] + ptrdiff_t{run.y / 2} * bitmap.pitch[1] + run.x;
    }

    // Luma every kStep bytes; U and V every 2 kStep.
    template <int kStep>
    static void readYuv(PixelRun& run, const uint8_t* __restrict y, const uint8_t* __restrict u,
                        const uint8_t* __restrict v) {
        for (int i = 0, count = run.count; i < count; ++i) {
            run.channel[0][i] = y[kStep * i];
        }
        for (int pair = 0, pairs = run.count / 2; pair < pairs; ++pair) {
            run.channel[1][2 * pair] = run.channel[1][2 * pair + 1] = u[2 * kStep * pair];
            run.channel[2][2 * pair] = run.channel[2][2 * pair + 1] = v[2 * kStep * pair];
        }
    }

    void read(PixelRun& run) const {
        if (src.format == MPF_NV21) {
            readYuv<1>(run, pixelsOf(src, run, 1), pairsOf(src, run) + 1, pairsOf(src, run));
        } else if (src.format == MPF_YUYV) {
            const uint8_t* groups = pixelsOf(src, run, 2);
            readYuv<2>(run, groups, groups + 1, groups + 3);
        } else {
            unpackPixels(pixelsOf(src, run, storageBitsOf(src.format) / 8), src.format, run);
        }
    }

    void write(const PixelRun& run) const {
        if (isRgb(src.format)) return packPixels(pixelsOf(dst, run, storageBitsOf(src.format) / 8), src.format, run);
        const int16_t *y = run.channel[0], *u = run.channel[1] + chromaPixel, *v = run.channel[2] + chromaPixel;
        const int count = run.count;
        if (src.format == MPF_YUYV) {
            uint8_t* __restrict groups = pixelsOf(dst, run, 2);
            for (int i = 0; i < count; i += 2) {
                storeUnaligned(groups + 2 * i, uint32_t(y[i] | u[i] << 8 | y[i + 1] << 16) | uint32_t(v[i]) << 24);
            }
            return;
        }
        std::copy_n(y, count, pixelsOf(dst, run, 1));
        if (run.y % 2 != 0) return;
        uint8_t* __restrict pairs = pairsOf(dst, run);
        for (int i = 0; i < count; i += 2) {
            pairs[i] = uint8_t(v[i]);
            pairs[i + 1] = uint8_t(u[i]);
        }
    }
};

void layByAlpha(const Blending& blending, int opacity) {
    const int strength = 81 * opacity;
    blending.run([=](Layers& layers) {
        if (layers.isYuv) layers.texture.apply([](Rgb colour) { return yuvOf(colour, 0); });
        layers.blendSamples([=](int16_t top, int16_t base, int16_t alpha) {
            return base + (int16_t(top - base) * int32_t{alpha} * strength >> 21);
        });
    });
}

void screen(const Blending& blending, int opacity) {
    const auto weight = uint16_t(toInt(opacity / 100.0 * 255.0));
    blending.run([=](Layers& layers) {
        layers.blendColours([=](uint16_t top, uint16_t base, int) {
            const auto screened = uint16_t(255 - (uint16_t((255 - top) * (255 - base)) >> 8));
            return uint16_t(screened * weight + base * (255 - weight)) >> 8;
        });
    });
}

// Solves a screen at half strength for the level beneath it.
ZVEResult removeScreen(const Blending& blending) {
    const Owned<PairTable> beneath = makeOwned<PairTable>();
    if (!beneath) return ZVE_ERR_NO_MEMORY;
    beneath->fill([](int top, int level) { return (510 * level - 255 * top) / (510 - top); });
    blending.run(
        [&](Layers& layers) { layers.blendColours([&](int top, int base, int) { return (*beneath)(top, base); }); });
    return ZVE_OK;
}

ZVEResult laySoftLight(const Blending& blending) {
    const Owned<PairTable> softLight = makeOwned<PairTable>();
    if (!softLight) return ZVE_ERR_NO_MEMORY;
    softLight->fill(softLight256);
    blending.run([&](Layers& layers) {
        layers.blendColours(
            [&](int top, int base, int alpha) { return alphaLayer256((*softLight)(top, base), base, alpha); });
    });
    return ZVE_OK;
}

}  // namespace

bool canBlend(TextureBlend blend, MPixelFormat format) {
    if (format == MPF_YUYV) return blend != TextureBlend::RemoveScreen;
    return format == MPF_NV21 || isTrueColour(format);
}

ZVEResult blendTexture(TextureBlend blend, const BlendCall& call) {
    if (!call.dst || !call.src || !call.texture) return ZVE_ERR_INVALID;
    const MBitmap &dst = *call.dst, &src = *call.src;
    if (call.texture->format != textureFormatOf(blend) || !canBlend(blend, src.format)) return ZVE_ERR_UNSUPPORTED;
    const MRect rect = call.rect ? *call.rect : MRect{0, 0, dst.width, dst.height};
    if (isEmpty(rect)) return ZVE_OK;

    const bool isNv21 = src.format == MPF_NV21;
    if (!dst.plane[0] || !src.plane[0] || !call.texture->plane[0] || (isNv21 && (!dst.plane[2] || !src.plane[2])))
        return ZVE_ERR_INVALID;
    const int64_t width = int64_t{rect.right} - rect.left, height = int64_t{rect.bottom} - rect.top;
    if (std::max(width, height) > INT32_MAX / 4 || (!isRgb(src.format) && width % 2) || (isNv21 && height % 2))
        return ZVE_ERR_INVALID;

    const bool chromaFromSecond = src.format == MPF_YUYV && blend != TextureBlend::Alpha;
    const Blending blending{dst, src, *call.texture, rect, call.clampsRows, chromaFromSecond};
    switch (blend) {
    case TextureBlend::None: break;
    case TextureBlend::Alpha: layByAlpha(blending, clampTo(call.opacity, 0, 100)); break;
    case TextureBlend::Screen: screen(blending, clampTo(call.opacity, 0, 100)); break;
    case TextureBlend::RemoveScreen: return removeScreen(blending);
    case TextureBlend::SoftLight: return laySoftLight(blending);
    }
    return ZVE_OK;
}

}  // namespace ozve

using namespace ozve;

ZVEResult ZVEMergeBitmap(const MBitmap* dst, const MBitmap* src, const MBitmap* texture, uint32_t, const MRect* rect,
                         int32_t opacity) {
    return blendTexture(TextureBlend::Alpha, {dst, src, texture, rect, opacity});
}

ZVEResult ZVEMergeBitmap_Screen(const MBitmap* dst, const MBitmap* src, const MBitmap* texture, const MRect* rect,
                                int32_t opacity) {
    return blendTexture(TextureBlend::Screen, {dst, src, texture, rect, opacity});
}

ZVEResult ZVERemoveBitmap_Screen(const MBitmap* dst, const MBitmap* src, const MBitmap* texture, const MRect* rect,
                                 int32_t) {
    return blendTexture(TextureBlend::RemoveScreen, {dst, src, texture, rect});
}

ZVEResult ZVEMergeBitmap_SoftLight(const MBitmap* dst, const MBitmap* src, const MBitmap* texture, uint32_t,
                                   const MRect* rect) {
    return blendTexture(TextureBlend::SoftLight, {dst, src, texture, rect});
}
