/*
 * Checks looks that lay a texture, a caption or a second picture over a photo, by recomputing each
 * pixel from short integer formulas. The Textured fixture scrambles an instance's texture,
 * renders, and hands every source pixel with its stretched texel to the formula of the look;
 * Lettered adds a caption of fixed size. Other tests fill textures with flat colours or a single
 * texel to isolate tone, placement or colour. Truncation and the order of steps are part of the
 * expected result, so the formulas cannot be freely simplified.
 */
#include <ozve/effects/adjustments.h>

#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/curves.h"
#include "tests/effects/layered/fixtures.h"

namespace ozve::test {
namespace {

int byAlpha(int top, int base, int alpha) { return (alpha * top + (255 - alpha) * base) / 255; }
// Truncating the product rounds the result up: screen(171, 40) is 255 - 18060 / 255 = 255 - 70 =
// 185.
int screen(int a, int b) { return 255 - (255 - a) * (255 - b) / 255; }
// The base picks the branch, so the arguments cannot be swapped. Top 200 gives 156 over base 100
// and 232 over base 200.
int overlay(int top, int base) {
    return base < 128 ? 2 * base * top / 255 : 255 - 2 * (255 - base) * (255 - top) / 255;
}

// Amount is in 1024ths: 0 keeps the pixel and negative values pull it towards its middle. With
// -51, {200, 100, 50} has the middle 125 and becomes {196, 101, 53}, the shift rounding down.
Rgb fromMiddle(Rgb p, int amount) {
    return clampBytes(p + ((p - grey((largest(p) + smallest(p)) >> 1)) * amount >> 10));
}

class Textured : public testing::Test {
protected:
    const Picture source = testPicture(MPF_RGB24, 261, 29);

    // Checks a look, over a scrambled texture that is stretched over the picture, against look(pixel, texel, x, y).
    void expectLook(EffectId id, const FilterParamBlock& params,
                    const std::function<Rgb(Rgb, Texel, int, int)>& look) const {
        const EffectInstance instance(id, params, source);
        // Scrambling has to come before rendering, so that the look and the formula read the same
        // texels.
        const Texture texture = scramble(instance);
        EXPECT_TRUE(
            follows(rendered(instance, source),
                    [&](int x, int y) { return look(pixelAt(source, x, y), stretched(texture, source, x, y), x, y); }))
            << std::hex << id;
    }
};

TEST_F(Textured, AFlareIsMirroredAndExtrapolates) {
    const EffectInstance instance(ZVE_EFFECT_Flare08, FilterParamBlock{.intensity = 150, .mirrorH = 1}, source);
    EXPECT_TRUE(follows(rendered(instance, source), [&](int x, int y) {
        // The mirror is taken in picture columns before stretching: column 0 reads the texel of
        // the last column.
        const Texel flare = stretched(textureOf(instance), source, source.width() - 1 - x, y);
        return perChannel(screenPixel4, flare.rgb, pixelAt(source, x, y), flare.alpha, 1.5f);
    }));
}

TEST_F(Textured, MultipliedStrokesExtrapolateWithoutWrapping) {
    const Lut lift = spline({{0, 0}, {205, 226}, {255, 255}});
    expectLook(ZVE_EFFECT_PaintStrokes, {.intensity = 255}, [&](Rgb p, Texel t, int, int) {
        const int g = plainGrey(p);
        // Intensity 255 extrapolates to 2.55 times the multiplied grey less 1.55 times the plain
        // one. Grey 100 multiplied to 90 gives 75, but grey 200 multiplied to 50 gives -182, which
        // must end as 0 rather than wrap.
        return lift(perChannel(
            [&](int top) { return clampByte((-155 * g + 255 * byAlpha(g * top / 255, g, t.alpha) + 50) / 100); },
            t.rgb));
    });
}

TEST_F(Textured, SepiaHasThreeRangesOfTone) {
    const Lut curve = spline({{0, 0}, {81, 45}, {181, 178}, {255, 255}});
    const ChannelTables finish =
        BuildToneBalanceTable({}, {-3, 3, -3}, {}, Balance::Absolute)
            .then(BuildToneBalanceTable({-2, 1, 1}, {0, -2, 1}, {0, -1, -1}, Balance::Absolute))
            .then(spline({{0, 0}, {174, 180}, {255, 255}}));
    const std::pair<int, Rgb> tones[] = {
        {33, {46, 32, 0}}, {34, {47, 33, 0}}, {100, {113, 99, 66}}, {255, {255, 253, 249}}};
    for (const auto& [level, tone] : tones) {
        const Picture flat = flatPicture(MPF_RGB24, 2, 2, grey(level));
        const EffectInstance instance(ZVE_EFFECT_SepiaRed, presets::kFullIntensity, flat);
        // A plain opaque white texture keeps the result free of texture detail, so one pixel per
        // level is enough.
        fillTexture(instance, 0, {grey(255), 255});
        // Level 33 averages with its tone to {40, 33, 17}. Blue then drops to (17 + 1 + 10) >> 1 =
        // 14, and the tint becomes {91, 33, 55}: red 65 * 40 + 35 * 185, for example, is 9075,
        // rounded to 91.
        const Rgb a = (tone + grey(level + 1)) / 2;
        const int blue = (a.b + 1 + 164 * a.b / 255) >> 1;
        const Rgb tint{(65 * a.r + 35 * screen(171, a.r) + 50) / 100, (a.g + 1 + 250 * a.g / 255) >> 1,
                       (65 * blue + 35 * screen(123, blue) + 50) / 100};
        // Adding 256 and halving is the mean with white, rounded up, so no channel is below 128
        // when the finishing tables are applied.
        EXPECT_EQ(pixelAt(rendered(instance, flat), 0, 0), finish((curve(tint) + grey(256)) >> 1)) << level;
    }
}

// Green is tested before blue and red, which settles ties: {200, 200, 50} gives 120 - 60 = 60. The
// red branch can be negative, as -20 for {200, 50, 100}, and the last line brings it to 340. Greys
// have hue 0.
int hueOf(Rgb p) {
    const int high = largest(p), spread = high - smallest(p);
    if (spread == 0) return 0;
    const int hue = high == p.g   ? 120 + 60 * (p.b - p.r) / spread
                    : high == p.b ? 240 + 60 * (p.r - p.g) / spread
                                  : 60 * (p.g - p.b) / spread;
    return (hue + 360) % 360;
}

// Keeps the largest channel and the ratio of smallest to largest, and places the rest by hue.
// {200, 100, 50} at hue 90 has m = 256, s = 768 and f = 512, so q = 125 and sector 1 yields {125,
// 200, 50}. The hue must lie in 0 to 359, since hue / 60 indexes six entries.
Rgb rebuiltAt(Rgb pixel, int hue) {
    const int v = largest(pixel), m = v ? (smallest(pixel) << 10) / v : 1024, s = 1024 - m, f = (hue << 10) / 60 % 1024;
    const int p = v * m >> 10, q = v * (1048576 - s * f) >> 20, t = v * (s * (f - 1024) + 1048576) >> 20;
    return std::array<Rgb, 6>{{{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}}}[hue / 60];
}

TEST_F(Textured, YellowsAndGreensAreTurnedAndGreensMuted) {
    const ChannelTables first =
        BuildLevelsRangeTables({0, -40, -20}, {0, -5, 0}, {5, 25, -10}, Balance::Relative).composed();
    const ChannelTables last = BuildLevelsRangeTables({}, {2, 3, 0}, {}, Balance::Absolute).composed();
    const Lut lift = spline({{0, 0}, {93, 105}, {123, 141}, {158, 170}, {255, 255}});
    // A ramp in whole degrees: 0 up to 15, rising to 5 at 45, level to 75 and back to 0 at 105. It
    // is used a second time shifted by 60, and the two overlap between 75 and 105: hue 90 is
    // turned by 2 + 2 = 4.
    const auto turn = [](int h) {
        return h < 15 || h > 105 ? 0 : h < 45 ? (5 * h - 75) / 30 : h <= 75 ? 5 : (105 - h) / 6;
    };
    expectLook(ZVE_EFFECT_A04, presets::kFullIntensity, [&](Rgb p, Texel t, int, int) {
        // The overlay is mixed in at seven tenths of the texel's alpha, so an opaque texel counts
        // as 178 of 255.
        p = lift(perChannel(byAlpha, perChannel(overlay, t.rgb, first(p)), first(p), 7 * t.alpha / 10));
        int h = hueOf(p);
        // Muting grows from 0 at hue 75 to -10 percent at 105, holds to 135 and fades out at 165.
        // Hue 90 gives -5, which is -51 in 1024ths.
        const int percent = h < 75 || h > 165 ? 0 : h < 105 ? (75 - h) / 3 : h <= 135 ? -10 : (10 * h - 1650) / 30;
        p = fromMiddle(p, percent * 1024 / 100);
        // The hue is read again because rounding in the muting step can shift it.
        h = hueOf(p);
        // The turn is at most 5 degrees and is zero near hue 0, so the difference stays within the
        // range rebuiltAt needs.
        if (const int degrees = turn(h) + turn(h - 60)) p = rebuiltAt(p, h - degrees);
        return fromMiddle(last(p), -51);
    });
}

TEST_F(Textured, PaleVintageRunsTwoAdjustmentsFirst) {
    const SelectiveColorParams inks{{0, 0, 0, 0, 0, 0, 0, 5, -5},
                                    {15, 0, 0, 0, -40, 0, 0, 15, 5},
                                    {-5, 0, 0, 0, 10, 0, 0, 5, -10},
                                    {5, 0, 0, 15, -20, 0, -20, -20, -10}};
    const Picture inked = rendered(ZVE_EFFECT_SelectiveColor, inks, source);
    const Lut lift = spline({{0, 0}, {164, 169}, {255, 255}});
    // The base c picks the branch and 128 stands for one half: c = 100 with t = 200 gives 20064 >>
    // 7 = 156.
    const auto blend = [](int t, int c) {
        return c <= 128 ? (c * t + 64) >> 7 : 255 - (((255 - c) * (255 - t) + 64) >> 7);
    };
    // The source pixel passed in is ignored, as this look starts from the picture already run
    // through the ink adjustment.
    expectLook(ZVE_EFFECT_Vintage_30_F, presets::kFullIntensity, [&](Rgb, Texel t, int x, int y) {
        Rgb p = pixelAt(inked, x, y);
        // Weights are in 256ths, and grey 100 becomes {98, 99, 97}. Blue has a negative weight and
        // an offset and can leave the byte range at either end, hence the clamp.
        p = clampBytes(Rgb{229 * p.r + 12 * p.g + 12 * p.b, 242 * p.g + 12 * p.b, -25 * p.g + 280 * p.b - 2 * 255} >>
                       8);
        p = fromMiddle(lift(perChannel(byAlpha, perChannel(blend, t.rgb, p), p, t.alpha)), -20);
        // The remainder keeps a hue of 358 or 359 from reaching 360 after the turn.
        return rebuiltAt(p, (hueOf(p) + 2) % 360);
    });
}

TEST_F(Textured, TheSnapshotsInksAreMixedInAtSeventyPercent) {
    const Picture red = flatPicture(MPF_RGB24, 2, 2, {200, 100, 50});
    Picture result = red;
    const EffectInstance moreCyan(ZVE_EFFECT_SelectiveColor, SelectiveColorParams{.cyan = {100}}, red);
    // Source and result are the same picture here, so the filter must also work in place.
    ASSERT_EQ(callFilter(SelectiveColorFilter1995_RGB, moreCyan, red.bounds(), result, result), ZVE_OK);
    // 186 is 30 percent of the old red 200 plus 70 percent of an adjusted red of 180.
    EXPECT_EQ(pixelAt(result, 1, 1), (Rgb{186, 100, 50}));
    const EffectInstance stranger(ZVE_EFFECT_Golden, {}, red);
    EXPECT_EQ(callFilter(SelectiveColorFilter1995_RGB, stranger, red.bounds(), result, red), ZVE_ERR_INVALID);

    const SelectiveColorParams inks{{10, 0, -100, -100, -20, 0, 50, -15, 7},
                                    {-20, 0, -100, -50, -80, 0, -50, -20, 0},
                                    {-20, 0, -40, -20, 20, 0, 20, -20, 9},
                                    {-15, 0, 0, 50, 50, 0, 10, -10, 2}};
    const Picture inked = rendered(ZVE_EFFECT_SelectiveColor, inks, source);
    Picture staged = source;
    const EffectInstance look(ZVE_EFFECT_Filter1995, presets::kFullIntensity, source);
    // Runs this one stage instead of the whole look, so its mix of 30 and 70 percent can be
    // checked without later stages.
    ASSERT_EQ(callFilter(SelectiveColorFilter1995_RGB, look, source.bounds(), staged, source), ZVE_OK);
    EXPECT_TRUE(follows(staged, [&](int x, int y) {
        return (pixelAt(source, x, y) * 30 + pixelAt(inked, x, y) * 70 + grey(50)) / 100;
    }));
}

// Where each look puts its texture: a pixel changes with one texel, and with no other.
TEST(TexturePlaces, FollowEachLooksCrop) {
    const struct {
        EffectId id;
        int width, height, x, y, column, row;
    } cases[] = {
        {ZVE_EFFECT_AuroraMaster, 60, 30, 10, 29, 100, 290}, {ZVE_EFFECT_AuroraMaster, 30, 60, 0, 10, 150, 100},
        {ZVE_EFFECT_Wood_85, 60, 30, 1, 1, 20, 170},         {ZVE_EFFECT_WaterColor, 50, 25, 3, 2, 30, 228},
        {ZVE_EFFECT_Grunge, 62, 32, 31, 1, 341, 32},         {ZVE_EFFECT_ColorEffect, 60, 30, 1, 2, 10, 520},
        {ZVE_EFFECT_ColorEffect, 20, 80, 1, 2, 210, 20},     {ZVE_EFFECT_LomoGraphy56, 90, 30, 3, 1, 4, 5},
        {ZVE_EFFECT_PaintStrokes02, 512, 341, 2, 0, 1, 85},  {ZVE_EFFECT_PaintStrokes02, 100, 400, 0, 0, 85, 0},
    };
    for (const auto& each : cases) {
        const Picture flat = flatPicture(MPF_RGB24, each.width, each.height, grey(120));
        const EffectInstance instance(each.id, presets::kFullIntensity, flat);
        // The picture is first rendered with an entirely transparent texture, then with one opaque
        // texel. For AuroraMaster at 60 by 30, pixel (10, 29) answers to texel (100, 290), ten
        // texels to a pixel; at 30 by 60, pixel (0, 10) answers to (150, 100), so 150 columns are
        // cut off at the left.
        fillTexture(instance, 0, {});
        const Rgb without = pixelAt(rendered(instance, flat), each.x, each.y);
        repaintTexture(instance, 0, [&](int x, int y) {
            return x == each.column && y == each.row ? Texel{grey(200), 255} : Texel{};
        });
        EXPECT_NE(pixelAt(rendered(instance, flat), each.x, each.y), without) << std::hex << each.id;
    }
}

TEST(ColouredStrokes, MultiplyTheGreyAndLimitTheIntensity) {
    const Picture flat = flatPicture(MPF_BGR24, 4, 4, grey(200));
    for (const uint8_t intensity : {100, 130}) {
        const EffectInstance instance(ZVE_EFFECT_PaintStrokes02,
                                      FilterParamBlock{.intensity = intensity, .variant = 3, .color = {128, 255, 0}},
                                      flat);
        fillTexture(instance, 0, {{}, 255});
        // Grey 200 times {128, 255, 0} / 255 is {100, 200, 0}. Intensity 130 must give the same as
        // 100, not extrapolate.
        EXPECT_EQ(pixelAt(rendered(instance, flat), 1, 1), (Rgb{100, 200, 0}));
    }
    Picture result = flat;
    const EffectInstance unknown(ZVE_EFFECT_PaintStrokes02, FilterParamBlock{.variant = 4}, flat);
    EXPECT_EQ(callFilter(PaintStrokes02_RGB, unknown, flat.bounds(), result, flat), ZVE_ERR_INVALID);
}

class Lettered : public Textured {
protected:
    // Its place is larger than it is, and than the picture.
    const Picture caption = testPicture(MPF_RGBA32, 250, 12);
    const FilterParamBlock params{.intensity = 90, .overlay = &caption.bitmap(), .overlayPlace = {9, 5, INT32_MAX, 40}};

    // The caption is neither stretched to its place nor repeated: it covers columns 9 to 258 and
    // rows 5 to 16, and elsewhere a transparent texel leaves the base unchanged.
    Texel captionAt(int x, int y) const {
        if (x < 9 || x >= 259 || y < 5 || y >= 17) return {};
        return {pixelAt(caption, x - 9, y - 5), caption.fourthByte(x - 9, y - 5)};
    }

    // First squeezes channels to 11 to 254, then raises saturation by a fixed step. Above the
    // threshold the step would overshoot full saturation, so the largest possible one is taken
    // instead. The two meet: with threshold 972, saturation 973 gives 1048576 / 974 - 1024 = 52,
    // the same as the step.
    static Rgb vivid(Rgb p, int threshold, int step) {
        p = (p * 243 + grey(3060)) >> 8;
        const int sum = largest(p) + smallest(p);
        const int saturation = ((largest(p) - smallest(p)) << 10) / (sum < 256 ? sum + 1 : 512 - sum);
        return fromMiddle(p, saturation <= threshold ? step : 1048576 / (saturation + 1) - 1024);
    }
};

TEST_F(Lettered, TheOverlayIsCutToItsOwnSize) {
    EXPECT_TRUE(follows(rendered(ZVE_EFFECT_Type01, params, source), [&](int x, int y) {
        const Rgb base = grey((3 * lightGrey(pixelAt(source, x, y)) + 103) >> 2);
        const Texel ink = captionAt(x, y);
        // Alpha is cut down in two truncated stages, 255 to 216 to 194; merging them into one
        // factor could change the result.
        return perChannel(byAlpha, clampBytes(vivid(ink.rgb, 972, 52) + base), base, 85 * ink.alpha / 100 * 90 / 100);
    }));

    const Lut curve = spline({{0, 0}, {42, 69}, {182, 203}, {255, 255}});
    expectLook(ZVE_EFFECT_Type02, params, [&](Rgb p, Texel t, int x, int y) {
        const Rgb base = perChannel(overlay, t.rgb, curve[lightGrey(p)]);
        const Texel ink = captionAt(x, y);
        return perChannel(byAlpha, perChannel(screen, vivid(ink.rgb, 921, 112), base), base, ink.alpha * 90 / 100);
    });

    const ChannelTables levels =
        BuildLevelsRangeTables({-2, -3, 0}, {-2, -2, 0}, {15, 5, 10}, Balance::Relative).composed();
    expectLook(ZVE_EFFECT_Type04, params, [&](Rgb p, Texel t, int x, int y) {
        // The halves are shifted separately before adding, so two odd values lose one: 255 with
        // 255 gives 254. The levels are applied after the texture but before the caption, whose
        // own colours they leave alone.
        const Rgb base =
            levels(perChannel(byAlpha, t.rgb, (p >> 1) + (tinted(p, kPlainWeights, {13, 1, 61}) >> 1), t.alpha));
        const Texel ink = captionAt(x, y);
        return perChannel(byAlpha, clampBytes(ink.rgb + base), base, ink.alpha * 90 / 100);
    });
}

TEST_F(Lettered, ABadOverlayIsRefusedBeforeWriting) {
    const auto expectRefused = [&](ZVEFilter* filter, EffectId id, const FilterParamBlock& block, const MRect& rect) {
        // The result starts as a copy of the source, so a single byte written before the refusal
        // would show.
        Picture result = source;
        EXPECT_EQ(callFilter(filter, EffectInstance(id, block, source), rect, result, source), ZVE_ERR_INVALID);
        EXPECT_TRUE(sameBytes(result, source));
    };
    MBitmap noPlane = caption.bitmap(), shortPitch = caption.bitmap();
    noPlane.plane[0] = nullptr;
    shortPitch.pitch[0] = 3 * 250 - 1;
    for (const MBitmap* bad : std::initializer_list<const MBitmap*>{nullptr, &noPlane, &shortPitch}) {
        const FilterParamBlock block{.intensity = 100, .overlay = bad, .overlayPlace = {0, 0, 5, 5}};
        expectRefused(Type01_RGB, ZVE_EFFECT_Type01, block, source.bounds());
        // The area has the caption's own size, so a size mismatch cannot be the cause of the
        // refusal; the call after the loop tests that mismatch with a sound caption.
        expectRefused(MultiExposure02_RGB, ZVE_EFFECT_MultiExposure02, block, caption.bounds());
    }
    expectRefused(MultiExposure02_RGB, ZVE_EFFECT_MultiExposure02, params, source.bounds());
    expectRefused(Type02_RGB, ZVE_EFFECT_Type02, {.overlay = &caption.bitmap(), .overlayPlace = {0, 0, 0, 10}},
                  source.bounds());
    expectRefused(Type04_RGB, ZVE_EFFECT_Type04, {.overlay = &caption.bitmap(), .overlayPlace = {-1, 0, 5, 5}},
                  source.bounds());
}

TEST_F(Textured, ASecondExposureIsScreenedAndMultipliedIn) {
    const Picture second = rendered(ZVE_EFFECT_KaleidaHorizontal, {}, source);
    const FilterParamBlock params{.intensity = 100, .overlay = &second.bitmap()};
    const Lut contrast = BuildBrightnessContrastTable(0, 21);
    // For t = 100 and b = 200, screening gives 222 and m = (8800 + 12432) / 100 = 212. Multiplying
    // gives 83, and the mix of 7 and 3 tenths is (581 + 636) / 10 = 121. The second exposure is t,
    // already tinted, and b is the source after the contrast table.
    const auto expose = [](int t, int b) {
        const int m = (44 * b + 56 * screen(t, b)) / 100;
        return (7 * (t * m / 255) + 3 * m) / 10;
    };
    EXPECT_TRUE(follows(rendered(ZVE_EFFECT_MultiExposure02, params, source), [&](int x, int y) {
        return perChannel(expose, tinted(pixelAt(second, x, y), kDarkWeights, {10, 16, 61}),
                          contrast(pixelAt(source, x, y)));
    }));
}

}  // namespace
}  // namespace ozve::test
