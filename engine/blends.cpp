#include "engine/blends.h"

#include <cstring>

#include "engine/blend_lanes.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/frames.h"
#include "image/pixel_format.h"

namespace ozve {
namespace {

using namespace blending;

Lanes lanesOf(const int16_t* samples, int index) { return loadUnaligned<Lanes>(samples + index); }
void setLanes(int16_t* samples, int index, Lanes lanes) { storeUnaligned(samples + index, lanes); }
Lanes highHalf(Lanes a, Lanes b) { return multiplyHigh<uint16_t>(a, b); }

struct ChromaOffsets {
    int16_t red[PixelRun::kCapacity], green[PixelRun::kCapacity], blue[PixelRun::kCapacity];
    bool isFilled = false;

    void fill(const PixelRun& run) {
        for (int i = 0, count = run.count; i < count; i += kLanes) {
            const Colours offsets = chromaOffsetsOf(lanesOf(run.channel[1], i), lanesOf(run.channel[2], i));
            setLanes(red, i, offsets.red);
            setLanes(green, i, offsets.green);
            setLanes(blue, i, offsets.blue);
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
        const Colours colours =
            coloursOf(lanesOf(y, i), {lanesOf(offsets.red, i), lanesOf(offsets.green, i), lanesOf(offsets.blue, i)});
        setLanes(y, i, colours.red);
        setLanes(u, i, colours.green);
        setLanes(v, i, colours.blue);
    }
}

// Y for every pixel, and U and V if the row gives chroma. For all pixels: a pass that vectorises costs less than
// picking out the pixels that give chroma.
void toYuv(PixelRun& run, int lumaRounding, bool givesChroma) {
    int16_t* __restrict y = run.channel[0];
    int16_t* __restrict u = run.channel[1];
    int16_t* __restrict v = run.channel[2];
    for (int i = 0, count = run.count; i < count; i += kLanes) {
        const Colours colours{lanesOf(y, i), lanesOf(u, i), lanesOf(v, i)};
        setLanes(y, i, lumaOf(colours, lumaRounding));
        if (!givesChroma) continue;
        setLanes(u, i, blueDifferenceOf(colours));
        setLanes(v, i, redDifferenceOf(colours));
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
                setLanes(base, i, blend(lanesOf(top, i), lanesOf(base, i), lanesOf(alpha, i)));
            }
        }
        if (isYuv) toYuv(image, 512, givesChroma);
    }
};

// Eight pixels of an RGB image from `pixels` to `out`.
template <int kPixelBytes, int kTexelBytes, bool kRedFirst, class Blend>
[[gnu::always_inline]] inline void blendGroup(const uint8_t* pixels, const uint8_t* texels, uint8_t* out,
                                              Blend& blend) {
    const auto [first, second, third, unused] = bytesOfPixels<kPixelBytes>(pixels);
    const Colours colours = blendEach(blend, texelsAt<kTexelBytes>(texels),
                                      kRedFirst ? Colours{first, second, third} : Colours{third, second, first});
    if constexpr (kRedFirst) {
        setPixelBytes<kPixelBytes>(out, colours.red, colours.green, colours.blue);
    } else {
        setPixelBytes<kPixelBytes>(out, colours.blue, colours.green, colours.red);
    }
}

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

    // The texels of a row of the rectangle, from its left.
    const uint8_t* texelsOf(int y, int bytes) const {
        const int row = clampsRows ? clampTo(y, 0, texture.height - 1) : y;
        return rebase(texture.plane[0], int64_t{row} * texture.pitch[0] + int64_t{rect.left} * bytes);
    }

    // blend(texture's, image's, alpha) of Lanes for red, green and blue. On every layout but YUYV in groups of pixels
    // that go from the image's bytes to its bytes in lanes.
    template <int kTexelBytes, class Blend>
    void blendColours(Blend blend) const {
        switch (src.format) {
        case MPF_NV21: return blendBlocks<kTexelBytes>(blend);
        case MPF_RGB24: return blendPixels<3, kTexelBytes, true>(blend);
        case MPF_BGR24: return blendPixels<3, kTexelBytes, false>(blend);
        case MPF_RGBA32: return blendPixels<4, kTexelBytes, true>(blend);
        case MPF_BGRA32: return blendPixels<4, kTexelBytes, false>(blend);
        default: return run([&](Layers& layers) { layers.blendColours(blend); });
        }
    }

    template <int kPixelBytes, int kTexelBytes, bool kRedFirst, class Blend>
    void blendPixels(Blend& blend) const {
        const int width = widthOf(rect), whole = width & ~(kLanes - 1), rest = width - whole;
        for (int y = 0, height = heightOf(rect); y < height; ++y) {
            const uint8_t* pixels = rowOf(src, y);
            const uint8_t* texels = texelsOf(rect.top + y, kTexelBytes);
            uint8_t* out = rowOf(dst, y);
            for (ptrdiff_t x = 0; x < whole; x += kLanes) {
                blendGroup<kPixelBytes, kTexelBytes, kRedFirst>(pixels + kPixelBytes * x, texels + kTexelBytes * x,
                                                                out + kPixelBytes * x, blend);
            }
            if (rest == 0) continue;
            // The last few through a group's worth of copies. Those of the destination keep its fourth bytes.
            uint8_t pixelsLeft[kLanes * kPixelBytes]{}, texelsLeft[kLanes * kTexelBytes]{},
                outLeft[sizeof pixelsLeft]{};
            std::memcpy(pixelsLeft, pixels + kPixelBytes * whole, size_t{kPixelBytes} * rest);
            std::memcpy(texelsLeft, texels + kTexelBytes * whole, size_t{kTexelBytes} * rest);
            std::memcpy(outLeft, out + kPixelBytes * whole, size_t{kPixelBytes} * rest);
            blendGroup<kPixelBytes, kTexelBytes, kRedFirst>(pixelsLeft, texelsLeft, outLeft, blend);
            std::memcpy(out + kPixelBytes * whole, outLeft, size_t{kPixelBytes} * rest);
        }
    }

    // The rows of an NV21 block, at its first pixel.
    struct BlockRows {
        const uint8_t *luma[2], *pairs, *texels[2];
        uint8_t *lumaOut[2], *pairsOut;
    };

    // Sixteen pixels of both rows from column x, as two groups of eight. The upper row gives the chroma, from its
    // pixels at even columns.
    template <int kTexelBytes, class Blend>
    [[gnu::always_inline]] static void blendBlockGroup(const BlockRows& rows, ptrdiff_t x, Blend& blend) {
        const Lanes pairs = loadUnaligned<Lanes>(rows.pairs + x);
        const Colours offsets = chromaOffsetsOf(unsignedShift(pairs, 8), pairs & 255);
        const auto half = [&](Lanes lanes, bool second) {
            return second ? __builtin_shufflevector(lanes, lanes, 4, 4, 5, 5, 6, 6, 7, 7)
                          : __builtin_shufflevector(lanes, lanes, 0, 0, 1, 1, 2, 2, 3, 3);
        };
        const Colours firstOffsets{half(offsets.red, false), half(offsets.green, false), half(offsets.blue, false)};
        const Colours secondOffsets{half(offsets.red, true), half(offsets.green, true), half(offsets.blue, true)};
        const auto blendRow = [&](int row, std::array<Colours, 2>& colours) {
            const uint8_t* luma = rows.luma[row] + x;
            const uint8_t* texels = rows.texels[row] + kTexelBytes * x;
            colours[0] = blendEach(blend, texelsAt<kTexelBytes>(texels),
                                   coloursOf(lanesOfBytes(loadUnaligned<uint64_t>(luma)), firstOffsets));
            colours[1] = blendEach(blend, texelsAt<kTexelBytes>(texels + 8 * kTexelBytes),
                                   coloursOf(lanesOfBytes(loadUnaligned<uint64_t>(luma + 8)), secondOffsets));
            storeUnaligned(rows.lumaOut[row] + x, narrowed(lumaOf(colours[0], 512), lumaOf(colours[1], 512)));
        };
        std::array<Colours, 2> upper, lower;
        blendRow(0, upper);
        const auto evens = [](Lanes a, Lanes b) { return __builtin_shufflevector(a, b, 0, 2, 4, 6, 8, 10, 12, 14); };
        const Colours chromaPixels{evens(upper[0].red, upper[1].red), evens(upper[0].green, upper[1].green),
                                   evens(upper[0].blue, upper[1].blue)};
        // V, then U.
        storeUnaligned(rows.pairsOut + x, redDifferenceOf(chromaPixels) | blueDifferenceOf(chromaPixels) << 8);
        blendRow(1, lower);
    }

    template <int kTexelBytes, class Blend>
    void blendBlocks(Blend& blend) const {
        constexpr int kGroup = 2 * kLanes;
        const int width = widthOf(rect), whole = width & ~(kGroup - 1), rest = width - whole;
        for (int y = 0, height = heightOf(rect); y < height; y += 2) {
            const int textureRow = (rect.top & ~1) + y;
            const BlockRows rows{{rowOf(src, y), rowOf(src, y + 1)},
                                 src.plane[2] + ptrdiff_t{y / 2} * src.pitch[1],
                                 {texelsOf(textureRow, kTexelBytes), texelsOf(textureRow + 1, kTexelBytes)},
                                 {rowOf(dst, y), rowOf(dst, y + 1)},
                                 dst.plane[2] + ptrdiff_t{y / 2} * dst.pitch[1]};
            for (ptrdiff_t x = 0; x < whole; x += kGroup) {
                blendBlockGroup<kTexelBytes>(rows, x, blend);
            }
            if (rest == 0) continue;
            // The last few through a group's worth of copies.
            uint8_t luma[2][kGroup]{}, pairs[kGroup]{}, texels[2][kGroup * kTexelBytes]{};
            for (int row = 0; row < 2; ++row) {
                std::memcpy(luma[row], rows.luma[row] + whole, size_t(rest));
                std::memcpy(texels[row], rows.texels[row] + kTexelBytes * ptrdiff_t{whole}, size_t{kTexelBytes} * rest);
            }
            std::memcpy(pairs, rows.pairs + whole, size_t(rest));
            blendBlockGroup<kTexelBytes>({{luma[0], luma[1]}, pairs, {texels[0], texels[1]}, {luma[0], luma[1]}, pairs},
                                         0, blend);
            for (int row = 0; row < 2; ++row) {
                std::memcpy(rows.lumaOut[row] + whole, luma[row], size_t(rest));
            }
            std::memcpy(rows.pairsOut + whole, pairs, size_t(rest));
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
    blending.blendColours<3>([=](Lanes top, Lanes base, Lanes) {
        const Lanes screened = 255 - unsignedShift(wrappingProduct(255 - top, 255 - base), 8);
        return unsignedShift(
            wrappingSum(wrappingProduct(screened, splat(weight)), wrappingProduct(base, splat(255 - weight))), 8);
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
    blending.blendColours<3>([](Lanes top, Lanes level, Lanes) { return levelBeneathScreen(top, level); });
}

// The root of a level, rounded down: the recipe's root in double precision, truncated, for every level it takes.
constexpr int wholeRoot(int value) {
    int root = 0;
    while ((root + 1) * (root + 1) <= value)
        ++root;
    return root;
}

// How far a light layer may lift a level: up to the whole root of 255 level, at most 63.
constexpr auto kLightRooms = tableOf<uint8_t>([](int level) { return wholeRoot(255 * level) - level; });

// Those of two levels a and b at a + 256 b, a's in the lower byte: lookups by the level are all that does not
// vectorise, and by pairs there are half as many.
constexpr struct LightRoomPairs {
    uint16_t rooms[1 << 16];

    // Of few enough steps for every compiler's limit on constant evaluation.
    constexpr LightRoomPairs() : rooms() {
        for (int b = 0; b < 256; ++b) {
            uint16_t* row = rooms + 256 * b;
            const int upper = kLightRooms[size_t(b)] << 8;
            for (int a = 0; a < 256; ++a)
                row[a] = uint16_t(upper | kLightRooms[size_t(a)]);
        }
    }

    uint16_t operator[](uint16_t pair) const { return rooms[pair]; }
} kLightRoomPairs;

// How far soft light may move eight levels: up to their light rooms for a light layer, and down along a parabola for
// a dark one.
Lanes roomsOf(Lanes levels, Lanes light) {
    const auto pairs = std::bit_cast<std::array<uint64_t, 2>>(narrowed(levels, levels))[0];
    const auto rooms = [&](int pair) { return kLightRoomPairs[uint16_t(pairs >> 16 * pair)]; };
    const UnsignedLanes lightRooms{rooms(0), rooms(1), rooms(2), rooms(3)};
    return light ? widened(std::bit_cast<Bytes>(lightRooms))
                 : levels - unsignedShift(wrappingProduct(levels, levels), 8);
}

void laySoftLight(const Blending& blending) {
    blending.blendColours<4>([](Lanes top, Lanes level, Lanes alpha) {
        const Lanes room = roomsOf(level, top > 128);
        // Within 16 bits, as a room is at most 64 and so the move at most 64 either way; and within 0..255 unclamped,
        // as no room overshoots. (lit a + level (255 - a)) >> 8 is (256 level + move a - level) >> 8.
        const Lanes move = (room * (2 * top - 255)) >> 8;
        return level + ((move * alpha - level) >> 8);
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
