// Where the looks put their textures, their strips and their copies.
#include <ozve/effects/texture.h>

#include "effects/core/vocabulary/context.h"
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/toolkit/sampler.h"
#include "filters/toolkit/stages/keep_luma.h"
#include "filters/toolkit/stages/saturation.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

using presets::kFullIntensity;

// The result starts as a copy of the source, so pixels outside the rectangle compare as equal
// unless the filter writes there. The check is an EXPECT because an ASSERT cannot be used in a
// function that returns a value.
Picture renderedIn(const EffectInstance& instance, const Picture& source, MRect rect) {
    Picture result = source;
    EXPECT_EQ(instance.render(result, source, rect), ZVE_OK);
    return result;
}

// The smallest rectangle that holds every difference.
MRect difference(const Picture& first, const Picture& second) {
    // The box starts inside out, so the first difference sets all four sides. Right and bottom are
    // exclusive, hence the + 1.
    MRect box{INT32_MAX, INT32_MAX, 0, 0};
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if (first.at(x, y) == second.at(x, y)) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                   std::max(box.bottom, y + 1)};
        }
    }
    // Without a difference the box is still inside out, and is replaced by the plain empty
    // rectangle so that it compares equal to one.
    return isEmpty(box) ? MRect{} : box;
}

// Each case marks a block of texels, and sees which pixels change.
TEST(TextureLooks, ATextureLiesWhereItShould) {
    constexpr FilterParamBlock kPlain = kFullIntensity;
    constexpr FilterParamBlock kMirrored{.intensity = 100, .mirrorH = 1, .mirrorV = 1};
    // The square is 64 by 64 and away from the corner, which separates the two ways of laying a
    // texture. Over the picture, the block of A16 ends at column 30 and row 25, a quarter of 120
    // by 100, and the square only cuts off its start. Over the rectangle, the block of Glitch01
    // covers 16 by 16 pixels from the square's own corner.
    constexpr MRect kWhole{0, 0, 120, 100}, kSquare{10, 20, 74, 84};
    // In the cropped cases the block often ends with the one texel that the first pixel shows.
    // RedGelA uses columns 64 to 447, so its first pixel shows column 64, or 447 when mirrored.
    // Filter02 has 540 texels over 120 pixels, or 4.5 each, so texel column 270 begins at pixel
    // 60.
    const struct {
        EffectId id;
        FilterParamBlock params;
        int slot;
        MRect rect, texels, pixels;
    } cases[] = {
        // Over the picture, whatever the rectangle.
        {ZVE_EFFECT_A16, kPlain, 0, kSquare, {0, 0, 60, 60}, {10, 20, 30, 25}},
        {ZVE_EFFECT_A02, kPlain, 1, kSquare, {0, 0, 90, 90}, {10, 20, 30, 25}},
        {ZVE_EFFECT_RedGelB, kPlain, 0, kSquare, {0, 0, 128, 128}, {10, 20, 30, 25}},
        {ZVE_EFFECT_SepiaBrown, kPlain, 0, kSquare, {0, 0, 30, 30}, {10, 20, 30, 25}},
        {ZVE_EFFECT_Sepia_Yellow, kPlain, 0, kSquare, {0, 0, 150, 150}, {10, 20, 30, 25}},
        // Over the rectangle.
        {ZVE_EFFECT_Filter1965, kPlain, 0, kSquare, {0, 0, 64, 171}, {10, 20, 26, 52}},
        {ZVE_EFFECT_Glitch01, kPlain, 0, kSquare, {0, 0, 128, 128}, {10, 20, 26, 36}},
        {ZVE_EFFECT_Polarized, kPlain, 1, kSquare, {0, 0, 64, 48}, {10, 20, 26, 36}},
        {ZVE_EFFECT_XProIIInstagram, kPlain, 0, kSquare, {0, 0, 64, 64}, {10, 20, 26, 36}},
        // Cropped to 384 x 384 from column 64; all but the mask are mirrored.
        {ZVE_EFFECT_RedGelA, kPlain, 0, kSquare, {0, 0, 65, 1}, {10, 20, 11, 21}},
        {ZVE_EFFECT_RedGelA, kMirrored, 0, kSquare, {447, 383, 448, 384}, {10, 20, 11, 21}},
        {ZVE_EFFECT_RedGelA, kMirrored, 1, kSquare, {511, 511, 512, 512}, {10, 20, 11, 21}},
        {ZVE_EFFECT_RedGelA, kMirrored, 2, kSquare, {511, 511, 512, 512}, {10, 20, 11, 21}},
        {ZVE_EFFECT_RedGelA, kMirrored, 3, kSquare, {0, 0, 1, 1}, {10, 20, 11, 21}},
        // The lights are cropped to 540 x 450 from column 30, and the shading to 180 x 150 from row 45.
        {ZVE_EFFECT_WarmOverlay, kPlain, 0, kWhole, {0, 0, 31, 1}, {0, 0, 1, 1}},
        {ZVE_EFFECT_WarmOverlay, kMirrored, 0, kWhole, {569, 449, 570, 450}, {0, 0, 1, 1}},
        {ZVE_EFFECT_WarmOverlay, kMirrored, 1, kWhole, {0, 0, 1, 46}, {0, 0, 1, 1}},
        // Cropped to 540 x 450 from the corner.
        {ZVE_EFFECT_Filter02, kPlain, 0, kWhole, {270, 0, 600, 225}, {60, 0, 120, 50}},
    };
    const Picture source = flatPicture(MPF_RGB24, 120, 100, {150, 100, 60});
    for (const auto& c : cases) {
        const EffectInstance instance(c.id, c.params, source);
        // The two texels differ in colour and in alpha, so the mark shows whichever of them a look
        // uses.
        const Texel plain{grey(0), 0}, marked{grey(255), 255};
        fillTexture(instance, c.slot, plain);
        // This must be rendered before the repainting. The other slots keep their contents in both
        // pictures, so the difference comes from the marked slot alone.
        const Picture before = renderedIn(instance, source, c.rect);
        repaintTexture(instance, c.slot, [&](int x, int y) {
            return contains(c.texels, {x, y, x + 1, y + 1}) ? marked : plain;
        });
        EXPECT_EQ(difference(renderedIn(instance, source, c.rect), before), c.pixels)
            << std::hex << c.id << " slot " << c.slot;
    }
}

TEST(Overlays, TakeTheLightsNearestInShape) {
    // The sizes sit around the points halfway between two shapes. 175 / 200 is 0.875, midway
    // between 3:4 and 1:1, and takes the square; 174 falls to the tall one. 140 / 120 is midway
    // between 1:1 and 4:3 and takes the wide one. So a tie goes to the wider shape.
    const struct {
        int width, height, lightsWidth, lightsHeight;
    } cases[] = {{100, 100, 600, 600}, {110, 100, 600, 600}, {175, 200, 600, 600},
                 {174, 200, 450, 600}, {139, 120, 600, 600}, {140, 120, 600, 450}};
    for (const auto& [width, height, lightsWidth, lightsHeight] : cases) {
        const EffectInstance instance(ZVE_EFFECT_PurpleOverlay, kFullIntensity, Picture(MPF_RGB24, width, height));
        const Texture lights = instance.handle()[0]->resources[0];
        EXPECT_EQ(std::pair(lights.width, lights.height), std::pair(lightsWidth, lightsHeight)) << width;
    }
}

// Wider than two runs; with its neighbours outside; and too small to magnify.
constexpr MRect kRectangles[] = {{0, 0, 600, 12}, {7, 2, 330, 11}, {3, 3, 7, 6}, {5, 5, 6, 6}, {598, 10, 600, 12}};

// Compares a rectangle with expected(at, column, row), where at(column, row) reads the source inside it.
template <class Reference>
void expectInEachRectangle(const EffectInstance& instance, const Picture& source, Reference expected) {
    for (const MRect& rect : kRectangles) {
        const Picture result = renderedIn(instance, source, rect);
        const int width = widthOf(rect), height = heightOf(rect);
        // Reads are held back only at the right and bottom. A reference must not ask for a
        // negative column or row, which would read outside the rectangle on the left or above.
        const auto at = [&](int i, int j) {
            return pixelAt(source, rect.left + std::min(i, width - 1), rect.top + std::min(j, height - 1));
        };
        for (int n = 0; n < width * height; ++n) {
            const int i = n % width, j = n / width;
            // A failed ASSERT leaves this helper at the first wrong pixel, and the remaining
            // rectangles are not tried.
            ASSERT_EQ(pixelAt(result, rect.left + i, rect.top + j), expected(at, i, j, width, height))
                << rect << " at " << i << ", " << j;
        }
    }
}

TEST(VerticalStrips, MatchAPlainWalkAndStayInsideTheRectangle) {
    constexpr Rgb kTexel{220, 90, 140};  // red need not be the smallest channel
    // The curve shared by all channels comes first, then a power for each channel. Both come last
    // in the look, after the strips.
    const ChannelTables finish = ChannelTables::all(spline({{0, 0}, {44, 41}, {205, 216}, {255, 255}}))
                                     .then({powerCurve(0.997), powerCurve(0.967), powerCurve(1.0341261633919339)});
    const Picture source = testPicture(MPF_RGB24, 600, 12);
    const EffectInstance instance(ZVE_EFFECT_GeometricVertical, {}, source);
    fillTexture(instance, 0, {kTexel, 255});
    // Each copy is read from the source, never from a strip already drawn, while p carries the
    // result from step to step. The limits are whole numbers: at a width of 4, the first two
    // strips both begin at column 2, and the first branch wins. At a width of 1 every limit is 0,
    // so column 0 goes through each separate step.
    expectInEachRectangle(instance, source, [&](auto at, int i, int j, int w, int h) {
        Rgb p = at(i, j);
        if (i >= 32 * w / 50 && i <= 48 * w / 50) {
            const int zw = 12 * w / 10, zh = 12 * h / 10;
            // This strip shows the picture at 1.2 times its size. At 600 columns zw is 720, and
            // column 384 reads from 600 * (384 + 60 + 9) / 720 = 377.5, halfway between two
            // columns. In a rectangle 4 wide, zw is also 4 and nothing is magnified.
            const double xs = double(w) * (i + (zw - w) / 2 + zw / 80) / zw, ys = double(h) * (j + (zh - h) / 2) / zh;
            const int x = int(xs), y = int(ys);
            p = perChannel(softLightDouble,
                           perChannel(bilinear, at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1), xs - x, ys - y),
                           p);
        } else if (i >= 26 * w / 50 && i <= 31 * w / 50) {
            p = perChannel(softLightDouble, at(i - 30 * w / 500, j), p);
        } else if (i <= 6 * w / 50) {
            // The shares add up to 90 in 100, so this strip is darkened as well as blended: white
            // on white comes to about 229.
            const auto dim = [](int top, int base) { return (27 * base + 63 * 255 * softLightUnit(top, base)) / 100; };
            p = perChannel(dim, at(i + 190 * w / 500, j), p);
        }
        // This is not part of the chain above, because it overlaps the left strip. At 600 columns
        // it covers 44 to 186 and the left one ends at 72, so columns 44 to 72 are blended twice,
        // in this order.
        if (i >= 37 * w / 500 && i <= 155 * w / 500) p = perChannel(softLightDouble, at(i + 40 * w / 500, j), p);
        // The colour step comes between the strips: the earlier ones are tinted by it, while the
        // upside-down copy below is laid over the tinted pixel with its source colours.
        p = turnHueExactly(keepLuma(p, kTexel), 180);
        if (i >= 465 * w / 500 && i <= 480 * w / 500)
            p = perChannel(softLightDouble, at(i - 53 * w / 100, h - 1 - j), p);
        return finish(p);
    });
}

TEST(Glitches, EchoesKeepTheRightEdgeInPlace) {
    const Picture source = testPicture(MPF_RGB24, 600, 12);
    expectInEachRectangle(
        EffectInstance(ZVE_EFFECT_Glitch02, {}, source), source, [](auto at, int i, int j, int w, int) {
            // At 600 columns the first echo is stretched to 611. Column 0 then reads column 10,
            // and column 599 reads 600 * 610 / 611, which is still 599.
            const auto echo = [&](int stretched) { return at(w * (i + stretched - w) / stretched, j); };
            // Each half is shifted before the sum, so two odd samples lose one: 101 and 101 give
            // 100. Adding first would give 101.
            const Rgb halves =
                (pushSaturation(at(i, j), 1024 - 103) >> 1) + (scaleSaturation(echo(1019 * w / 1000), -727) >> 1);
            return (halves * 84 + scaleSaturation(echo(1043 * w / 1000), -716) * 16) / 100;
        });
}

// At 400 columns, column 100 is shown at 98 by the ghost that is stretched about the middle, and at 91 by the other.
TEST(Glitches, GhostsSlipByDifferentAmounts) {
    const Picture black = blankPicture(MPF_RGB24, 400, 1);
    Picture source = black;
    // The pixel has equal channels on black, so any tint found later comes from the ghosts.
    source.set(100, 0, {128, 128, 128});
    const EffectInstance instance(ZVE_EFFECT_Glitch01, {}, source);
    fillTexture(instance, 0, {grey(255), 255});
    const Picture result = rendered(instance, source);
    // The box runs from the farther ghost at 91 to the pixel itself at 100. The white texture must
    // leave the black around them black.
    EXPECT_EQ(difference(result, black), (MRect{91, 0, 101, 1}));
    // The nearer ghost leans to blue and the farther one to red, which tells them apart and not
    // just their places.
    EXPECT_GT(pixelAt(result, 98, 0).b, pixelAt(result, 98, 0).r);
    EXPECT_GT(pixelAt(result, 91, 0).r, pixelAt(result, 91, 0).b);
}

TEST(Hexagon, ShowsThePictureInTheMiddleSquareByTheIntensity) {
    const Picture source = flatPicture(MPF_BGRA32, 300, 40, {200, 60, 40});
    // The backdrop is as large as the rectangle rendered below, 280 by 32, not as the source. The
    // parameters hold only its address, so it has to outlive the instances made in the lambda.
    const Picture backdrop = flatPicture(MPF_BGRA32, 280, 32, {40, 120, 200});
    const auto shownAt = [&](uint8_t intensity) {
        const EffectInstance instance(ZVE_EFFECT_GeometricHexagon,
                                      FilterParamBlock{.intensity = intensity, .overlay = &backdrop.bitmap()}, source);
        fillTexture(instance, 0, {grey(200), 160});
        fillTexture(instance, 1, {grey(200), 255});
        return renderedIn(instance, source, {10, 4, 290, 36});
    };
    const Picture hidden = shownAt(0), shown = shownAt(60);
    // The square is as wide as the rectangle is high: 32 columns about column 150, from 134 up to
    // 166. Outside it the intensity changes nothing.
    EXPECT_EQ(difference(shown, hidden), (MRect{134, 4, 166, 36}));
    EXPECT_EQ(pixelAt(hidden, 150, 20), (Rgb{119, 176, 223}));
    EXPECT_EQ(pixelAt(shown, 150, 20), (Rgb{150, 140, 163}));
    // Intensities above 100 count as 100.
    EXPECT_TRUE(sameBytes(shownAt(255), shownAt(100)));
}

TEST(Hexagon, ReadsTheBackdropFromTheRectanglesCorner) {
    const Picture source = blankPicture(MPF_RGB24, 300, 12);
    Picture backdrop = blankPicture(MPF_RGB24, 280, 8, 5);
    const EffectInstance instance(ZVE_EFFECT_GeometricHexagon, FilterParamBlock{.overlay = &backdrop.bitmap()}, source);
    // Pixel (270, 7) of the backdrop lands at (10 + 270, 4 + 7). It is set after the instance was
    // created, so the backdrop must be read while rendering.
    backdrop.set(270, 7, {255, 255, 255});
    EXPECT_EQ(difference(renderedIn(instance, source, {10, 4, 290, 12}), source), (MRect{280, 11, 281, 12}));
}

TEST(Hexagon, WritesNothingWithABadBackdrop) {
    const Picture source = testPicture(MPF_RGBA32, 16, 1);
    std::array<MBitmap, 4> bad;
    // Each bitmap is a good one with a single fault. The last pitch is one byte short of 16 pixels
    // of 4 bytes, and the second shows that a backdrop that is too high is refused as well.
    bad.fill(source.bitmap());
    bad[0].width = 15;
    bad[1].height = 2;
    bad[2].plane[0] = nullptr;
    bad[3].pitch[0] = 63;
    for (const MBitmap* overlay : std::initializer_list<const MBitmap*>{nullptr, &bad[0], &bad[1], &bad[2], &bad[3]}) {
        const EffectInstance instance(ZVE_EFFECT_GeometricHexagon, FilterParamBlock{.overlay = overlay}, source);
        Picture picture = source;
        uint8_t* row = picture.bitmap().plane[0];
        // The rows serve as input and output at once, so a write before the backdrop is checked
        // would damage the picture compared below.
        const PlaneRows rows{{&row}};
        // The row function and the whole rendering report the fault with different codes, and
        // neither may touch a pixel.
        EXPECT_EQ(GeometricHexagon_RGB(instance.handle()[0], nullptr, &rows, &rows), ZVE_ERR_INVALID);
        EXPECT_EQ(instance.render(picture, source), ZVE_ERR_UNSUPPORTED);
        EXPECT_TRUE(sameBytes(picture, source));
    }
}

Picture rainbow(int offset, int width, int height) {
    return rendered(ZVE_EFFECT_ColorGradient, ColorGradientParams{offset},
                    flatPicture(MPF_RGB24, width, height, grey(255)));
}

// On white, a channel of the wheel at 255 gives 254 and one at 54 gives 184.
TEST(Rainbow, StartsAtTheBottomRightWithItsOffset) {
    EXPECT_EQ(pixelAt(rainbow(0, 6, 4), 5, 3), (Rgb{254, 184, 184}));
    EXPECT_EQ(pixelAt(rainbow(120, 6, 4), 5, 3), (Rgb{184, 254, 184}));
    // The top left corner is 308 degrees on from the bottom right, so an offset of 240 - 308 = -68
    // puts blue there. It also shows that negative offsets wrap.
    EXPECT_EQ(pixelAt(rainbow(240 - 308, 6, 4), 0, 0), (Rgb{184, 184, 254}));
    // A single pixel is both corners and has no distance to divide by; it takes the offset itself.
    EXPECT_EQ(pixelAt(rainbow(120, 1, 1), 0, 0), (Rgb{184, 254, 184}));
    EXPECT_TRUE(sameBytes(rainbow(-240, 40, 30), rainbow(120, 40, 30)));
    // The largest offset is 127 after whole turns, and must be reduced before anything is added to
    // it.
    EXPECT_TRUE(sameBytes(rainbow(INT32_MAX, 40, 30), rainbow(INT32_MAX % 360, 40, 30)));
}

TEST(Rainbow, OnYuvIsTheRgbLookWithEachBlocksFirstChroma) {
    for (const MPixelFormat format : {MPF_NV21, MPF_I420}) {
        const Picture source = testPicture(format, 21, 9);
        Picture rgb(MPF_RGB24, 21, 9);
        rgb.paint([&](int x, int y) {
            const auto [luma, u, v] = source.at(x, y);
            const auto [r, g, b] = toRgb({luma, u, v});
            return Picture::Samples{r, g, b};
        });
        const Picture expected = rendered(ZVE_EFFECT_ColorGradient, ColorGradientParams{40}, rgb);
        const Picture result = rendered(ZVE_EFFECT_ColorGradient, ColorGradientParams{40}, source);
        for (int n = 0; n < 21 * 9; ++n) {
            const int x = n % 21, y = n / 21;
            // Clearing the lowest bit gives the top left pixel of the 2 by 2 block: (13, 7) keeps
            // its own luma but takes its chroma from (12, 6). With 21 by 9 pixels, the last column
            // and row have blocks that are cut short.
            const Yuv first = toYuv(pixelAt(expected, x & ~1, y & ~1));
            ASSERT_EQ(pixelAt(result, x, y), (Rgb{toYuv(pixelAt(expected, x, y)).y, first.u, first.v}))
                << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace ozve::test
