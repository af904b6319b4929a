// How far the entries say that ARM's look of an effect lies from the host's: the bounds, and the worked examples that
// reach them. Generated code runs only on ARM; the built-in filters give the host's bytes on either target.
#include <ozve/effects/point.h>
#include <ozve/effects/spatial.h>

#include <cstring>
#include <numeric>
#include <tuple>

#include "tests/codegen/compiled_effects.h"

namespace ozve::test {
namespace {

using presets::Formats;

// Every level of red and green, and blue that runs through them, then white.
Picture sweep(MPixelFormat format) {
    Picture picture = blankPicture(format, 256, 257);
    for (int i = 0; i < 256 * 256; ++i) {
        const int x = i % 256, y = i / 256;
        // 7 is odd, so along a row blue takes each of the 256 levels once.
        picture.set(x, y, {x, y, (7 * x + 13 * y) & 255});
    }
    for (int x = 0; x < 256; ++x) {
        picture.set(x, 256, {255, 255, 255});
    }
    return picture;
}

// Both start at 0, so least is never above 0 nor most below it, and equal pictures give 0 and 0.
struct Apart {
    int least = 0, most = 0;  // of the host's sample less this target's
};

// A sample in levels of its channel's own bits.
int levelOf(const Picture& picture, int x, int y, int channel) {
    // Samples of 5-6-5 pixels come as bytes; dropping the 3 low bits, or 2 for green, makes one
    // step of the stored field count as 1.
    const bool is565 = picture.format() == MPF_RGB565 || picture.format() == MPF_BGR565;
    return picture.at(x, y)[channel] >> (is565 ? (channel == 1 ? 2 : 3) : 0);
}

Apart apart(const Picture& host, const Picture& here) {
    Apart range;
    for (int i = 0; i < host.width() * host.height(); ++i) {
        const int x = i % host.width(), y = i / host.width();
        for (int c = 0; c < 3; ++c) {
            const int difference = levelOf(host, x, y, c) - levelOf(here, x, y, c);
            range.least = std::min(range.least, difference);
            range.most = std::max(range.most, difference);
        }
    }
    return range;
}

std::array<int, 3> colourOf(const Picture& picture) {
    return {picture.at(0, 0)[0], picture.at(0, 0)[1], picture.at(0, 0)[2]};
}

TEST(TargetsApart, GreysAreAtMostALevelApart) {
    // The bound is host less ARM, so a positive most means that ARM is the darker one.
    struct Case {
        EffectId id;
        Formats formats;
        Apart bound;  // on ARM
        std::array<int, 3> whiteOnHost, whiteOnArm;
    };
    // The luma weights add up to 255, so white gives 255 * 255 >> 8 = 254 in grey, 1 in its
    // negative and, less 35 and tinted by (-24, 6, 34), (195, 225, 253). The RGBA32 entries of
    // Gray and MoonLight expect no difference at all.
    for (const auto& [id, formats, bound, whiteOnHost, whiteOnArm] :
         {Case{ZVE_EFFECT_Gray, {MPF_RGB24, MPF_BGR24}, {0, 1}, {255, 255, 255}, {254, 254, 254}},
          Case{ZVE_EFFECT_Gray, {MPF_RGBA32}, {0, 0}, {255, 255, 255}, {255, 255, 255}},
          Case{ZVE_EFFECT_GrayNegative, {MPF_RGB24, MPF_RGBA32}, {-1, 0}, {0, 0, 0}, {1, 1, 1}},
          Case{ZVE_EFFECT_MoonLight, {MPF_RGB24, MPF_BGR24}, {0, 1}, {196, 226, 254}, {195, 225, 253}},
          Case{ZVE_EFFECT_MoonLight, {MPF_RGBA32}, {0, 0}, {196, 226, 254}, {196, 226, 254}}}) {
        for (const MPixelFormat format : formats) {
            SCOPED_TRACE(testing::Message() << std::hex << id << ' ' << format);
            const Picture source = sweep(format);
            const Picture host = renderedBuiltIn(id, {}, source), here = rendered(id, {}, source);
            const auto [least, most] = apart(host, here);
            // An equality, not a limit: on ARM the sweep has to reach the bound as well as keep to
            // it.
            EXPECT_EQ(least, kCanRunGeneratedCode ? bound.least : 0);
            EXPECT_EQ(most, kCanRunGeneratedCode ? bound.most : 0);
            const Picture white = rendered(id, {}, flatPicture(format, 4, 1, {255, 255, 255}));
            EXPECT_EQ(colourOf(white), kCanRunGeneratedCode ? whiteOnArm : whiteOnHost);
        }
    }
    // Between the two kinds of format on the host.
    const Picture rgb = renderedBuiltIn(ZVE_EFFECT_MoonLight, {}, sweep(MPF_RGB24));
    const Picture rgba = renderedBuiltIn(ZVE_EFFECT_MoonLight, {}, sweep(MPF_RGBA32));
    // The host is not uniform either: its RGBA32 result lies up to a level above its RGB24 one.
    const auto [least, most] = apart(rgba, rgb);
    EXPECT_EQ(least, 0);
    EXPECT_EQ(most, 1);
}

TEST(TargetsApart, EmbossIsAtMostALevelApartInColourAndTwoInGrey) {
    // A pixel and its neighbour down to the right at depth 1.
    Picture pair = flatPicture(MPF_RGB24, 2, 2, {231, 58, 192});
    pair.set(1, 1, {178, 2, 207});
    const Picture source = testPicture(MPF_RGB24, 64, 48);
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        const EmbossParams params{1, mode};
        const Picture relief = rendered(ZVE_EFFECT_Emboss, params, pair);
        // On ARM the difference (53, 56, -15) weighs 4028 + 8400 - 435 = 11993, or 46 after the
        // shift, so the grey is 128 + 46 = 174. The pixel's own luma is 124, so in colour each
        // channel rises by 50, and red, at 231, stops at 255.
        const int raised = kCanRunGeneratedCode ? 50 : 51, grey = kCanRunGeneratedCode ? 174 : 176;
        const std::array<int, 3> expected =
            mode ? std::array{grey, grey, grey} : std::array{255, 58 + raised, 192 + raised};
        EXPECT_EQ(colourOf(relief), expected);

        Apart most;
        for (const int depth : {1, 2, 5}) {
            const EmbossParams deeper{depth, mode};
            const auto range =
                apart(renderedBuiltIn(ZVE_EFFECT_Emboss, deeper, source), rendered(ZVE_EFFECT_Emboss, deeper, source));
            most = {std::min(most.least, range.least), std::max(most.most, range.most)};
        }
        EXPECT_GE(most.least, -1);
        EXPECT_LE(most.most, mode ? 2 : 1);
        // Without this the limits above would also hold if the built-in filter had drawn both
        // pictures on ARM.
        EXPECT_EQ(most.most > 0, kCanRunGeneratedCode);
    }
}

TEST(TargetsApart, AutoExposureTakesTheGainOfTheLumaItFinds) {
    for (const MPixelFormat format : {MPF_RGB24, MPF_RGBA32}) {
        // 29 * 229 is 6641, which shifted down by 8 is 25, just short of 26. The gain at that luma
        // turns the pixel black on ARM, while the host keeps a blue of 139.
        const Picture blue = flatPicture(format, 8, 2, {0, 0, 229});
        const Picture exposed = rendered(ZVE_EFFECT_AutoExposure, AutoExposureParams{43, {}}, blue);
        EXPECT_EQ(colourOf(exposed), (std::array{0, 0, kCanRunGeneratedCode ? 0 : 139})) << std::hex << format;
    }
    Picture pixel = blankPicture(MPF_RGB565, 8, 2);
    for (int i = 0; i < 16; ++i) {
        uint8_t* bytes = pixel.bitmap().plane[0] + i / 8 * pixel.bitmap().pitch[0] + 2 * (i % 8);
        // The 16 bits are 0x005E: no red, green 2 and blue 30. The host's 0x2F is green 1 and blue
        // 15, half of each.
        bytes[0] = 0x5E;
        bytes[1] = 0;
    }
    const Picture exposed = rendered(ZVE_EFFECT_AutoExposure, AutoExposureParams{32, {}}, pixel);
    const uint8_t* bytes = exposed.bitmap().plane[0];
    EXPECT_EQ(bytes[0] | bytes[1] << 8, kCanRunGeneratedCode ? 0 : 0x2F);

    for (const int exposure : {0, 43, 128, 256, 512}) {
        const Picture source = sweep(MPF_RGB24);
        const AutoExposureParams params{exposure, {}};
        const auto [least, most] = apart(renderedBuiltIn(ZVE_EFFECT_AutoExposure, params, source),
                                         rendered(ZVE_EFFECT_AutoExposure, params, source));
        // The limit is the 139 by which the blue pixel above differs. From an exposure of 256 on,
        // the two pictures must be equal.
        EXPECT_GE(least, -139) << exposure;
        EXPECT_LE(most, 139) << exposure;
        EXPECT_EQ(most > 0 || least < 0, kCanRunGeneratedCode && exposure < 256) << exposure;
    }
}

TEST(TargetsApart, StraightenInterpolatesToALevelOfTheHost) {
    // The formats whose generated code interpolates along the rows first, and those that take the host's order.
    const struct {
        MPixelFormat format;
        // Where this is false, the last check demands a picture equal to the host's even on ARM.
        bool rowsFirst;
    } formats[] = {{MPF_I420, true},    {MPF_I444, true},    {MPF_GREY8, true},  {MPF_RGB565, true},
                   {MPF_RGBX32, true},  {MPF_BGRX32, true},  {MPF_RGB24, false}, {MPF_BGR24, false},
                   {MPF_RGBA32, false}, {MPF_BGRA32, false}, {MPF_NV21, false},  {MPF_NV12, false}};
    for (const auto [format, rowsFirst] : formats) {
        SCOPED_TRACE(testing::Message() << std::hex << format);
        const Picture source = testPicture(format, 64, 48);
        Apart most;
        for (const int degrees : {30, -7, 135}) {
            const StraightenParams params{degrees, 1};
            const Picture host = renderedBuiltIn(ZVE_EFFECT_Straighten, params, source);
            const Picture here = rendered(ZVE_EFFECT_Straighten, params, source);
            for (int i = 0; i < 64 * 48; ++i) {
                const int x = i % 64, y = i / 64;
                // Unsubsampled chroma too; a block's chroma follows the rule of cut blocks.
                const int channels = format == MPF_GREY8 || format == MPF_I420 ? 1 : 3;
                for (int c = 0; c < channels; ++c) {
                    // In levels of the channel's own bits.
                    const int shift = format == MPF_RGB565 ? (c == 1 ? 2 : 3) : 0;
                    const int difference = (host.at(x, y)[c] >> shift) - (here.at(x, y)[c] >> shift);
                    most = {std::min(most.least, difference), std::max(most.most, difference)};
                }
            }
        }
        EXPECT_GE(most.least, -1);
        EXPECT_LE(most.most, 1);
        EXPECT_EQ(most.least < 0 || most.most > 0, kCanRunGeneratedCode && rowsFirst);
    }
}

// The 5-6-5 pixel of one colour, as its 16 bits.
Picture flat565(int width, int height, uint16_t value) {
    Picture picture = blankPicture(MPF_RGB565, width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // memcpy writes the 16 bits in the target's own byte order and needs no alignment of
            // the byte plane; first565 reads them back the same way.
            std::memcpy(picture.bitmap().plane[0] + y * picture.bitmap().pitch[0] + 2 * x, &value, 2);
        }
    }
    return picture;
}

uint16_t first565(const Picture& picture) {
    uint16_t value;
    std::memcpy(&value, picture.bitmap().plane[0], 2);
    return value;
}

// Every 5-6-5 pixel once.
Picture every565() {
    Picture picture = blankPicture(MPF_RGB565, 256, 256);
    for (int i = 0; i < 65536; ++i) {
        // i is the pixel itself: its top 5, middle 6 and low 5 bits become byte samples with zeros
        // below.
        picture.set(i % 256, i / 256, {(i >> 11) << 3, (i >> 5 & 63) << 2, (i & 31) << 3});
    }
    return picture;
}

TEST(TargetsApart, LumaHueSaturationIsAtMostTwoLevelsApart) {
    for (const MPixelFormat format : {MPF_RGB24, MPF_BGR24, MPF_RGBA32, MPF_BGRA32}) {
        SCOPED_TRACE(testing::Message() << std::hex << format);
        const Picture source = sweep(format);
        const auto [least, most] = apart(renderedBuiltIn(ZVE_EFFECT_LumaHueSaturation, {}, source),
                                         rendered(ZVE_EFFECT_LumaHueSaturation, {}, source));
        // The sweep need not reach -2: at red 99 and green 201 its blue is 3306 & 255 = 234, not
        // the 201 of the example below.
        EXPECT_GE(least, -2);
        // Black, the first pixel of the sweep, gives the 2: red is 255 on the host and 253 on ARM.
        EXPECT_EQ(most, kCanRunGeneratedCode ? 2 : 0);
        // The second colour on ARM: the negative (156, 54, 54) is pulled to (156, 151, 151), has
        // luma 151, and washes to red 196 and green 193. Against a full blue they lie 59 and 62
        // short, and the negative factor, rounding down, takes off another 57 and 60, which leaves
        // 139 and 133.
        for (const auto& [colour, onHost, onArm] : {std::tuple{Rgb{0, 0, 0}, Rgb{255, 255, 255}, Rgb{253, 253, 255}},
                                                    {Rgb{99, 201, 201}, Rgb{137, 133, 255}, Rgb{139, 133, 255}}}) {
            EXPECT_EQ(effectOn(ZVE_EFFECT_LumaHueSaturation, {}, colour, format), kCanRunGeneratedCode ? onArm : onHost)
                << colour;
        }
    }
    const Picture source = every565();
    const auto [least, most] = apart(renderedBuiltIn(ZVE_EFFECT_LumaHueSaturation, {}, source),
                                     rendered(ZVE_EFFECT_LumaHueSaturation, {}, source));
    // A level here is a step of 5 or 6 bits, worth 8 or 4 byte levels, so the bound shrinks to 1.
    EXPECT_EQ(least, kCanRunGeneratedCode ? -1 : 0);
    EXPECT_EQ(most, kCanRunGeneratedCode ? 1 : 0);
}

TEST(TargetsApart, GlowIsALevelApartTowardsTheSource) {
    for (const MPixelFormat format : {MPF_RGB24, MPF_RGBA32, MPF_RGB565}) {
        SCOPED_TRACE(testing::Message() << std::hex << format);
        const Picture source = format == MPF_RGB565 ? every565() : sweep(format);
        const Picture host = renderedBuiltIn(ZVE_EFFECT_Glow, {}, source), here = rendered(ZVE_EFFECT_Glow, {}, source);
        const auto [least, most] = apart(host, here);
        // Host less ARM is 1 where the effect brightens and -1 where it dims, so both ends of the
        // range are reached.
        EXPECT_EQ(least, kCanRunGeneratedCode ? -1 : 0);
        EXPECT_EQ(most, kCanRunGeneratedCode ? 1 : 0);
        // Never further from the source than the host, where it brightens and where it dims.
        for (int i = 0; i < source.width() * source.height(); ++i) {
            const int x = i % source.width(), y = i / source.width();
            for (int c = 0; c < 3; ++c) {
                const int from = levelOf(source, x, y, c), onHost = levelOf(host, x, y, c);
                const int onArm = levelOf(here, x, y, c);
                // Where the host leaves a sample alone, onHost equals from, and ARM's sample is
                // pinned to the same value.
                ASSERT_TRUE(onHost >= from ? onArm <= onHost && onArm >= from : onArm >= onHost && onArm <= from)
                    << x << ' ' << y << ' ' << c;
            }
        }
    }
}

TEST(TargetsApart, SurfaceIsAtMostALevelAboveTheHost) {
    uint8_t ramp[256];
    // The texture is as wide as the sources, so column x takes texture level x, and the offsets
    // run from -128 to 127 before the shift.
    std::iota(ramp, ramp + 256, 0);
    const MBitmap texture{MPF_GREY8, 256, 1, {256}, {ramp}};
    uint8_t black = 0;
    const MBitmap dark{MPF_GREY8, 1, 1, {1}, {&black}};
    for (const EffectId id : {ZVE_EFFECT_Surface, ZVE_EFFECT_Surface2}) {
        for (const MPixelFormat format : {MPF_RGB24, MPF_BGRA32, MPF_RGB565}) {
            SCOPED_TRACE(testing::Message() << std::hex << id << ' ' << format);
            const Picture source = format == MPF_RGB565 ? every565() : sweep(format);
            for (const uint32_t shift : {0u, 1u, 2u}) {
                const SurfaceParams params{texture, shift};
                const auto [least, most] = apart(renderedBuiltIn(id, params, source), rendered(id, params, source));
                EXPECT_EQ(least, kCanRunGeneratedCode ? -1 : 0) << shift;
                EXPECT_EQ(most, 0) << shift;
            }
            // Five bits of blue cannot hold the 44 used below.
            if (format == MPF_RGB565) continue;
            for (const uint32_t shift : {0u, 2u}) {
                // Blue 44 has luma 29 * 44 >> 8 = 4 on ARM. A black texel takes off 128, or 32 at
                // shift 2; either way the level stops at 0, so each channel drops by 4 and blue
                // ends at 40. The host drops it by 5.
                const Picture pressed = rendered(id, SurfaceParams{dark, shift}, flatPicture(format, 4, 2, {0, 0, 44}));
                EXPECT_EQ(colourOf(pressed), (std::array{0, 0, kCanRunGeneratedCode ? 40 : 39})) << shift;
            }
        }
    }
}

TEST(TargetsApart, MergeFillColorOn565IsAtMostALevelAboveTheHost) {
    const Picture blended =
        rendered(ZVE_EFFECT_MergeFillColor, MergeFillColorParams{50, 255, 255, 255}, flat565(8, 2, 1));
    // The source is blue 1 and nothing else. Halfway to white, blue is (1 + 31) / 2 = 16 in ARM's
    // 0x7BF0, against 15 in the host's 0x7BEF; red 15 and green 31 are the same in both.
    EXPECT_EQ(first565(blended), kCanRunGeneratedCode ? 0x7BF0 : 0x7BEF);

    const Picture source = every565();
    for (const uint32_t strength : {1u, 37u, 50u, 99u, 100u}) {
        for (const int level : {0, 4, 131, 255}) {
            const MergeFillColorParams params{strength, uint8_t(level), uint8_t(level), uint8_t(255 - level)};
            const auto [least, most] = apart(renderedBuiltIn(ZVE_EFFECT_MergeFillColor, params, source),
                                             rendered(ZVE_EFFECT_MergeFillColor, params, source));
            EXPECT_GE(least, -1) << strength << ' ' << level;
            EXPECT_EQ(most, 0) << strength << ' ' << level;
        }
    }
}

TEST(TargetsApart, SketchDrawsLighterTonesOnLuma) {
    for (const MPixelFormat format : {MPF_GREY8, MPF_I420, MPF_I444}) {
        SCOPED_TRACE(testing::Message() << std::hex << format);
        // White, but for one pixel down to the right of the one looked at.
        Apart range;
        for (int darker = 0; darker < 256; ++darker) {
            Picture source = flatPicture(format, 4, 4, {255, 128, 128});
            source.set(2, 2, {255 - darker, 128, 128});
            const SketchParams params{0, 0};
            const int onHost = renderedBuiltIn(ZVE_EFFECT_Sketch, params, source).at(1, 1)[0];
            const int here = rendered(ZVE_EFFECT_Sketch, params, source).at(1, 1)[0];
            range = {std::min(range.least, onHost - here), std::max(range.most, onHost - here)};
            // The darker pixel enters only one of the two diagonal differences: 41 doubled is
            // strength 82, whose tone is 181 on ARM. The host leaves the pixel white, and 255 -
            // 181 = 74 is the widest gap of all 256 steps.
            if (darker == 41) {
                EXPECT_EQ(here, kCanRunGeneratedCode ? 181 : 255);
            }
        }
        // The host's tone is never the darker of the two.
        EXPECT_EQ(range.least, 0);
        EXPECT_EQ(range.most, kCanRunGeneratedCode ? 74 : 0);
    }
}

TEST(TargetsApart, CartoonInksOtherPixels) {
    const CartoonParams params{2, -4};
    for (const MPixelFormat format : {MPF_RGB24, MPF_BGR24}) {
        SCOPED_TRACE(testing::Message() << std::hex << format);
        Picture source = flatPicture(format, 5, 5, {110, 123, 123});
        source.set(2, 2, {117, 118, 118});
        // The middle pixel has luma 30014 >> 8 = 117. The host inks it: the new level 2 * (117 -
        // 117) = 0 takes 117 off each channel and leaves (0, 1, 1). ARM counts it as paper and
        // keeps it, so the outline below is white there and black on the host.
        EXPECT_EQ(pixelAt(rendered(ZVE_EFFECT_Cartoon, params, source), 2, 2),
                  kCanRunGeneratedCode ? (Rgb{117, 118, 118}) : (Rgb{0, 1, 1}));
        EXPECT_EQ(pixelAt(rendered(ZVE_EFFECT_Cartoon_Outline, params, source), 2, 2),
                  grey(kCanRunGeneratedCode ? 255 : 0));

        const Picture picture = testPicture(format, 64, 48);
        for (const CartoonParams some : {params, CartoonParams{3, 0}, CartoonParams{8, 14}}) {
            const auto [least, most] =
                apart(renderedBuiltIn(ZVE_EFFECT_Cartoon, some, picture), rendered(ZVE_EFFECT_Cartoon, some, picture));
            // Ink takes a luma L to 2 * (L - 117), held at 0 or above, which moves it by at most
            // 117, at L = 117. That is the widest gap where only one target inks a pixel.
            EXPECT_GE(least, -117);
            EXPECT_LE(most, 117);
        }
    }
    Picture yuyv = flatPicture(MPF_YUYV, 6, 5, {200, 128, 128});
    yuyv.set(2, 2, {150, 128, 128});
    // Both targets ink this pixel. ARM gives 2 * (150 - 117) = 66, and the host ends 20 lower.
    EXPECT_EQ(rendered(ZVE_EFFECT_Cartoon, params, yuyv).at(2, 2)[0], kCanRunGeneratedCode ? 66 : 46);
}

}  // namespace
}  // namespace ozve::test
