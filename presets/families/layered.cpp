/*
 * Builds the presets for layered looks, from plain graded ones to those that lay a second picture
 * over the image. Fixed blocks and sets of traits shared by several entries are named once at the
 * top of the list. The Type entries take withRings itself, not its result, so the overlay is drawn
 * to fit the width and height passed in. The block it returns points into that overlay, and the
 * two are handed over together.
 */
#include <ozve/effects/layered.h>

#include <cmath>

#include "presets/families/families.h"
#include "presets/picture.h"

namespace ozve::presets {
namespace {

// In place of a caption: a chain of coloured rings across the lower half.
ParamBlock withRings(int width, int height) {
    // The added 1 keeps both sides positive for the smallest images, so the divisions by side and
    // by the width below never divide by zero. A 640 by 480 image gets an overlay of 481 by 121.
    const auto rings = std::make_shared<Picture>(MPF_RGBA32, width * 3 / 4 + 1, height / 4 + 1);
    const int side = rings->height();
    rings->paint([&](int x, int) {
        // Runs from 0 at the left to 199 at the right for a width of 481, so the colour goes from
        // 240, 60, 40 to 41, 159, 239 and each sample fits a byte.
        const int along = 200 * x / rings->width();
        return Picture::Samples{240 - along, 60 + along / 2, 40 + along};
    });
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < rings->width(); ++x) {
            // Offsets from the centre of a square tile of this side, doubled so that they stay
            // whole numbers. With a side of 121, column 0 gives -120, column 60 gives 0 and column
            // 120 gives 120; the remainder starts a new ring at column 121.
            const int across = 2 * (x % side) + 1 - side, down = 2 * y + 1 - side;
            // Distance in percent of half the side, since the offsets are doubled: 120 of 121
            // gives 99.
            const int radius = 100 * int(std::sqrt(across * across + down * down)) / side;
            // Opaque for a radius from 64 to 86, then fading to 0 at 55 and at 95. The tile's
            // border lies beyond 95 for a side of 121, which keeps neighbouring rings apart.
            rings->fourthByte(x, y) = uint8_t(std::clamp(30 * (20 - std::abs(radius - 75)), 0, 255));
        }
    }
    // For 640 by 480 the overlay covers 80 to 561 across and 300 to 421 down, so it stays inside
    // the image.
    const int left = width / 8, top = height * 5 / 8;
    const FilterParamBlock block{
        .intensity = 100, .overlay = &rings->bitmap(), .overlayPlace = {left, top, left + rings->width(), top + side}};
    // The overlay field points to a bitmap inside the Picture, so the Picture must live as long as
    // the block.
    return {block, {rings}};
}

}  // namespace

std::vector<Preset> layered() {
    constexpr GradedLookParams kFullStrength{100};
    constexpr FilterParamBlock kSpread{.x = 6, .y = 3, .intensity = 70};
    // These sets build on each other: kEchoes adds the dependence on the rectangle to this one, so
    // a trait added here reaches both.
    constexpr unsigned kMovesPixels = kNeedsWholeSource | kNeedsDistinctBuffers;
    constexpr unsigned kEchoes = kMovesPixels | kDependsOnRectangle;
    constexpr unsigned kTurnsRectangle = kDependsOnRectangle | kNeedsDistinctBuffers;
    // The three KaleiDoScope_Zolbay variants need different traits: Eightfold leaves out
    // kChangesAlpha, and Mirror leaves out kNeedsDistinctBuffers.
    return {
        {"Hudson", ZVE_EFFECT_Hudson, kFullStrength},
        {"Brannan", ZVE_EFFECT_Brannan, kFullStrength},
        {"Toaster", ZVE_EFFECT_Toaster, kFullStrength},
        {"Lofi", ZVE_EFFECT_Lofi, kFullStrength},
        {"Valencia", ZVE_EFFECT_Valencia, kFullStrength},
        {"DarkMood", ZVE_EFFECT_DarkMood, kFullStrength},
        {"HDR", ZVE_EFFECT_HDR, kFullStrength},
        {"Flare07", ZVE_EFFECT_Flare07, kFullIntensity},
        {"Flare08", ZVE_EFFECT_Flare08, kFullIntensity},
        {"AuroraMaster", ZVE_EFFECT_AuroraMaster, kFullIntensity},
        {"PaintStrokes", ZVE_EFFECT_PaintStrokes, kFullIntensity},
        {"Wood_85", ZVE_EFFECT_Wood_85, kFullIntensity},
        {"WaterColor", ZVE_EFFECT_WaterColor, kFullIntensity},
        {"Grunge", ZVE_EFFECT_Grunge, kFullIntensity},
        {"SepiaRed", ZVE_EFFECT_SepiaRed, kFullIntensity},
        {"A04", ZVE_EFFECT_A04, kFullIntensity, kDependsOnRectangle},
        {"Filter1995", ZVE_EFFECT_Filter1995, kFullIntensity},
        {"Golden", ZVE_EFFECT_Golden},
        {"ColorEffect", ZVE_EFFECT_ColorEffect, kFullIntensity},
        {"LomoGraphy56", ZVE_EFFECT_LomoGraphy56, kFullIntensity},
        {"Vintage_30_F", ZVE_EFFECT_Vintage_30_F, kFullIntensity},
        {"PaintStrokes02", ZVE_EFFECT_PaintStrokes02, FilterParamBlock{.intensity = 100, .color = {255, 80, 60}},
         kDependsOnRectangle},
        {"Type01", ZVE_EFFECT_Type01, withRings, kDependsOnRectangle},
        {"Type02", ZVE_EFFECT_Type02, withRings, kDependsOnRectangle},
        {"Type04", ZVE_EFFECT_Type04, withRings, kDependsOnRectangle},
        {"MultiExposure02", ZVE_EFFECT_MultiExposure02, withSecondPicture, kWholeImageOnly},
        {"MultilyExposure03", ZVE_EFFECT_MultilyExposure03, kSpread, kEchoes},
        {"MultilyExposure04", ZVE_EFFECT_MultilyExposure04, kSpread, kEchoes},
        {"MultiExposure62", ZVE_EFFECT_MultiExposure62, kSpread, kEchoes | kChannelOrderMatters | kChangesAlpha},
        {"Geometric75", ZVE_EFFECT_Geometric75, kFullIntensity, kMovesPixels | kChangesAlpha},
        {"GeometricTriangles", ZVE_EFFECT_GeometricTriangles, kFullIntensity, kMovesPixels | kChangesAlpha},
        {"KaleidaHorizontal", ZVE_EFFECT_KaleidaHorizontal, {}, kWholeImageOnly | kChangesAlpha},
        {"FourColorPanelMaster", ZVE_EFFECT_FourColorPanelMaster, kFullIntensity,
         kWholeImageOnly | kNeedsDistinctBuffers | kChangesAlpha},
        {"KaleiDoScope_Zolbay_Eightfold", ZVE_EFFECT_KaleiDoScope_Zolbay,
         FilterParamBlock{.variant = ZVE_KALEIDOSCOPE_EIGHTFOLD}, kTurnsRectangle},
        {"KaleiDoScope_Zolbay_Fourfold", ZVE_EFFECT_KaleiDoScope_Zolbay,
         FilterParamBlock{.variant = ZVE_KALEIDOSCOPE_FOURFOLD}, kTurnsRectangle | kChangesAlpha},
        {"KaleiDoScope_Zolbay_Mirror", ZVE_EFFECT_KaleiDoScope_Zolbay,
         FilterParamBlock{.variant = ZVE_KALEIDOSCOPE_MIRROR}, kDependsOnRectangle | kChangesAlpha},
        {"ColorReveal", ZVE_EFFECT_ColorReveal, FilterParamBlock{.intensity = 100, .variant = ZVE_REVEAL_RENDER},
         kDependsOnRectangle},
    };
}

}  // namespace ozve::presets
