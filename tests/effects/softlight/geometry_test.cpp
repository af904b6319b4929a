// Where the looks read their textures and their source.
#include "effects/setup/tables/spline.h"
#include "filters/toolkit/stages/keep_luma.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

using presets::kFullIntensity;

constexpr BlackAndWhiteMixer kUsualGrey{0.4, 0.6, 0.4, 0.6, 0.2, 0.8};

struct Point {
    int x, y;
};

// One pixel of a picture, and the texel that lies under it.
struct Placed {
    EffectId id;
    int slot;
    bool mirrored;
    // `size` belongs to the source picture, not the texture; `pixel` is a place in the result and
    // `texel` a place in the texture of `slot`.
    Point size, pixel, texel;
};

// Each case renders once with a black texture and once with a single lit texel. The pixel changes
// only if that texel feeds it, so a crop or mirror that misses it fails. Mirroring differs between
// slots: on the tall picture, the two columns for slot 4 of A10 add up to 859, those for slot 3 to
// 162.
TEST(SoftLightGeometry, EachTextureIsCroppedAndMirroredItsOwnWay) {
    constexpr Point kTall{30, 60}, kWide{90, 30}, kPixel{7, 11};
    const Placed cases[] = {
        {ZVE_EFFECT_A10, 3, false, kTall, kPixel, {38, 59}},
        {ZVE_EFFECT_A10, 3, true, kTall, kPixel, {124, 59}},
        {ZVE_EFFECT_A10, 4, false, kTall, kPixel, {613, 118}},
        {ZVE_EFFECT_A10, 4, true, kTall, kPixel, {246, 118}},
        {ZVE_EFFECT_A10, 4, false, kWide, kPixel, {66, 463}},
        {ZVE_EFFECT_A10, 1, true, kTall, kPixel, {140, 110}},
        {ZVE_EFFECT_A11, 0, true, kTall, kPixel, {249, 119}},
        {ZVE_EFFECT_A11, 1, false, kTall, kPixel, {619, 119}},
        {ZVE_EFFECT_A11, 1, true, kTall, kPixel, {792, 119}},
        {ZVE_EFFECT_A11, 1, false, kWide, kPixel, {67, 469}},
        {ZVE_EFFECT_A11, 2, true, kWide, kPixel, {184, 55}},
        {ZVE_EFFECT_Flare06, 0, false, kTall, kPixel, {446, 73}},
        {ZVE_EFFECT_Flare06, 0, true, kTall, kPixel, {553, 73}},
        {ZVE_EFFECT_Flare06, 0, false, kWide, kPixel, {46, 173}},
        {ZVE_EFFECT_GeometricHorizontal77, 0, false, kWide, kPixel, {23, 186}},
        {ZVE_EFFECT_OldGlass, 1, false, kTall, {29, 11}, {419, 78}},
        {ZVE_EFFECT_Monochrome12, 0, false, kTall, kPixel, {210, 220}},
        {ZVE_EFFECT_Monochrome13, 0, false, kTall, kPixel, {689, 220}},
        {ZVE_EFFECT_PrismMasks, 2, true, kTall, kPixel, {789, 135}},
        {ZVE_EFFECT_A14, 0, false, kWide, {7, 29}, {12, 43}},
        {ZVE_EFFECT_A14, 2, true, kWide, {40, 11}, {333, 150}},
        {ZVE_EFFECT_A14, 3, false, {100, 100}, {90, 11}, {65, 393}},
        {ZVE_EFFECT_A14, 3, true, {100, 100}, {7, 11}, {84, 393}},
        // The crop rounds to nothing.
        {ZVE_EFFECT_A10, 4, false, {1, 700}, {0, 11}, {859, 10}},
        {ZVE_EFFECT_A10, 3, true, {1, 700}, {0, 11}, {0, 5}},
        {ZVE_EFFECT_A10, 4, false, {900, 1}, {7, 0}, {6, 644}},
        {ZVE_EFFECT_Flare06, 0, false, {1, 700}, {0, 11}, {599, 6}},
        // The edge's row is far beyond 32 bits before it is scaled down.
        {ZVE_EFFECT_A14, 3, true, {20, 2}, {1, 1}, {100, 999}},
    };
    for (const Placed& c : cases) {
        SCOPED_TRACE(&c - cases);
        const Picture source = flatPicture(MPF_RGB24, c.size.x, c.size.y, grey(80));
        const EffectInstance instance(c.id, FilterParamBlock{.intensity = 100, .mirrorH = c.mirrored}, source);
        fillTexture(instance, c.slot, {grey(0), 255});
        const Rgb plain = pixelAt(rendered(instance, source), c.pixel.x, c.pixel.y);
        repaintTexture(instance, c.slot, [&](int x, int y) {
            // Alpha stays at 255 in both renders, so the colour alone can cause the difference.
            return Texel{x == c.texel.x && y == c.texel.y ? Rgb{255, 200, 150} : grey(0), 255};
        });
        EXPECT_NE(pixelAt(rendered(instance, source), c.pixel.x, c.pixel.y), plain);
    }
}

TEST(SoftLightGeometry, A14RollsThePictureAlikeInEveryBand) {
    constexpr int kHeight = 64, kRoll = 7;
    Picture source = testPicture(MPF_RGBA32, 80, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        // The fourth byte carries the row number, so the result tells which source row each output
        // row came from. The 64 rows fit in a byte.
        source.fourthByte(0, y) = uint8_t(y);
    }
    const EffectInstance instance(ZVE_EFFECT_A14, kFullIntensity, source);
    const Picture whole = rendered(instance, source);
    for (int y = 0; y < kHeight; ++y) {
        // Rows 0 to 6 come from 56 to 62 and rows 7 to 63 from 0 to 56. Source row 56 thus appears
        // twice, at the top and at the bottom, and row 63 not at all.
        EXPECT_EQ(whole.fourthByte(0, y), y < kRoll ? kHeight - 1 - kRoll + y : y - kRoll);
    }

    Picture banded = blankPicture(MPF_RGBA32, 80, kHeight);
    // The first band reads rows 56 and 57, far outside itself, and the second crosses the seam at
    // row 7. The roll must therefore follow the whole picture's height, not the band's.
    for (MRect band : {MRect{0, 0, 80, 2}, MRect{0, 2, 80, 20}, MRect{0, 20, 80, kHeight}}) {
        ASSERT_EQ(instance.render(banded, source, band), ZVE_OK);
    }
    EXPECT_TRUE(sameBytes(banded, whole));
}

TEST(SoftLightGeometry, A14HasAnEdgeOnlyIfItsTextureIsLongEnough) {
    for (const auto& [height, hasEdge] : {std::pair{100, true}, {200, false}}) {
        const Picture source = flatPicture(MPF_RGB24, 100, height, grey(80));
        const EffectInstance instance(ZVE_EFFECT_A14, kFullIntensity, source);
        // With alpha 0 the edge shows the texture's colour exactly, so an equality test finds it.
        // At a height of 100 it begins at column 85; at 200 that column must not show it.
        fillTexture(instance, 3, {{1, 2, 3}, 0});
        const Picture result = rendered(instance, source);
        EXPECT_NE(pixelAt(result, 84, 50), (Rgb{1, 2, 3}));
        EXPECT_EQ(pixelAt(result, 85, 50) == (Rgb{1, 2, 3}), hasEdge);
    }
}

TEST(SoftLightGeometry, A13sGhostComesFromTheRightAndStopsAtTheRectangle) {
    // 4.5 is truncated to 4, so the mark at 258 has its ghost at 254.
    constexpr int kShift = 4;  // 1.5 % of 300
    const Picture flat = flatPicture(MPF_RGB24, 300, 1, grey(40));
    Picture marked = flat;
    marked.set(258, 0, {255, 255, 255});
    const EffectInstance instance(ZVE_EFFECT_A13, kFullIntensity, flat);
    // The right side is exclusive: 259 includes the marked column and 258 leaves it out. In the
    // second case the source still holds the mark, but no ghost may appear.
    for (const int right : {259, 258}) {
        Picture plain = flat, ghosted = flat;
        MRect rect{0, 0, right, 1};
        ASSERT_EQ(instance.render(plain, flat, rect), ZVE_OK);
        ASSERT_EQ(instance.render(ghosted, marked, rect), ZVE_OK);
        // The loop stops short of the mark itself, which would differ without any ghost.
        for (int x = 0; x < 258; ++x) {
            EXPECT_EQ(pixelAt(ghosted, x, 0) != pixelAt(plain, x, 0), right == 259 && x == 258 - kShift) << x;
        }
    }
}

TEST(SoftLightGeometry, TheStripesAreLitOnceAndTheirOverlapsTwice) {
    constexpr int kDrop = 11;  // of 200 rows
    const Picture source = testPicture(MPF_RGB24, 9, 200);
    const Picture result = rendered(ZVE_EFFECT_GeometricHorizontal77, FilterParamBlock{}, source);
    for (int y = 0; y < 200; ++y) {
        Rgb pixel = pixelAt(source, 4, y);
        // The last stripe overlaps the first in rows 47 to 49 and the second in rows 71 to 73. Row
        // 48 is therefore lit twice, both times by source row 37, the second time over the result
        // of the first. The grey mix comes after all the light.
        for (const auto& [top, bottom] : {std::pair{22, 50}, {71, 88}, {126, 154}, {164, 194}, {47, 74}}) {
            if (y >= top && y < bottom) pixel = perChannel(softLightFloat, pixelAt(source, 4, y - kDrop), pixel);
        }
        EXPECT_EQ(pixelAt(result, 4, y), kUsualGrey(pixel)) << y;
    }
}

TEST(SoftLightGeometry, TheStreaksInksAreOutOfRegister) {
    constexpr int kWidth = 620, kLeft = 6, kMargin = 5, kRight = 2;
    const Picture source = testPicture(MPF_RGB24, kWidth, 3);
    const EffectInstance instance(ZVE_EFFECT_ColorFullLightSteaks84, FilterParamBlock{.intensity = 50}, source);
    fillTexture(instance, 0, {{90, 20, 0}, 201});
    fillTexture(instance, 1, {{10, 60, 200}, 81});
    const Picture result = rendered(instance, source);

    const Lut curve = spline({{0, 31}, {72, 61}, {204, 220}, {255, 255}});
    const auto shadows = std::make_unique<SelectiveColour>();
    shadows->build({.blacks = {-12, -17, -2}}, SelectiveColour::Form::Direct);
    const auto greyAt = [&](int x) { return kUsualGrey(pixelAt(source, x, 1)); };
    for (int x = 0; x < kWidth; ++x) {
        const Rgb red = perChannel(screen256, Rgb{255, 0, 54}, greyAt(x));
        // Up to column 6 the shifted read falls back to the pixel's own column. The margin ends
        // one column earlier, so columns 0 to 5 get plain grey in place of cyan, column 6 gets
        // unshifted cyan and column 7 reads column 1.
        const Rgb cyan = perChannel(screen256, Rgb{0, 255, 222}, greyAt(x > kLeft ? x - kLeft : x));
        const Rgb printed = perChannel(multiply256, red, x > kMargin ? cyan : greyAt(x));
        // The last two columns, 618 and 619, have nothing two places to their right and use their
        // own grey.
        Rgb p = (*shadows)(curve(perChannel(softLightFloat, greyAt(x + kRight < kWidth ? x + kRight : x), printed)));
        // Half intensity turns the alphas 81 and 201 into 40 and 100, truncated from 40.5 and
        // 100.5. Slot 1 is laid on first, then slot 0 is added and clamped before its own mix.
        p = (Rgb{10, 60, 200} * 40 + p * 215) >> 8;
        p = (clampBytes(p + Rgb{90, 20, 0}) * 100 + p * 155) >> 8;
        ASSERT_EQ(pixelAt(result, x, 1), p) << x;
    }
}

}  // namespace
}  // namespace ozve::test
