/*
 * Builds the presets for point effects, with the small tiles, curves and colour lists that some of
 * them need. Helpers that return a ParamBlock or a parameter struct are called while the list is
 * built, so their data is made once per list. Helpers that return Params give a function instead,
 * which works out positions when it is called with a width and height. Blocks with pointers carry
 * the owner of that memory with them.
 */
#include <ozve/effects/point.h>

#include <cmath>

#include "platform/processor.h"
#include "presets/families/families.h"

namespace ozve::presets {
namespace {

// A block of a square grey tile and one number.
template <class Block, class Number>
ParamBlock withTile(int side, Number number, const std::function<double(int x, int y)>& levelAt) {
    const auto pixels = std::make_shared<std::vector<uint8_t>>();
    // Fills the tile row by row: with a side of 12, i = 25 is column 1 of row 2.
    for (int i = 0; i < side * side; ++i) {
        // The cast drops the fraction, and a level of 256 or more would not fit a byte, so levelAt
        // has to stay within 0 to 255.
        pixels->push_back(uint8_t(levelAt(i % side, i / side)));
    }
    // The address is taken only after the last push_back, since growth may move the pixels. The
    // pitch equals the side, so rows follow each other without padding.
    const MBitmap tile{MPF_GREY8, side, side, {side}, {pixels->data()}};
    // The bitmap inside the block still points into the vector, which therefore goes along as
    // owner. Number is deduced from the argument, and braces reject a narrowing conversion, so a
    // caller has to pass a type that fits the field.
    return {Block{tile, number}, {pixels}};
}

// Threads that pass over and under each other.
ParamBlock canvas(uint32_t shift) {
    return withTile<SurfaceParams>(12, shift, [](int x, int y) {
        // Dark at both edges and light in the middle, one level for each of the six pixels across
        // a thread.
        constexpr int kAcrossThread[] = {60, 140, 185, 185, 140, 60};
        // The tile has four squares of 6 by 6. Where x and y are both below 6 or both not, the
        // shade follows x and the thread runs down; in the other two it follows y and the thread
        // runs across. So (2, 1) takes entry 2, which is 185, and (8, 1) takes entry 1, which is
        // 140.
        return kAcrossThread[((x < 6) == (y < 6) ? x : y) % 6];
    });
}

ParamBlock halftoneDots() {
    // The centre lies between pixels, at 3.5. The four inner pixels get 39 and the corners 251, so
    // the factor 50 nearly fills a byte and could not grow much.
    return withTile<PatternThresholdParams>(8, 0, [](int x, int y) { return 4 + 50 * std::hypot(x - 3.5, y - 3.5); });
}

DynamicLightingParams liftedShadows() {
    DynamicLightingParams params{};
    for (int level = 0; level < 256; ++level) {
        // Squares the distance from white, which keeps both ends in place and raises what lies
        // between: 0 stays 0, 64 becomes 112, 128 becomes 192 and 255 stays 255. Multiplying
        // before dividing keeps the precision of the whole-number arithmetic.
        params.curve[level] = uint8_t(255 - (255 - level) * (255 - level) / 255);
    }
    return params;
}

template <class Block>
Params circleInTheMiddle() {
    // For 640 by 480 this gives 240, 320, 240: half the shorter side, then the middle. Block must
    // accept three numbers in this order.
    return [](int width, int height) { return Block{std::min(width, height) / 2, width / 2, height / 2}; };
}

Params darkCorner(int mode) {
    // Copies the mode, as the lambda outlives this call. For 640 by 480 the numbers after it are
    // 320, 240, 384, 288 and 90.
    return [=](int width, int height) {
        return LomoDarkCornerParams{mode, width / 2, height / 2, width * 3 / 5, height * 3 / 5, 90};
    };
}

ParamBlock warmSplash() {
    const auto colours = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{220, 90, 40, 40, 90, 200});
    // The 2 counts colours of three bytes each, not bytes, and must change with the list above.
    return {ColorSplashParams{colours->data(), 2, 30}, {colours}};
}

ParamBlock warmSplashByHue() {
    using List = std::vector<ColorSplashEntry>;
    const auto colours = std::make_shared<List>(List{{220, 50, 40, 0, 24}, {60, 160, 50, 0, 70}});
    // Here the 2 is the number of entries in the list. As in warmSplash, the block has only a bare
    // pointer to them.
    return {ColorSplashByHueParams{colours->data(), 2}, {colours}};
}

}  // namespace

std::vector<Preset> point() {
    // The sets below are built up from one another, so a format added here also reaches the
    // entries that use all.
    const Formats rgbAndGrey = kRgbFormats + kGreyFormats;
    const Formats all = rgbAndGrey + kYuvFormats;
    const Formats rgb24 = {MPF_RGB24, MPF_BGR24};
    const Formats nv21 = {MPF_NV21};
    const Formats camera = {MPF_NV21, MPF_I420};
    // On ARM only: Gray is generated for 24 bits and built in for 32, and the order of Noise goes by the rows'
    // alignment.
    constexpr unsigned kGeneratedFormsDiffer = kCanRunGeneratedCode ? unsigned{kChannelOrderMatters} : 0;
    // Both ChannelGainOffsetLut entries take this one block, and the second names the first in its
    // last field, so they should go on sharing it.
    constexpr ChannelGainOffsetLutParams kWarmGains{{{290, 0, 0, 1024}, {0, 256, 0, 0}, {0, 0, 210, -2048}}};
    // Because canvas, halftoneDots and the splash helpers are called here, each use of one of
    // those presets reads the same memory. Spotlight, FocalWhiteBlack and the LomoDarkCorner
    // entries get a fresh block for each size instead.
    return {
        {"BrightnessContrastLut", ZVE_EFFECT_BrightnessContrastLut, BrightnessContrastLutParams{20, 30}, 0,
         rgbAndGrey + Formats{MPF_NV21, MPF_NV12}},
        {"ChannelGainOffsetLut", ZVE_EFFECT_ChannelGainOffsetLut, kWarmGains, 0, rgbAndGrey},
        {"ChannelGainOffsetLut2", ZVE_EFFECT_ChannelGainOffsetLut2, kWarmGains, 0, rgbAndGrey, 0,
         "ChannelGainOffsetLut"},
        {"CurveLut4600", ZVE_EFFECT_CurveLut4600, CurveLut4600Params{{800, 1024, 1500}}, 0, rgbAndGrey},
        {"NegativeLut", ZVE_EFFECT_NegativeLut, {}, 0, rgbAndGrey + kYuvFormats},
        {"ChannelPercentLut", ZVE_EFFECT_ChannelPercentLut, ChannelPercentLutParams{20, 0, -20}, 0, kRgbFormats},
        {"SolarizeLut", ZVE_EFFECT_SolarizeLut, {}, 0, rgbAndGrey},
        {"CurveLut2D00", ZVE_EFFECT_CurveLut2D00, CurveLut2D00Params{4}, 0, kRgbFormats},
        {"CurveLut3000", ZVE_EFFECT_CurveLut3000, {}, 0, rgbAndGrey},
        {"WarmTintLut", ZVE_EFFECT_WarmTintLut, {}, 0, kRgbFormats},
        {"CoolTintLut", ZVE_EFFECT_CoolTintLut, {}, 0, kRgbFormats},
        {"MergeFillColor_Layer", ZVE_EFFECT_MergeFillColor_Layer, MergeFillColorParams{50}, kNeedsLayer, all},
        {"MergeFillColor", ZVE_EFFECT_MergeFillColor, MergeFillColorParams{40, 255, 140, 0}, 0, all},
        {"HueSaturation", ZVE_EFFECT_HueSaturation, HueSaturationParams{60, 30}, 0, kRgbFormats},
        {"HueSaturation_Fixed", ZVE_EFFECT_HueSaturation_Fixed, {}, 0, kRgbFormats},
        {"HueSaturationClamp", ZVE_EFFECT_HueSaturationClamp, {}, 0, kRgbFormats},
        {"LumaHueSaturation", ZVE_EFFECT_LumaHueSaturation, {}, 0, kRgbFormats},
        {"Effect1500", ZVE_EFFECT_Effect1500, {}, kOnlyCopies, all},
        {"Effect2300", ZVE_EFFECT_Effect2300, {}, kOnlyCopies, all},
        {"Effect2400", ZVE_EFFECT_Effect2400, {}, kOnlyCopies, all},
        {"Gray", ZVE_EFFECT_Gray, {}, kGeneratedFormsDiffer, all},
        {"GrayNegative", ZVE_EFFECT_GrayNegative, {}, 0, all},
        {"MoonLight", ZVE_EFFECT_MoonLight, {}, kChannelOrderMatters, all},
        {"OldPhoto",
         ZVE_EFFECT_OldPhoto,
         {},
         cutBlocksFromInside(kOnAll) | kGeneratedChromaDependsOnBlocks,
         kRgbFormats + kYuvFormats},
        {"FireLight", ZVE_EFFECT_FireLight, {}, 0, kRgbFormats},
        {"TonedMonochrome", ZVE_EFFECT_TonedMonochrome, {}, kChannelOrderMatters, all},
        {"Dither", ZVE_EFFECT_Dither, {}, 0, rgbAndGrey},
        {"Noise", ZVE_EFFECT_Noise, NoiseParams{10},
         kDependsOnRectangle | kGeneratedFormsDiffer | kGeneratedChromaDependsOnBlocks, all},
        {"Spotlight", ZVE_EFFECT_Spotlight, circleInTheMiddle<SpotlightParams>(), 0, rgbAndGrey},
        {"FocalWhiteBlack", ZVE_EFFECT_FocalWhiteBlack, circleInTheMiddle<FocalWhiteBlackParams>(), 0, kRgbFormats},
        {"Glow", ZVE_EFFECT_Glow, {}, 0, all},
        {"Surface", ZVE_EFFECT_Surface, canvas(1), 0, all},
        {"Surface2", ZVE_EFFECT_Surface2, canvas(2), 0, all},
        {"3DGrid", ZVE_EFFECT_3DGrid, Grid3DParams{24}, 0, all},
        {"AutoExposure_Brighter", ZVE_EFFECT_AutoExposure, AutoExposureParams{440}, 0, kRgbFormats},
        {"AutoExposure_Darker", ZVE_EFFECT_AutoExposure, AutoExposureParams{120}, 0, kRgbFormats},
        {"HighlightShadow", ZVE_EFFECT_HighlightShadow, HighlightShadowParams{-30, -20, 50, 20}, 0, all},
        {"WhiteBalance", ZVE_EFFECT_WhiteBalance, WhiteBalanceParams{ZVE_LIGHT_FLUORESCENT}, 0, kRgbFormats},
        {"DynamicLighting", ZVE_EFFECT_DynamicLighting, liftedShadows(), 0, kRgbFormats},
        {"ChannelStretch", ZVE_EFFECT_ChannelStretch, ChannelStretchParams{30}, 0, kTrueColourFormats + camera},
        {"GammaCurve", ZVE_EFFECT_GammaCurve, GammaCurveParams{60}, 0, {MPF_BGR24, MPF_RGB565}},
        {"ChannelLut7600", ZVE_EFFECT_ChannelLut7600, ChannelLut7600Params{-15, 0, 30}, 0, kTrueColourFormats},
        {"PatternThreshold", ZVE_EFFECT_PatternThreshold, halftoneDots(), kChannelOrderMatters, rgb24 + kGreyFormats},
        {"LomoDarkCorner_Warm", ZVE_EFFECT_LomoDarkCorner, darkCorner(ZVE_DARK_CORNER_WARM), 0,
         kTrueColourFormats + camera},
        {"LomoDarkCorner_Cool", ZVE_EFFECT_LomoDarkCorner, darkCorner(ZVE_DARK_CORNER_COOL), 0,
         kTrueColourFormats + camera},
        {"LomoDarkCorner_Plain", ZVE_EFFECT_LomoDarkCorner, darkCorner(ZVE_DARK_CORNER_PLAIN), 0,
         kTrueColourFormats + camera},
        {"LomoDarkCorner_CrossProcess", ZVE_EFFECT_LomoDarkCorner, darkCorner(ZVE_DARK_CORNER_CROSS_PROCESS), 0,
         kTrueColourFormats + camera},
        {"LomoDarkCorner_FadedFilm", ZVE_EFFECT_LomoDarkCorner, darkCorner(ZVE_DARK_CORNER_FADED_FILM), 0,
         kTrueColourFormats + camera},
        {"ColorSplash", ZVE_EFFECT_ColorSplash, warmSplash(), cutBlocksDependOnRectangle(kOnNv21), rgb24 + nv21},
        {"ColorSplashByHue", ZVE_EFFECT_ColorSplashByHue, warmSplashByHue(), cutBlocksDependOnRectangle(kOnNv21),
         rgb24 + nv21},
        {"GradientLightenLook", ZVE_EFFECT_GradientLightenLook, {}, 0, kTrueColourFormats + camera},
        {"GradientBlendLook", ZVE_EFFECT_GradientBlendLook, {}, 0, rgb24 + camera},
    };
}

}  // namespace ozve::presets
