#include "engine/blends.h"

#include "filters/toolkit/blends.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/frames.h"
#include "filters/toolkit/stages/lanes.h"
#include "image/pixel_format.h"

namespace ozve {
namespace {

Lanes lanesOf(const int16_t* samples, int index) { return loadUnaligned<Lanes>(samples + index); }
void setLanes(int16_t* samples, int index, Lanes lanes) { storeUnaligned(samples + index, lanes); }
Lanes highHalf(Lanes a, Lanes b) { return multiplyHigh<uint16_t>(a, b); }

// The blends have conversions of their own. They round differently from the effects', in both directions. Both are
// done in 16-bit lanes, each quotient taken in steps whose sums fit.

// What each pixel's chroma adds to its luma in each colour, as (1024 y + k) >> 10 is y + (k >> 10): (1436 v - 183763)
// >> 10 to red, (138711 - 352 u - 731 v) >> 10 to green and (1815 u - 232260) >> 10 to blue. The two rows of an NV21
// block share them.
struct ChromaOffsets {
    int16_t red[PixelRun::kCapacity], green[PixelRun::kCapacity], blue[PixelRun::kCapacity];
    bool isFilled = false;

    void fill(const PixelRun& run) {
        const int16_t* __restrict u = run.channel[1];
        const int16_t* __restrict v = run.channel[2];
        for (int i = 0, count = run.count; i < count; i += kLanes) {
            const Lanes cb = lanesOf(u, i), cr = lanesOf(v, i);
            const Lanes blueRest = wrappingSum(wrappingProduct(cb, splat(233)), splat(1859));
            setLanes(red, i, cr - 180 + ((103 * cr + 139) >> 8));
            setLanes(green, i, 135 - ((11 * cb + 22 * cr + ((27 * cr + 552) >> 5)) >> 5));
            setLanes(blue, i, 2 * cb - 226 - unsignedShift(blueRest, 10));
        }
        isFilled = true;
    }
};

void toRgb(PixelRun& run, ChromaOffsets& offsets) {
    if (!offsets.isFilled) offsets.fill(run);
    int16_t* __restrict y = run.channel[0];
    int16_t* __restrict u = run.channel[1];
    int16_t* __restrict v = run.channel[2];
    for (int i = 0, count = run.count; i < count; i += kLanes) {
        const Lanes luma = lanesOf(y, i);
        setLanes(y, i, clampLanes(luma + lanesOf(offsets.red, i)));
        setLanes(u, i, clampLanes(luma + lanesOf(offsets.green, i)));
        setLanes(v, i, clampLanes(luma + lanesOf(offsets.blue, i)));
    }
}

// Y for every pixel, and U and V if the row gives chroma. For all pixels: a pass that vectorises costs less than
// picking out the pixels that give chroma. Each >> 10 is taken as >> 4 and then >> 6.
void toYuv(PixelRun& run, int lumaRounding, bool givesChroma) {
    int16_t* __restrict y = run.channel[0];
    int16_t* __restrict u = run.channel[1];
    int16_t* __restrict v = run.channel[2];
    const Lanes rounding = splat(lumaRounding >> 4);
    for (int i = 0, count = run.count; i < count; i += kLanes) {
        const Lanes r = lanesOf(y, i), g = lanesOf(u, i), b = lanesOf(v, i);
        setLanes(y, i, (19 * r + 37 * g + 7 * b + rounding + ((2 * r + 9 * g + 5 * b) >> 4)) >> 6);
        if (!givesChroma) continue;
        setLanes(u, i, (32 * b - 11 * r - 22 * g + 8192 + ((3 * r + 13 * g) >> 4)) >> 6);
        setLanes(v, i, (32 * r - 27 * g - 6 * b + 8192 + ((3 * g + 13 * b) >> 4)) >> 6);
    }
}

// Fills a run's samples up to a whole number of vectors.
void padToLanes(int16_t* samples, int count) {
    std::fill(samples + count, samples + (count + kLanes - 1) / kLanes * kLanes, 0);
}

void padToLanes(PixelRun& run) {
    for (int16_t* samples : run.channel) {
        padToLanes(samples, run.count);
    }
}

// A run of the image, and the texels over it.
struct Layers {
    PixelRun image, texture;
    int16_t alpha[PixelRun::kCapacity];
    bool isYuv;
    bool givesChroma;  // of a YUV image: whether the row's chroma is written
    ChromaOffsets& offsets;

    Layers(int x, int y, int count, bool yuv, bool chroma, ChromaOffsets& added)
        : image(x, y, count), texture(x, y, count), isYuv(yuv), givesChroma(chroma), offsets(added) {}

    // blend(texture's level, image's level, alpha), for each channel as it is stored, but for chroma that is not
    // written.
    template <class Blend>
    void blendSamples(Blend blend) {
        const int16_t* __restrict weights = alpha;
        for (int c = 0; c < (givesChroma ? 3 : 1); ++c) {
            int16_t* __restrict base = image.channel[c];
            const int16_t* __restrict top = texture.channel[c];
            for (int i = 0, count = image.count; i < count; ++i) {
                base[i] = int16_t(blend(top[i], base[i], weights[i]));
            }
        }
    }

    // The same for red, green and blue, eight samples at a time: blend(texture's, image's, alpha) of Lanes.
    template <class Blend>
    void blendColours(Blend blend) {
        if (isYuv) toRgb(image, offsets);
        for (int c = 0; c < 3; ++c) {
            int16_t* __restrict base = image.channel[c];
            const int16_t* __restrict top = texture.channel[c];
            for (int i = 0, count = image.count; i < count; i += kLanes) {
                // A blend that looks up by the image's levels may read them as stored: quicker than from the lanes.
                if constexpr (std::is_invocable_v<Blend&, Lanes, Lanes, Lanes, const int16_t*>) {
                    setLanes(base, i, blend(lanesOf(top, i), lanesOf(base, i), lanesOf(alpha, i), base + i));
                } else {
                    setLanes(base, i, blend(lanesOf(top, i), lanesOf(base, i), lanesOf(alpha, i)));
                }
            }
        }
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
        ChromaOffsets offsets;
        const auto load = [&](Layers& layers, int textureRow) {
            readTexture(layers, textureRow);
            read(layers.image, layers.givesChroma);
            padToLanes(layers.image);
            padToLanes(layers.texture);
            padToLanes(layers.alpha, layers.image.count);
        };
        if (src.format != MPF_NV21) {
            return forEachRunOf({0, 0, widthOf(rect), heightOf(rect)}, [&](PixelRun& run) {
                offsets.isFilled = false;
                Layers layers(run.x, run.y, run.count, !isRgb(src.format), true, offsets);
                load(layers, rect.top + run.y);
                blend(layers);
                write(layers.image);
            });
        }
        // The two rows of a block at once, so that their chroma is converted once. The upper row gives the chroma.
        forEachRunOf({0, 0, widthOf(rect), heightOf(rect) / 2}, [&](PixelRun& run) {
            offsets.isFilled = false;
            Layers upper(run.x, 2 * run.y, run.count, true, true, offsets);
            Layers lower(run.x, 2 * run.y + 1, run.count, true, false, offsets);
            load(upper, (rect.top & ~1) + 2 * run.y);
            load(lower, (rect.top & ~1) + 2 * run.y + 1);
            blend(upper);
            blend(lower);
            write(lower.image);
            write(upper.image);
        });
    }

    void readTexture(Layers& layers, int y) const {
        const int bytes = storageBitsOf(texture.format) / 8;
        const int row = clampsRows ? clampTo(y, 0, texture.height - 1) : y;
        const uint8_t* texels =
            rebase(texture.plane[0], int64_t{row} * texture.pitch[0] + (int64_t{rect.left} + layers.image.x) * bytes);
        if (bytes == 3) {
            unpackPixels(texels, texture.format, layers.texture);
            return void(std::fill_n(layers.alpha, layers.image.count, 255));
        }
        // B, G, R and A in one loop, which reads the texels once.
        int16_t* __restrict red = layers.texture.channel[0];
        int16_t* __restrict green = layers.texture.channel[1];
        int16_t* __restrict blue = layers.texture.channel[2];
        int16_t* __restrict alpha = layers.alpha;
        for (int i = 0, count = layers.image.count; i < count; ++i) {
            blue[i] = texels[4 * i];
            green[i] = texels[4 * i + 1];
            red[i] = texels[4 * i + 2];
            alpha[i] = texels[4 * i + 3];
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
                        const uint8_t* __restrict v, bool withChroma = true) {
        for (int i = 0, count = run.count; i < count; ++i) {
            run.channel[0][i] = y[kStep * i];
        }
        if (!withChroma) return;
        for (int pair = 0, pairs = run.count / 2; pair < pairs; ++pair) {
            run.channel[1][2 * pair] = run.channel[1][2 * pair + 1] = u[2 * kStep * pair];
            run.channel[2][2 * pair] = run.channel[2][2 * pair + 1] = v[2 * kStep * pair];
        }
    }

    // The lower row of an NV21 block needs no chroma of its own: it shares the upper one's conversion.
    void read(PixelRun& run, bool withChroma) const {
        if (src.format == MPF_NV21) {
            readYuv<1>(run, pixelsOf(src, run, 1), pairsOf(src, run) + 1, pairsOf(src, run), withChroma);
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
    const int weight = toInt(opacity / 100.0 * 255.0);
    blending.run([=](Layers& layers) {
        layers.blendColours([=](Lanes top, Lanes base, Lanes) {
            const Lanes screened = 255 - unsignedShift(wrappingProduct(255 - top, 255 - base), 8);
            return unsignedShift(
                wrappingSum(wrappingProduct(screened, splat(weight)), wrappingProduct(base, splat(255 - weight))), 8);
        });
    });
}

// Solves a screen at half strength for the level beneath it: (510 level - 255 top) / (510 - top), at least 0. That is
// 255 u / d with u = 2 level - top and d = 510 - top, where 0 <= u <= d. A cubic in the top's level gives 65536 * 255 /
// d closely enough that u times it is the quotient to within 1, and the remainder, exact in 16 bits as it lies within
// -d..2d, then sets the quotient right.
Lanes levelBeneathScreen(Lanes top, Lanes level) {
    const Lanes u = greater(2 * level - top, splat(0)), divisor = 510 - top;
    const Lanes fraction = Lanes(UnsignedLanes(top) << 8);
    const Lanes reciprocal = wrappingSum(
        splat(32700),
        highHalf(fraction, wrappingSum(splat(18100), highHalf(fraction, highHalf(fraction, splat(14740))))));
    const Lanes quotient = highHalf(u, reciprocal);
    const Lanes remainder =
        Lanes(UnsignedLanes(wrappingProduct(u, splat(255))) - UnsignedLanes(wrappingProduct(quotient, divisor)));
    return quotient + (remainder < 0) - (remainder >= divisor);
}

void removeScreen(const Blending& blending) {
    blending.run([](Layers& layers) {
        layers.blendColours([](Lanes top, Lanes level, Lanes) { return levelBeneathScreen(top, level); });
    });
}

// The root of a level, rounded down: the recipe's root in double precision, truncated, for every level it takes.
constexpr int wholeRoot(int value) {
    int root = 0;
    while ((root + 1) * (root + 1) <= value)
        ++root;
    return root;
}

// How far soft light may move a level: up to the whole root of 255 level for a light layer (in the upper byte), and
// down along a parabola for a dark one (in the lower). The one lookup by the level is all that does not vectorise.
constexpr auto kSoftLightRooms =
    tableOf<uint16_t>([](int level) { return (wholeRoot(255 * level) - level) << 8 | (level - (level * level >> 8)); });

void laySoftLight(const Blending& blending) {
    blending.run([](Layers& layers) {
        layers.blendColours([](Lanes top, Lanes level, Lanes alpha, const int16_t* levels) {
            const auto rooms = [&](int lane) { return int16_t(kSoftLightRooms[uint16_t(levels[lane])]); };
            const Lanes both{rooms(0), rooms(1), rooms(2), rooms(3), rooms(4), rooms(5), rooms(6), rooms(7)};
            const Lanes room = top > 128 ? unsignedShift(both, 8) : both & 255;
            // Within 16 bits, as a room is at most 64; and within 0..255 unclamped, as no room overshoots.
            const Lanes lit = level + ((room * (2 * top - 255)) >> 8);
            return unsignedShift(wrappingSum(wrappingProduct(lit, alpha), wrappingProduct(level, 255 - alpha)), 8);
        });
    });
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
    case TextureBlend::RemoveScreen: removeScreen(blending); break;
    case TextureBlend::SoftLight: laySoftLight(blending); break;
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
