// The effects that recolour a pixel by its own channels.
#include "platform/processor.h"
#include "tests/effects/point/point_fixtures.h"

namespace ozve::test {
namespace {

// Doubles each level and stops at 255 from level 128 on. Levels 0 to 4 hold 255 on purpose: the
// row {3, 1, 0} still expects {6, 2, 0}, which shows that the effect does not take those entries
// as they stand.
DynamicLightingParams doublingCurve() {
    DynamicLightingParams params{};
    for (int level = 0; level < 256; ++level) {
        params.curve[level] = uint8_t(level < 5 ? 255 : std::min(2 * level, 255));
    }
    return params;
}

TEST(Recolouring, GivesTheWorkedValues) {
    // For (200, 100, 50) the weights give 76 * 200 + 150 * 100 + 29 * 50 = 31650, or 123 when
    // divided by 256 and cut. The RGBA32 rows expect 124 whether or not generated code can run.
    constexpr int kLuma = kCanRunGeneratedCode ? 123 : 124;  // generated code weighs by 76, 150 and 29
    // On YUV formats the three numbers of `in` and `out` are the luma and chroma samples. A hue of
    // 999 acts as 180 and turns red to cyan; taken round the circle it would be 279, another
    // colour. For DynamicLighting the largest channel picks the gain: 200 becomes 255, so 50 and
    // 100 grow by the same ratio to 64 and 127. MoonLight on YUV lowers luma by 35, stopping at 0,
    // and sets the chroma to 147 and 110.
    const struct {
        EffectId id;
        ParamBlock params;
        Rgb in, out;
        MPixelFormat format = MPF_RGB24;
    } cases[] = {
        {ZVE_EFFECT_HueSaturation, HueSaturationParams{999, 0}, {255, 0, 0}, {0, 255, 255}},
        {ZVE_EFFECT_HueSaturation, HueSaturationParams{0, -100}, {200, 100, 50}, grey(200)},
        {ZVE_EFFECT_HueSaturation, HueSaturationParams{0, 999}, {200, 100, 50}, {200, 0, 0}},
        {ZVE_EFFECT_HueSaturation_Fixed, {}, {200, 100, 40}, {200, 50, 0}},
        {ZVE_EFFECT_HueSaturationClamp, {}, grey(255), {245, 215, 175}},
        {ZVE_EFFECT_HueSaturationClamp, {}, {255, 0, 0}, {245, 138, 0}, MPF_BGRA32},
        {ZVE_EFFECT_HueSaturationClamp, {}, {255, 0, 100}, {245, 138, 20}},
        {ZVE_EFFECT_LumaHueSaturation, {}, {200, 100, 50}, {166, 172, 255}},
        {ZVE_EFFECT_Gray, {}, {200, 100, 50}, grey(kLuma)},
        {ZVE_EFFECT_Gray, {}, {90, 10, 240}, {90, 128, 128}, MPF_NV12},
        {ZVE_EFFECT_Gray, {}, {90, 10, 240}, {90, 128, 128}, MPF_I420},
        {ZVE_EFFECT_GrayNegative, {}, {200, 100, 50}, grey(255 - kLuma)},
        {ZVE_EFFECT_GrayNegative, {}, {90, 10, 240}, {165, 128, 128}, MPF_NV21},
        {ZVE_EFFECT_Gray, {}, {200, 100, 50}, grey(124), MPF_RGBA32},
        {ZVE_EFFECT_MoonLight, {}, grey(255), {196, 226, 254}, MPF_RGBA32},
        // Greys of 123 or 124, and of 118 or 119.
        {ZVE_EFFECT_MoonLight, {}, {200, 100, 50}, kLuma == 123 ? Rgb{64, 94, 122} : Rgb{65, 95, 123}},
        {ZVE_EFFECT_MoonLight, {}, {200, 100, 50}, {65, 95, 123}, MPF_RGBA32},
        {ZVE_EFFECT_MoonLight, {}, {0, 160, 220}, {59, 89, 117}},
        {ZVE_EFFECT_MoonLight, {}, {0, 160, 220}, {60, 90, 118}, MPF_BGRA32},
        {ZVE_EFFECT_MoonLight, {}, {20, 10, 30}, {0, 6, 34}},
        {ZVE_EFFECT_MoonLight, {}, {90, 10, 240}, {55, 147, 110}, MPF_NV21},
        {ZVE_EFFECT_MoonLight, {}, {30, 10, 240}, {0, 147, 110}, MPF_NV12},
        {ZVE_EFFECT_OldPhoto, {}, grey(0), {38, 30, 0}},
        {ZVE_EFFECT_OldPhoto, {}, {200, 90, 54}, {147, 127, 98}},
        {ZVE_EFFECT_OldPhoto, {}, {63, 128, 128}, {72, 109, 139}, MPF_NV21},
        {ZVE_EFFECT_FireLight, {}, grey(100), {255, 45, 0}},
        {ZVE_EFFECT_FireLight, {}, {0, 255, 255}, {255, 255, 27}},
        {ZVE_EFFECT_TonedMonochrome, {}, {32, 16, 0}, {21, 100, 21}, MPF_BGR24},
        {ZVE_EFFECT_TonedMonochrome, {}, {32, 16, 0}, {21, 100, 21}, MPF_RGBA32},
        {ZVE_EFFECT_TonedMonochrome, {}, {32, 16, 0}, {10, 89, 10}},
        {ZVE_EFFECT_TonedMonochrome, {}, {32, 16, 0}, {32, 16, 0}, MPF_NV21},
        {ZVE_EFFECT_DynamicLighting, doublingCurve(), {100, 50, 7}, {200, 100, 14}},
        {ZVE_EFFECT_DynamicLighting, doublingCurve(), {3, 1, 0}, {6, 2, 0}},
        {ZVE_EFFECT_DynamicLighting, doublingCurve(), {50, 100, 200}, {64, 127, 255}},
        {ZVE_EFFECT_WhiteBalance, WhiteBalanceParams{ZVE_LIGHT_NEUTRAL}, {10, 128, 255}, {13, 128, 255}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(effectOn(each.id, each.params, each.in, each.format), each.out) << "row " << &each - cases;
    }
}

TEST(Recolouring, RefusesTheFormatsThatItHasNoTablesFor) {
    // Refusing is not the only answer to a format that an effect cannot recolour: TonedMonochrome
    // accepts NV21 in the table above and gives the samples back unchanged. The parameters are
    // left out here, yet the answer must be about the format.
    const std::pair<EffectId, MPixelFormat> refused[] = {{ZVE_EFFECT_BrightnessContrastLut, MPF_I420},
                                                         {ZVE_EFFECT_ChannelGainOffsetLut, MPF_NV21},
                                                         {ZVE_EFFECT_WarmTintLut, MPF_GREY8},
                                                         {ZVE_EFFECT_HueSaturation, MPF_NV21},
                                                         {ZVE_EFFECT_Dither, MPF_NV21},
                                                         {ZVE_EFFECT_Spotlight, MPF_I420},
                                                         {ZVE_EFFECT_OldPhoto, MPF_GREY8},
                                                         {ZVE_EFFECT_FireLight, MPF_NV21},
                                                         {ZVE_EFFECT_AutoExposure, MPF_GREY8},
                                                         {ZVE_EFFECT_WhiteBalance, MPF_NV21},
                                                         {ZVE_EFFECT_FocalWhiteBlack, MPF_NV21},
                                                         {ZVE_EFFECT_DynamicLighting, MPF_I420},
                                                         {ZVE_EFFECT_ChannelStretch, MPF_NV12},
                                                         {ZVE_EFFECT_Gray, MPF_YUYV}};
    for (const auto& [id, format] : refused) {
        EXPECT_EQ(creation(id, {}, format), ZVE_ERR_UNSUPPORTED) << std::hex << id;
    }
}

// By sectors, with divisions and branches.
Rgb plainHueTurn(Rgb p, int degrees) {
    const int high = largest(p), low = smallest(p);
    // A grey has no hue to turn, and the division below would be by zero.
    if (high == low) return p;
    // Hue is counted in 1/512 of a degree, so a sector of 60 degrees is 30720 and the full circle
    // 184320. This is the hue that one level of difference is worth.
    const int perLevel = 30720 / (high - low);
    int hue = degrees * 512;
    // Red sits at 0, green at 120 degrees (61440) and blue at -120. When two channels tie for the
    // largest, the earlier test wins; yellow comes out at 60 degrees by way of red.
    hue += high == p.r   ? perLevel * (p.g - p.b)
           : high == p.g ? 61440 + perLevel * (p.b - p.r)
                         : perLevel * (p.r - p.g) - 61440;
    // One correction is enough. The hue before the turn lies within 180 degrees of 0 and so does
    // the turn, so the sum is at least -360 degrees and ends between 0 and 184320.
    if (hue < 0) hue += 184320;
    // 1092 is slightly less than 2^25 / 30720, so even a hue of 184320 gives sector 5 and the
    // table is not overrun. `along` is the position within the sector in 1/65536. Red turned by
    // 120 degrees therefore falls just short of sector 2: sector 1, along 65504, which gives {1,
    // 255, 0}.
    const int sector = hue * 1092 >> 25, along = hue * 1092 >> 9 & 0xFFFF;
    // The middle channel climbs from low to high in even sectors and falls back in odd ones.
    const int mid = high - ((high - low) * (sector % 2 ? along : 65536 - along) >> 16);
    const Rgb bySector[] = {{high, mid, low}, {mid, high, low}, {low, high, mid},
                            {low, mid, high}, {mid, low, high}, {high, low, mid}};
    return bySector[sector];
}

TEST(HueSaturation, TurnsEveryColourLikeThePlainForm) {
    const Picture cube = colourCube();
    // Steps of 8 from -180 land on 180 exactly, so both ends of the range are covered.
    for (int degrees = -180; degrees <= 180; degrees += 8) {
        EXPECT_TRUE(samePixels(rendered(ZVE_EFFECT_HueSaturation, HueSaturationParams{degrees, 0}, cube),
                               mapped(cube, [=](Rgb p, int, int) { return plainHueTurn(p, degrees); })))
            << degrees;
    }
}

TEST(WhiteBalance, OpposesTheLightsCastAndKnowsItsPresets) {
    // The input is a plain grey, so a difference between the channels of the result comes from the
    // correction alone.
    const auto balanced = [](WhiteBalanceParams params) {
        return effectOn(ZVE_EFFECT_WhiteBalance, params, grey(128));
    };
    const Rgb tungsten = balanced({ZVE_LIGHT_TUNGSTEN}), shade = balanced({ZVE_LIGHT_SHADE});
    EXPECT_GT(tungsten.b, tungsten.r + 30);
    EXPECT_GT(shade.r, shade.b + 10);
    // The tungsten preset is the custom light at 2850 with no tint. Values of 20000 and -500 act
    // like 12000 and -150, so they are limited rather than refused, whereas an unknown preset
    // number, below or above the range, is refused at creation.
    EXPECT_EQ(balanced({ZVE_LIGHT_CUSTOM, 2850, 0}), tungsten);
    EXPECT_EQ(balanced({ZVE_LIGHT_MEASURED, 20000, -500}), balanced({ZVE_LIGHT_CUSTOM, 12000, -150}));
    EXPECT_EQ(creation(ZVE_EFFECT_WhiteBalance, WhiteBalanceParams{9}), ZVE_ERR_INVALID);
    EXPECT_EQ(creation(ZVE_EFFECT_WhiteBalance, WhiteBalanceParams{-1}), ZVE_ERR_INVALID);
}

// Neutral light leaves the colours, but the levels go through 8-bit tables of linear light and back.
TEST(WhiteBalance, InNeutralLightRoundsTheDarkLevels) {
    // Column x holds grey level x, so one row shows what becomes of all 256 levels.
    const Picture ramp = mapped(blankPicture(MPF_RGB24, 256, 1), [](Rgb, int x, int) { return grey(x); });
    const Picture result = rendered(ZVE_EFFECT_WhiteBalance, WhiteBalanceParams{ZVE_LIGHT_NEUTRAL}, ramp);
    int moved = 0, movedAbove48 = 0;
    for (int level = 0; level < 256; ++level) {
        const Rgb pixel = pixelAt(result, level, 0);
        ASSERT_EQ(pixel, grey(pixel.r)) << level;
        const int change = std::abs(pixel.r - level);
        moved += change != 0;
        movedAbove48 += level > 48 && change != 0;
        // The darkest levels are left out of the bound because they move furthest: 6 falls to 0
        // and 7 jumps to 13. From 13 to 48 a level may move by 4, as 17 and 18 do, and above that
        // by 1.
        if (level > 12) {
            EXPECT_LE(change, level > 48 ? 1 : 4) << level;
        }
    }
    // The exact counts pin the tables down. A change in their rounding could stay within the
    // bounds above and still show here: 73 levels move, 41 of them at 48 or below.
    EXPECT_EQ(moved, 73);
    EXPECT_EQ(movedAbove48, 32);
    for (const auto& [level, becomes] : {std::pair{1, 0}, {6, 0}, {7, 13}, {12, 13}, {17, 13}, {18, 22}, {255, 255}})
        EXPECT_EQ(pixelAt(result, level, 0), grey(becomes)) << level;
}

// Worked table by table, apart from this code: each zone of the tonings and of the colour strips.
TEST(GradientLooks, GiveTheWorkedValues) {
    // Both looks get the same seven combinations of size, position and colour, so their rows can
    // be compared pair by pair.
    const struct {
        EffectId id;
        MPixelFormat format;
        int width, height, x, y;
        Rgb in, out;
    } cases[] = {
        {ZVE_EFFECT_GradientLightenLook, MPF_RGB24, 90, 60, 0, 59, {10, 20, 15}, {83, 0, 0}},
        {ZVE_EFFECT_GradientLightenLook, MPF_RGB24, 90, 60, 30, 20, {200, 120, 60}, {189, 136, 77}},
        {ZVE_EFFECT_GradientLightenLook, MPF_RGB24, 90, 60, 89, 0, {250, 252, 255}, {249, 248, 241}},
        {ZVE_EFFECT_GradientLightenLook, MPF_RGB24, 90, 60, 80, 55, {40, 90, 220}, {41, 62, 156}},
        {ZVE_EFFECT_GradientLightenLook, MPF_RGB24, 20, 100, 5, 64, {128, 128, 128}, {153, 136, 138}},
        {ZVE_EFFECT_GradientLightenLook, MPF_RGB24, 20, 100, 5, 75, {70, 30, 50}, {73, 13, 1}},
        {ZVE_EFFECT_GradientLightenLook, MPF_NV21, 90, 60, 20, 44, {110, 90, 170}, {93, 92, 174}},
        {ZVE_EFFECT_GradientBlendLook, MPF_RGB24, 90, 60, 0, 59, {10, 20, 15}, {42, 49, 40}},
        {ZVE_EFFECT_GradientBlendLook, MPF_RGB24, 90, 60, 30, 20, {200, 120, 60}, {236, 166, 99}},
        {ZVE_EFFECT_GradientBlendLook, MPF_RGB24, 90, 60, 89, 0, {250, 252, 255}, {251, 224, 194}},
        {ZVE_EFFECT_GradientBlendLook, MPF_RGB24, 90, 60, 80, 55, {40, 90, 220}, {121, 152, 206}},
        {ZVE_EFFECT_GradientBlendLook, MPF_RGB24, 20, 100, 5, 64, {128, 128, 128}, {207, 189, 177}},
        {ZVE_EFFECT_GradientBlendLook, MPF_RGB24, 20, 100, 5, 75, {70, 30, 50}, {154, 69, 101}},
        {ZVE_EFFECT_GradientBlendLook, MPF_NV21, 90, 60, 20, 44, {110, 90, 170}, {170, 83, 165}},
    };
    for (const auto& each : cases) {
        // The picture is one flat colour, so the position of the pixel read is what selects the
        // part of the gradient that a row checks.
        const Picture result = rendered(each.id, {}, flatPicture(each.format, each.width, each.height, each.in));
        EXPECT_EQ(pixelAt(result, each.x, each.y), each.out) << "row " << &each - cases;
    }
}

}  // namespace
}  // namespace ozve::test
