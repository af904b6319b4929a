#include "engine/blends.h"

#include "filters/toolkit/blends.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/frames.h"
#include "image/pixel_format.h"

namespace ozve {
namespace {

// The blends have conversions of their own. They round differently from the effects', in both directions.
void toRgb(PixelRun& run) {
    int16_t* __restrict y = run.channel[0];
    int16_t* __restrict u = run.channel[1];
    int16_t* __restrict v = run.channel[2];
    for (int i = 0, count = run.count; i < count; ++i) {
        const int luma = 1024 * y[i], cb = u[i], cr = v[i];
        y[i] = int16_t(clampByte((luma + 1436 * cr - 183763) >> 10));
        u[i] = int16_t(clampByte((luma - 352 * cb - 731 * cr + 138711) >> 10));
        v[i] = int16_t(clampByte((luma + 1815 * cb - 232260) >> 10));
    }
}

// Y for every pixel, and U and V if the row gives chroma. For all pixels: a pass that vectorises costs less than
// picking out the pixels that give chroma.
void toYuv(PixelRun& run, int lumaRounding, bool givesChroma) {
    int16_t* __restrict y = run.channel[0];
    int16_t* __restrict u = run.channel[1];
    int16_t* __restrict v = run.channel[2];
    const int count = run.count;
    if (!givesChroma) {
        for (int i = 0; i < count; ++i) {
            y[i] = int16_t((306 * y[i] + 601 * u[i] + 117 * v[i] + lumaRounding) >> 10);
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        const int r = y[i], g = u[i], b = v[i];
        y[i] = int16_t((306 * r + 601 * g + 117 * b + lumaRounding) >> 10);
        u[i] = int16_t((512 * b - 173 * r - 339 * g + 131072) >> 10);
        v[i] = int16_t((512 * r - 429 * g - 83 * b + 131072) >> 10);
    }
}

// A run of the image, and the texels over it.
struct Layers {
    PixelRun image, texture;
    int16_t alpha[PixelRun::kCapacity];
    bool isYuv;
    bool givesChroma;  // of a YUV image: whether the row's chroma is written

    Layers(int x, int y, int count, bool yuv, bool chroma)
        : image(x, y, count), texture(x, y, count), isYuv(yuv), givesChroma(chroma) {}

    // blend(texture's level, image's level, alpha), for each channel as it is stored. All three in one loop, so that a
    // lookup costs fewer instructions.
    template <class Blend>
    void blendSamples(Blend blend) {
        int16_t* __restrict first = image.channel[0];
        int16_t* __restrict second = image.channel[1];
        int16_t* __restrict third = image.channel[2];
        const int16_t* __restrict tops[] = {texture.channel[0], texture.channel[1], texture.channel[2]};
        const int16_t* __restrict weights = alpha;
        for (int i = 0, count = image.count; i < count; ++i) {
            first[i] = int16_t(blend(tops[0][i], first[i], weights[i]));
            second[i] = int16_t(blend(tops[1][i], second[i], weights[i]));
            third[i] = int16_t(blend(tops[2][i], third[i], weights[i]));
        }
    }

    // The same for red, green and blue.
    template <class Blend>
    void blendColours(Blend blend) {
        if (isYuv) toRgb(image);
        blendSamples(blend);
        if (isYuv) toYuv(image, 512, givesChroma);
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
            Layers layers(x, y, count, !isRgb(src.format), !isNv21 || y % 2 == 0);
            readTexture(layers, (isNv21 ? rect.top & ~1 : rect.top) + y);
            read(layers.image);
            blend(layers);
            write(layers.image);
        };
        // In NV21 the lower row of a block comes first: the upper one replaces the chroma that both read.
        forEachRunOf({0, 0, widthOf(rect), heightOf(rect)},
                     [&](PixelRun& run) { visit(run.x, run.y ^ isNv21, run.count); });
    }

    // A blend that is a lookup by the texel's and the image's level, on RGB: from byte to byte, as nothing else is
    // done to a pixel. blend(table's entry, image's level, texel's alpha) gives the result.
    template <int kBytes, int kTexelBytes, bool kRedFirst, class Blend>
    void lookUpEachByte(const PairTable& table, Blend blend) const {
        for (int y = 0, rows = heightOf(rect), width = widthOf(rect); y < rows; ++y) {
            const int row = clampsRows ? clampTo(rect.top + y, 0, texture.height - 1) : rect.top + y;
            const uint8_t* texel =
                rebase(texture.plane[0], int64_t{row} * texture.pitch[0] + int64_t{rect.left} * kTexelBytes);
            const uint8_t* in = rowOf(src, y);
            uint8_t* out = rowOf(dst, y);
            for (int x = 0; x < width; ++x, in += kBytes, out += kBytes, texel += kTexelBytes) {
                const int alpha = kTexelBytes == 4 ? texel[3] : 255;
                const int first = blend(table(texel[kRedFirst ? 2 : 0], in[0]), in[0], alpha);
                const int second = blend(table(texel[1], in[1]), in[1], alpha);
                const int third = blend(table(texel[kRedFirst ? 0 : 2], in[2]), in[2], alpha);
                out[0] = uint8_t(first);
                out[1] = uint8_t(second);
                out[2] = uint8_t(third);
            }
        }
    }

    template <int kTexelBytes, class Blend>
    void lookUpEachByte(const PairTable& table, Blend blend) const {
        const bool redFirst = isRedFirst(src.format);
        if (storageBitsOf(src.format) == 24) {
            return redFirst ? lookUpEachByte<3, kTexelBytes, true>(table, blend)
                            : lookUpEachByte<3, kTexelBytes, false>(table, blend);
        }
        return redFirst ? lookUpEachByte<4, kTexelBytes, true>(table, blend)
                        : lookUpEachByte<4, kTexelBytes, false>(table, blend);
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
        if (layers.isYuv) toYuv(layers.texture, 0, layers.givesChroma);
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
    if (isRgb(blending.src.format)) {
        blending.lookUpEachByte<3>(*beneath, [](int entry, int, int) { return entry; });
        return ZVE_OK;
    }
    blending.run([table = beneath.get()](Layers& layers) {
        layers.blendColours([table](int top, int base, int) { return (*table)(top, base); });
    });
    return ZVE_OK;
}

// How far soft light may move a level: up to its root for a light layer, and down along a parabola for a dark one.
struct SoftLightRooms {
    int16_t rooms[2][256];

    void fill() {
        for (int level = 0; level < 256; ++level) {
            rooms[0][level] = int16_t(level - (level * level >> 8));
            rooms[1][level] = int16_t(int(std::sqrt(255.0 * level)) - level);
        }
    }
};

ZVEResult laySoftLight(const Blending& blending) {
    const Owned<SoftLightRooms> softLight = makeOwned<SoftLightRooms>();
    if (!softLight) return ZVE_ERR_NO_MEMORY;
    softLight->fill();
    if (isRgb(blending.src.format)) {
        const Owned<PairTable> lit = makeOwned<PairTable>();
        if (!lit) return ZVE_ERR_NO_MEMORY;
        lit->fill([&rooms = softLight->rooms](int top, int level) {
            return clampByte(level + (rooms[top > 128][level] * (2 * top - 255) >> 8));
        });
        // alphaLayer256, with one product fewer
        blending.lookUpEachByte<4>(
            *lit, [](int entry, int level, int alpha) { return (255 * level + alpha * (entry - level)) >> 8; });
        return ZVE_OK;
    }
    blending.run([&rooms = softLight->rooms](Layers& layers) {
        toRgb(layers.image);
        int16_t room[PixelRun::kCapacity];
        for (int c = 0; c < 3; ++c) {
            int16_t* __restrict base = layers.image.channel[c];
            const int16_t* __restrict top = layers.texture.channel[c];
            const int16_t* __restrict alpha = layers.alpha;
            const int count = layers.image.count;
            // The lookup alone, so that the rest vectorises, in 16 bits: no product reaches 2^16.
            for (int i = 0; i < count; ++i) {
                room[i] = rooms[top[i] > 128][base[i]];
            }
            for (int i = 0; i < count; ++i) {
                const int lit = clampByte(int16_t(base[i] + (int16_t(room[i] * (2 * top[i] - 255)) >> 8)));
                base[i] = int16_t(uint16_t(lit * alpha[i] + base[i] * (255 - alpha[i])) >> 8);
            }
        }
        toYuv(layers.image, 512, layers.givesChroma);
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
