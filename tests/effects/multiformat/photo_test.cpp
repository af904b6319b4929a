// The point filters for photographs, and what creation takes for the whole family.
#include <ozve/effects/multiformat.h>

#include "filters/toolkit/colour_space.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

TEST(PhotoFilters, GiveTheirWorkedValues) {
    constexpr SingleColorParams kTone{{40, 90, 200}, {240, 170, 90}, 230};
    constexpr ReversalFilmParams kSlide{60, 40, 50, 50, 200};
    // In the YUV formats an Rgb holds Y, U and V. VintageBlackWhite shows the link: pure red and
    // its full-range form (76, 84, 255) both come out at level 114.
    const struct {
        EffectId id;
        ParamBlock params;
        std::vector<std::pair<Rgb, Rgb>> values;
        MPixelFormat format = MPF_BGR24;
    } cases[] = {
        {ZVE_EFFECT_Sepia, {}, {{{0, 0, 255}, {255, 58, 0}}, {grey(77), grey(77)}}},
        {ZVE_EFFECT_Sepia, {}, {{{0, 255, 0}, {255, 58, 0}}}, MPF_RGBA32},
        {ZVE_EFFECT_Sepia, {}, {{{90, 10, 200}, {90, 10, 200}}}, MPF_NV12},
        {ZVE_EFFECT_SingleColor, {}, {{grey(0), grey(0)}, {grey(200), grey(199)}}},
        {ZVE_EFFECT_SingleColor, kTone, {{grey(60), {42, 51, 79}}, {grey(200), {225, 208, 193}}}},
        {ZVE_EFFECT_SingleColor, kTone, {{{60, 1, 2}, {42, 119, 147}}, {{200, 3, 4}, {225, 137, 122}}}, MPF_I420},
        // The bits that leak into red and green lift the grey level from 224 to 228.
        {ZVE_EFFECT_SingleColor, {}, {{grey(224), grey(224)}}, MPF_RGB565},
        {ZVE_EFFECT_Sunny,
         {},
         {{grey(0), {58, 0, 0}},
          {{10, 20, 30}, {78, 26, 26}},
          {{200, 120, 60}, {236, 198, 104}},
          {grey(255), {247, 255, 243}}}},
        {ZVE_EFFECT_CurveBrightness, {}, {{{1, 71, 255}, {1, 71, 255}}}},
        {ZVE_EFFECT_CurveBrightness,
         CurveBrightnessParams{45},
         {{{41, 128, 200}, {101, 223, 250}}, {{0, 254, 255}, {0, 248, 247}}}},
        {ZVE_EFFECT_CurveBrightness, CurveBrightnessParams{-100}, {{{101, 128, 255}, {41, 66, 255}}}},
        // The middle of the skin correction, near each of its guards, and far from it.
        {ZVE_EFFECT_ReversalFilm,
         kSlide,
         {{{192, 128, 64}, {205, 141, 96}},
          {{128, 64, 16}, {119, 64, 34}},
          {{128, 64, 64}, {168, 61, 61}},
          {{192, 128, 16}, {198, 142, 44}},
          {{16, 64, 192}, {5, 58, 215}}}},
        {ZVE_EFFECT_Nostalgic, {}, {{grey(0), {44, 33, 18}}, {{255, 0, 9}, {188, 173, 136}}, {grey(255), grey(254)}}},
        {ZVE_EFFECT_Vintage,
         {},
         {{grey(0), {0, 0, 19}},
          {{64, 64, 128}, {39, 33, 111}},
          {{128, 128, 255}, {123, 123, 203}},
          {{224, 255, 0}, {238, 254, 19}}}},
        {ZVE_EFFECT_DeepQuite, {}, {{grey(60), grey(22)}, {{0, 255, 0}, grey(126)}, {grey(200), grey(206)}}},
        {ZVE_EFFECT_DeepQuite, {}, {{{100, 255, 0}, {53, 128, 128}}}, MPF_NV21},
        {ZVE_EFFECT_VintageBlackWhite, {}, {{grey(0), grey(32)}, {{255, 0, 0}, grey(114)}, {grey(255), grey(200)}}},
        {ZVE_EFFECT_VintageBlackWhite, {}, {{{76, 84, 255}, {114, 128, 128}}}, MPF_I420_FULL},
        // The curves give (173, 99, 34), whose lightness is 103.
        {ZVE_EFFECT_Gothic, {}, {{{190, 90, 45}, {203, 97, 4}}, {grey(255), {255, 252, 255}}}},
        {ZVE_EFFECT_ColdBlue,
         {},
         {{grey(64), {21, 51, 116}}, {grey(128), {74, 114, 172}}, {grey(192), {153, 184, 217}}}},
        {ZVE_EFFECT_Purple, {}, {{grey(64), {60, 31, 100}}, {grey(128), {123, 90, 160}}, {grey(192), {189, 166, 210}}}},
        {ZVE_EFFECT_Polaroid,
         PolaroidParams{1},
         {{{0, 16, 32}, {49, 80, 71}}, {{192, 96, 64}, {186, 105, 64}}, {{255, 224, 160}, {217, 237, 133}}}},
    };
    for (const auto& [id, params, values, format] : cases) {
        for (const auto& [in, out] : values) {
            EXPECT_EQ(effectOn(id, params, in, format), out) << std::hex << id << std::dec << " of " << in;
        }
    }
}

TEST(InstantPrint, HasTheCurvesOfItsStyle) {
    using Levels = std::array<int, 10>;
    // Each of these greys feeds the same level to all three channels, so one run gives a point on
    // each of the three curves.
    constexpr Levels kInputs{0, 16, 32, 64, 96, 128, 160, 192, 224, 255};
    constexpr struct {
        // Style 1 has its worked values in the test above.
        int style;
        Levels red, green, blue;
    } kStyles[] = {
        {0,
         {3, 21, 45, 82, 107, 123, 140, 158, 186, 217},
         {0, 2, 7, 23, 58, 123, 185, 208, 221, 228},
         {2, 13, 28, 61, 102, 142, 173, 186, 196, 204}},
        {2,
         {7, 35, 65, 124, 168, 190, 213, 229, 242, 251},
         {1, 15, 32, 81, 138, 178, 214, 234, 247, 253},
         {0, 1, 6, 27, 62, 99, 151, 198, 227, 246}},
        {3,
         {2, 15, 34, 74, 119, 155, 185, 203, 219, 235},
         {2, 16, 35, 72, 104, 123, 138, 155, 178, 206},
         {0, 0, 0, 3, 23, 71, 145, 190, 212, 224}},
    };
    for (const auto& [style, red, green, blue] : kStyles) {
        for (size_t i = 0; i < kInputs.size(); ++i) {
            EXPECT_EQ(effectOn(ZVE_EFFECT_Polaroid, PolaroidParams{style}, grey(kInputs[i])),
                      (Rgb{red[i], green[i], blue[i]}))
                << style;
        }
    }
}

TEST(DarkCorners, FadeToBlackAndStayThere) {
    // The 3000 columns reach far past the ellipses below, where a falling factor must not turn
    // negative or wrap back to light.
    const Picture white = flatPicture(MPF_RGB24, 3000, 2, grey(255));
    // Takes three columns in an Rgb and returns their green levels in the same places. White keeps
    // its green at 255 in ZVE_EFFECT_Purple, as column 45 shows below, so what is lost is the
    // darkening alone.
    const auto levelsOf = [&](VignetteParams params, Rgb columns) {
        const Picture result = rendered(ZVE_EFFECT_Purple, params, white);
        return perChannel([&](int x) { return pixelAt(result, x, 0).g; }, columns);
    };
    // The parameters are the switch, the centre (0, 0) and half axes of 64. At 45, about 64 /
    // sqrt(2), the light is still full; on the ellipse at 64 it is 496 / 512, which gives 247, and
    // at 96 it is 316 / 512, which gives 157.
    EXPECT_EQ(levelsOf({1, 0, 0, 64, 64}, {45, 64, 96}), (Rgb{255, 255 * 496 / 512, 255 * 316 / 512}));
    // Column 117 is already black, and the far columns must be too.
    EXPECT_EQ(levelsOf({1, 0, 0, 64, 64}, {117, 1000, 2999}), grey(0));
    // Half axes of 0 act as 1: column 1 then lies on the ellipse, with the same 247 as column 64
    // above.
    EXPECT_EQ(levelsOf({1, 0, 0, 0, 0}, {0, 1, 2}), (Rgb{255, 247, 0}));
    // A centre at the ends of the int range makes distances that pass 32 bits, even before they
    // are squared; the result must still be black.
    EXPECT_EQ(levelsOf({1, INT32_MIN, INT32_MAX, 1, 1}, {0, 1, 2999}), grey(0));

    // This filter darkens before its curve: 207 on the ellipse becomes 200.
    const Picture deep =
        rendered(ZVE_EFFECT_DeepQuite, DeepQuiteParams{1, 0, 0, 8, 8}, flatPicture(MPF_I420, 10, 2, {207, 128, 128}));
    // Column 8 is on the ellipse, where 207 * 496 / 512 = 200, and the curve then lifts this to
    // 206, the worked value for that grey.
    EXPECT_EQ(pixelAt(deep, 8, 0), (Rgb{206, 128, 128}));
}

TEST(PhotoFilters, TreatYuvAsTheirRgbFormWould) {
    // Centre (10, 4) and half axes 9 and 7 put both full light and darkened corners inside the 23
    // by 11 picture.
    const VignetteParams corners{1, 10, 4, 9, 7};
    const std::pair<EffectId, ParamBlock> filters[] = {
        {ZVE_EFFECT_Sepia, {}},
        {ZVE_EFFECT_Sunny, {}},
        {ZVE_EFFECT_Nostalgic, corners},
        {ZVE_EFFECT_Vintage, {}},
        {ZVE_EFFECT_DeepQuite, corners},
        {ZVE_EFFECT_Gothic, corners},
        {ZVE_EFFECT_VintageBlackWhite, corners},
        {ZVE_EFFECT_Polaroid, PolaroidParams{1, 1, 10, 4, 9, 7}},
    };
    for (const MPixelFormat format : {MPF_NV21, MPF_I420}) {
        const Picture source = testPicture(format, 23, 11);
        Picture converted(MPF_RGB24, 23, 11);
        // Gives each pixel the colour of its own luma with its block's chroma, so the RGB run
        // below starts from the same colours as the YUV one.
        converted.paint([&](int x, int y) {
            const Rgb samples = pixelAt(source, x, y), colour = toRgb({samples.r, samples.g, samples.b});
            return Picture::Samples{colour.r, colour.g, colour.b};
        });
        for (const auto& [id, params] : filters) {
            // Both pictures have the same size, so a vignette falls on the same pixels in both
            // runs.
            const Picture colours = rendered(id, params, converted), result = rendered(id, params, source);
            for (int i = 0; i < 23 * 11; ++i) {
                const int x = i % 23, y = i / 23;
                // Chroma is that of the block's top left pixel after filtering, not an average
                // over the block, while luma comes from each pixel's own result. At this odd size
                // the blocks at the right and bottom are cut.
                const Yuv first = toYuv(pixelAt(colours, x & ~1, y & ~1));
                ASSERT_EQ(pixelAt(result, x, y), (Rgb{lumaQ10(pixelAt(colours, x, y)), first.u, first.v}))
                    << std::hex << id;
            }
        }
    }
}

TEST(ClassicFilters, RefuseWhatTheyCannotDo) {
    // Some cases sit right at a limit of the 20 by 20 picture. A magnifier centred at column 20 is
    // just outside; at 19 it is the radius of 0 that is refused. A kaleidoscope of radius 10
    // around (10, 10) has a corner at column 20 and is invalid; with radius 9 it fits, and mode 3
    // is refused instead.
    const struct {
        EffectId id;
        ParamBlock params;
        MPixelFormat format;
        ZVEResult creation;  // ZVE_OK: it is processing that is refused
    } cases[] = {
        {ZVE_EFFECT_WarmLomo, {}, MPF_RGB565, ZVE_OK},
        {ZVE_EFFECT_WarmLomo, {}, MPF_UYVY, ZVE_OK},
        {ZVE_EFFECT_BLACKWHITE2, {}, MPF_RGBA32, ZVE_OK},
        {ZVE_EFFECT_Sunny, {}, MPF_I420_FULL, ZVE_OK},
        {ZVE_EFFECT_RE_RIXI, {}, MPF_I420, ZVE_OK},
        {ZVE_EFFECT_RE_RIXI, {}, MPF_YUYV, ZVE_ERR_UNSUPPORTED},
        {ZVE_EFFECT_SingleColor, {}, MPF_I420_FULL, ZVE_ERR_UNSUPPORTED},
        {ZVE_EFFECT_ReversalFilm, {}, MPF_NV21, ZVE_ERR_UNSUPPORTED},
        {ZVE_EFFECT_Polaroid, {}, MPF_RGB565, ZVE_ERR_UNSUPPORTED},
        {ZVE_EFFECT_Polaroid, PolaroidParams{4}, MPF_RGB24, ZVE_ERR_INVALID},
        {ZVE_EFFECT_Polaroid, PolaroidParams{0, 2}, MPF_RGB24, ZVE_ERR_INVALID},
        {ZVE_EFFECT_Gothic, GothicParams{-1}, MPF_RGB24, ZVE_ERR_INVALID},
        {ZVE_EFFECT_FishEye, {}, MPF_RGBA32, ZVE_ERR_UNSUPPORTED},
        {ZVE_EFFECT_FishEyeMagnifier, FishEyeMagnifierParams{20, 5, 3}, MPF_RGB24, ZVE_ERR_INVALID},
        {ZVE_EFFECT_FishEyeMagnifier, FishEyeMagnifierParams{19, 5, 0}, MPF_RGB24, ZVE_ERR_INVALID},
        {ZVE_EFFECT_KaleidoScope, KaleidoScopeParams{0, 10, 0, 10, 10}, MPF_RGB24, ZVE_ERR_INVALID},
        {ZVE_EFFECT_KaleidoScope, KaleidoScopeParams{0, 9, 3, 10, 10}, MPF_RGB24, ZVE_ERR_UNSUPPORTED},
    };
    for (const auto& [id, params, format, creation] : cases) {
        Picture picture = testPicture(format, 20, 20);
        const EffectInstance instance(id, params, picture);
        ASSERT_EQ(instance.created(), creation) << std::hex << id << " in format " << format;
        // A refused creation leaves nothing to render; the other cases must be created and refuse
        // only when they run.
        if (creation != ZVE_OK) continue;
        // One picture serves as both source and result, which is enough here because no pixels are
        // compared.
        EXPECT_EQ(instance.render(picture, picture), ZVE_ERR_UNSUPPORTED) << std::hex << id;
    }
}

}  // namespace
}  // namespace ozve::test
