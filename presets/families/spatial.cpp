/*
 * Builds the preset rows of effects that mostly have a parameter struct of their own and run on
 * far more than the true-colour formats. Shared format lists and trait masks are put together
 * first, then the rows combine them. The trait bits say which outputs may differ from a
 * whole-image call, so a mask that is too wide hides a real difference and one that is too narrow
 * reports a permitted one.
 */
#include <ozve/effects/spatial.h>

#include "presets/families/families.h"

namespace ozve::presets {
namespace {

// Params stores this function rather than a block, because it can be called with two ints, and
// runs it for each forSize(). A 640 by 480 picture gives {240, 320, 240}. Halves round down, so a
// side of one pixel gives 0.
FocusParams centredFocus(int width, int height) { return {std::min(width, height) / 2, width / 2, height / 2}; }

}  // namespace

std::vector<Preset> spatial() {
    // Sixteen formats: nine RGB, six YUV and one grey. The + appends without removing duplicates
    // and keeps the order, so MPF_RGB24 stays first and is the one that these presets are shown
    // and timed on.
    const Formats every = kRgbFormats + kYuvFormats + kGreyFormats;
    const Formats rgb24 = {MPF_RGB24, MPF_BGR24};
    const Formats common = rgb24 + Formats{MPF_NV21, MPF_I420};

    constexpr unsigned kDistinct = kNeedsDistinctBuffers;
    constexpr unsigned kFormsDiffer = kChannelOrderMatters;  // 24- and 32-bit RGB run different code
    constexpr unsigned kWarps = kDistinct | kNeedsWholeSource;
    // The formats are shifted into bits 10 to 15, clear of the plain traits in bits 0 to 9, so
    // both kinds can be joined with |.
    constexpr unsigned kTurns = kDistinct | kChangesAlpha | cutBlocksFromInside(kOnAll);
    // These are the only two formats of the common list whose pixels share chroma. Their bits, 1
    // and 4, become 5 << 10 = 5120. For RGB the test in Preset finds no bits and answers false.
    constexpr unsigned kMeans = cutBlocksFromInside(kOnNv21 | kOnI420);
    constexpr unsigned kCellsCutBlocks = cutBlocksFromInside(kOnAll);
    // A number after the formats is edgeColumns, which narrows kDependsOnRectangle: with 1, only
    // the outermost column at either side may differ from the whole-image result. Rows that have
    // the trait but no number leave it 0, which lets all columns differ.
    return {
        {"Sharpen", ZVE_EFFECT_Sharpen, SharpenParams{50}, kDistinct | kDependsOnRectangle, every, 1},
        {"Blur", ZVE_EFFECT_Blur, BlurParams{4}, kDistinct | kMeans, common + Formats{MPF_RGB565}},
        {"Blur_Wide", ZVE_EFFECT_Blur, BlurParams{60}, kDistinct | kMeans, common},
        {"Despeckle", ZVE_EFFECT_Despeckle, {}, kDistinct, every},
        {"Focus", ZVE_EFFECT_Focus, centredFocus, kDistinct, every},
        {"HighlightBloom",
         ZVE_EFFECT_HighlightBloom,
         {},
         kDistinct | kDependsOnRectangle | kChannelOrderMatters,
         rgb24},

        {"Emboss", ZVE_EFFECT_Emboss, EmbossParams{2, 0}, kDistinct | kFormsDiffer, every},
        {"Emboss_Grey", ZVE_EFFECT_Emboss, EmbossParams{2, 1}, kDistinct | kFormsDiffer, every},
        {"Effect6D00", ZVE_EFFECT_Effect6D00, Effect6D00Params{4}, kDistinct | kDependsOnRectangle | kMeans, common, 4},
        {"Sketch", ZVE_EFFECT_Sketch, SketchParams{30, 0}, kDistinct | kFormsDiffer | kDependsOnRectangle, every, 1},
        {"Sketch_Grey", ZVE_EFFECT_Sketch, SketchParams{30, 1}, kDistinct | kFormsDiffer | kDependsOnRectangle, every,
         1},
        {"Effect6B00", ZVE_EFFECT_Effect6B00, Effect6B00Params{5}, kDistinct, common + Formats{MPF_I420_FULL}},
        {"LumaNeighbourhood",
         ZVE_EFFECT_LumaNeighbourhood,
         {},
         kDistinct | kDependsOnRectangle | kChannelOrderMatters,
         every,
         1},
        {"PencilSketch", ZVE_EFFECT_PencilSketch, {}, kDependsOnRectangle | kChannelOrderMatters, every},
        {"Cartoon", ZVE_EFFECT_Cartoon, CartoonParams{8, 0}, kDistinct | kFormsDiffer,
         every + Formats{MPF_YUYV, MPF_UYVY}},
        {"Cartoon_Outline", ZVE_EFFECT_Cartoon_Outline, CartoonParams{8, 0}, kDistinct, every},
        {"LocalMean",
         ZVE_EFFECT_LocalMean,
         LocalMeanParams{8, 0},
         kDistinct | kDependsOnRectangle,  // its pairs start at the rectangle's left edge
         {MPF_NV21, MPF_NV12, MPF_I420, MPF_I422, MPF_I440}},

        {"OilPaint", ZVE_EFFECT_OilPaint, OilPaintParams{6}, kDistinct | kDependsOnRectangle | kChannelOrderMatters,
         rgb24},
        {"Mosaic", ZVE_EFFECT_Mosaic, MosaicParams{8}, kDistinct | kFormsDiffer | kCellsCutBlocks, every},
        // Cells of an odd size, whose edges cut blocks of chroma.
        {"Mosaic_Odd", ZVE_EFFECT_Mosaic, MosaicParams{5}, kDistinct | kFormsDiffer | kCellsCutBlocks, every},
        {"Diffuse", ZVE_EFFECT_Diffuse, DiffuseParams{6}, kDistinct | kDependsOnRectangle, common},
        {"FourPanelPopArt", ZVE_EFFECT_FourPanelPopArt, FourPanelPopArtParams{2, 110}, kDistinct, common},

        {"Mirror",
         ZVE_EFFECT_Mirror,
         {},
         kNeedsWholeSource | kFormsDiffer | cutBlocksFromInside(kOnNv12 | kOnI422) | kGeneratedChromaDependsOnBlocks,
         every},
        {"Warping", ZVE_EFFECT_Warping, WarpingParams{1, 40},
         kWarps | cutBlocksFromInside(kOnNv12 | kOnI420 | kOnI422 | kOnI440), every},
        {"RadialWarp", ZVE_EFFECT_RadialWarp, RadialWarpParams{0.5f}, kWarps, rgb24},
        {"RadialWarp_Pincushion", ZVE_EFFECT_RadialWarp, RadialWarpParams{-1.2f}, kWarps, rgb24},
        {"Straighten", ZVE_EFFECT_Straighten, StraightenParams{8, 1}, kTurns | kGeneratedChromaDependsOnBlocks, every},
        {"Straighten_Nearest", ZVE_EFFECT_Straighten, StraightenParams{8, 0}, kTurns | kGeneratedChromaDependsOnBlocks,
         every},
        {"RotateFill", ZVE_EFFECT_RotateFill, RotateFillParams{-0.4, 1}, kTurns,
         kTrueColourFormats + Formats{MPF_NV21}},
    };
}

}  // namespace ozve::presets
