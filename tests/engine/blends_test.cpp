/*
 * Compares the four texture blends with plain arithmetic written out per pixel. `blend` gives the
 * entry points one signature, `plainLevel` holds the formula for one level, and `plainPixel`
 * applies it to a colour, with conversions where the image is YUV. The main test builds a whole
 * expected image that way and compares all bytes, padding included. The others trace single
 * values, among them opacities out of range, and check which formats and sizes are refused.
 */
#include <ozve/engine/blends.h>

#include <cmath>

#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

enum Kind { kAlpha, kScreen, kRemove, kSoftLight };

// Soft light has no opacity of its own, so `opacity` is dropped for it.
ZVEResult blend(Kind kind, const Picture& dst, const Picture& src, const Picture& texture, const MRect* rect,
                int opacity) {
    const MBitmap *to = &dst.bitmap(), *from = &src.bitmap(), *layer = &texture.bitmap();
    switch (kind) {
    case kAlpha: return ZVEMergeBitmap(to, from, layer, 0, rect, opacity);
    case kScreen: return ZVEMergeBitmap_Screen(to, from, layer, rect, opacity);
    case kRemove: return ZVERemoveBitmap_Screen(to, from, layer, rect, opacity);
    default: return ZVEMergeBitmap_SoftLight(to, from, layer, 0, rect);
    }
}

// The alpha merge and soft light read the texture's fourth byte; the two screen kinds take a
// texture of three bytes.
MPixelFormat textureFormatOf(Kind kind) { return kind == kAlpha || kind == kSoftLight ? MPF_BGRA32 : MPF_BGR24; }

// At an opacity of 68.
int plainLevel(Kind kind, int t, int s, int a) {
    // 81 / 2^21 stands in for 1 / (255 * 100) and is slightly smaller, so even a full merge stops
    // short of the texel: 255 over 0 at opacity 100 gives 255 * 100 * 81 * 255 >> 21 = 251.
    if (kind == kAlpha) return s + (a * 68 * 81 * (t - s) >> 21);
    // 173 is 68 % of 255 and 82 is the rest. The weights add up to 255 but the shift divides by
    // 256, so white comes out as 254.
    if (kind == kScreen) return (82 * s + 173 * (255 - ((255 - t) * (255 - s) >> 8))) >> 8;
    // Solves a screen of half strength, r = s + (t - t * s / 255) / 2, for the level before it.
    // The opacity plays no part. The divisor is at least 255, and the clamp catches levels that no
    // such screen could have produced.
    if (kind == kRemove) return clampByte((510 * s - 255 * t) / (510 - t));
    // The room to move is upwards to the root for a light texel, and downwards to the square for a
    // dark one. For 255 over 64 it is 127 - 64 = 63, the sum is 64 + 62 = 126, and the alpha step
    // makes that 125.
    const int room = t > 128 ? int(std::sqrt(255.0 * s)) - s : s - (s * s >> 8);
    return (clampByte(s + (room * (2 * t - 255) >> 8)) * a + s * (255 - a)) >> 8;
}

Rgb plainPixel(Kind kind, Rgb texel, int alpha, Rgb pixel, bool isYuv) {
    const auto toYuv = [](Rgb p, int half) {
        // The luma weights add up to 1024, so a grey keeps its level. The chroma weights add up to
        // 0, and 131072 is 128 * 1024, the neutral value. `half` rounds the luma alone.
        return Rgb{306 * p.r + 601 * p.g + 117 * p.b + half, 512 * p.b - 173 * p.r - 339 * p.g + 131072,
                   512 * p.r - 429 * p.g - 83 * p.b + 131072} >>
               10;
    };
    if (!isYuv) return perChannel(plainLevel, kind, texel, pixel, alpha);
    // The alpha merge turns the texel into YUV and blends there. The other kinds go the long way:
    // image pixel to RGB, clamp, blend, and back with rounding.
    if (kind == kAlpha) return perChannel(plainLevel, kind, toYuv(texel, 0), pixel, alpha);
    const auto [y, u, v] = pixel;
    const Rgb colour{1024 * y + 1436 * v - 183763, 1024 * y - 352 * u - 731 * v + 138711, 1024 * y + 1815 * u - 232260};
    return toYuv(perChannel(plainLevel, kind, texel, clampBytes(colour >> 10), alpha), 512);
}

// In place, and into another image of a wider pitch, whose fourth bytes and padding stay. 300 pixels are whole groups
// of the fast forms and a few over; 6 are fewer than a group.
TEST(TextureBlends, MatchTheirDefinitions) {
    for (const int width : {300, 6}) {
        // Left and top are odd on purpose, so that the image does not line up with the texture's
        // pairs.
        const MRect rect{3, 5, 3 + width, 11};
        for (const Kind kind : {kAlpha, kScreen, kRemove, kSoftLight}) {
            const Picture texture = testPicture(textureFormatOf(kind), rect.right, rect.bottom);
            for (const MPixelFormat format : {MPF_RGB24, MPF_BGR24, MPF_RGBA32, MPF_BGRA32, MPF_NV21, MPF_YUYV}) {
                if (kind == kRemove && format == MPF_YUYV) continue;
                const Picture source = testPicture(format, width, 6, 1);
                // On NV21 the texture's top row moves from 5 to 4, since the chroma needs an even
                // row. A texture without a fourth byte counts as opaque.
                const auto pixel = [&](int x, int y) {
                    const int column = rect.left + x, row = (format == MPF_NV21 ? 4 : 5) + y;
                    const int alpha = texture.hasFourthByte() ? texture.fourthByte(column, row) : 255;
                    return plainPixel(kind, pixelAt(texture, column, row), alpha, pixelAt(source, x, y),
                                      !source.isRgb());
                };
                for (const bool inPlace : {true, false}) {
                    Picture result = source;
                    if (!inPlace) {
                        result = blankPicture(format, width, 6, 7);
                        result.fillBytes(0x5a);
                    }
                    // Copied after the fill, so that bytes which a blend has no business with are
                    // expected to stay 0x5a.
                    Picture expected = result;
                    for (int i = 0; i < width * 6; ++i) {
                        const int x = i % width, y = i / width;
                        // Pixels that share chroma take it from one of them: on NV21 the upper
                        // left of four, on YUYV the left of the pair for the alpha merge and the
                        // right one for the screens and soft light.
                        const Rgb chroma = format == MPF_NV21   ? pixel(x & ~1, y & ~1)
                                           : format == MPF_YUYV ? pixel(kind == kAlpha ? x & ~1 : x | 1, y)
                                                                : pixel(x, y);
                        expected.set(x, y, {pixel(x, y).r, chroma.g, chroma.b});
                    }
                    ASSERT_EQ(blend(kind, result, inPlace ? result : source, texture, &rect, 68), ZVE_OK);
                    EXPECT_TRUE(sameBytes(result, expected)) << kind << " on " << std::hex << format << std::dec << ", "
                                                             << width << " wide, in place " << inPlace;
                }
            }
        }
    }
}

TEST(TextureBlends, WorkedValues) {
    // Opacities are held to 0 to 100: 150 merges like 100, and -5 leaves the 9 as it was. A screen
    // at -1 still turns 100 into 255 * 100 >> 8 = 99. Removing 255 from 200 gives (510 * 200 - 255
    // * 255) / 255 = 145.
    const struct {
        Kind kind;
        int texel, level, opacity, result;
    } cases[] = {{kAlpha, 255, 0, 150, 251},  {kAlpha, 255, 9, -5, 9},     {kScreen, 9, 255, 900, 254},
                 {kScreen, 200, 100, -1, 99}, {kRemove, 255, 200, 0, 145}, {kSoftLight, 255, 64, 0, 125},
                 {kSoftLight, 0, 255, 0, 253}};
    for (const auto& c : cases) {
        const Picture source = flatPicture(MPF_RGBA32, 1, 1, grey(c.level)), result = blankPicture(MPF_RGBA32, 1, 1);
        ASSERT_EQ(blend(c.kind, result, source, flatPicture(textureFormatOf(c.kind), 1, 1, grey(c.texel)), nullptr,
                        c.opacity),
                  ZVE_OK);
        EXPECT_EQ(pixelAt(result, 0, 0), grey(c.result));
        // The output's fourth byte is left as it was, here 0, and is not taken from the source.
        EXPECT_EQ(result.fourthByte(0, 0), 0);
    }
}

TEST(TextureBlends, RefuseOtherFormatsAndHalfPairs) {
    const Picture texture = testPicture(MPF_BGR24, 8, 8);
    const auto tryOn = [&](Kind kind, const Picture& image) { return blend(kind, image, image, texture, nullptr, 50); };
    // The image format is fine here, as the test above shows. It is the texture that lacks the
    // alpha byte this blend reads.
    EXPECT_EQ(tryOn(kAlpha, blankPicture(MPF_RGB24, 8, 8)), ZVE_ERR_UNSUPPORTED);
    EXPECT_EQ(tryOn(kScreen, blankPicture(MPF_I420, 8, 8)), ZVE_ERR_UNSUPPORTED);
    EXPECT_EQ(tryOn(kRemove, blankPicture(MPF_YUYV, 8, 8)), ZVE_ERR_UNSUPPORTED);
    EXPECT_EQ(tryOn(kScreen, blankPicture(MPF_NV21, 8, 7)), ZVE_ERR_INVALID);
    EXPECT_EQ(tryOn(kScreen, blankPicture(MPF_YUYV, 7, 8)), ZVE_ERR_INVALID);
}

}  // namespace
}  // namespace ozve::test
