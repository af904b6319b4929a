/*
 * Checks what conversion code a handle is given for a request, without converting a picture. A
 * table row becomes a request through requestOf, makePortableHandle builds a handle from that, and
 * choiceOf reads the choice out of the main converter for comparison with the row. The strategy
 * belongs to a whole table, while formats, size and parameters vary from row to row. The last two
 * tests look past that choice, at the separate converters of a split handle and at fields that a
 * converter holds.
 */
#include <gtest/gtest.h>

#include <variant>

#include "tests/convert/trial.h"

namespace ozve::convert {
namespace {

using Choice = std::variant<Driver, MPPRoutine*>;
using enum Driver;

// Variants compare equal only if they hold the same alternative, so a row that expects a driver
// fails when a fixed routine is chosen, and the other way round.
Choice choiceOf(const MPPBuildCtx& ctx) {
    return ctx.conv.isFixedRoutine ? Choice{ctx.conv.convert} : Choice{ctx.driver};
}

// The source is always 64 by 64.
enum Size { kSame = 64, kSmaller = 40, kDouble = 128 };

// The source comes first here, but the destination comes first in ConversionRequest, so requestOf
// swaps them. The size is that of the destination.
struct Case {
    MPixelFormat src, dst;
    Size size;
    MPPParams params;
    Choice expected;
};

// Both pictures are square, so a geometry that swaps the axes leaves the scale alone: 64 to 40 is
// the same ratio both ways. The palette goes along with every source, indexed or not.
ConversionRequest requestOf(const Case& c, uint32_t strategy) {
    ConversionRequest request = {{c.dst, c.size, c.size}, {c.src, 64, 64, testPalette().data()}, c.params};
    // The table's strategy replaces any that the row's own parameters hold.
    request.params.strategy = strategy;
    return request;
}

// A wrong choice doesn't stop the loop, so one run reports each row that differs. A row whose
// handle can't be created throws instead, and the rows after it aren't tried.
void expectChoices(uint32_t strategy, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        // The trial is here for its printed form, which names the formats, sizes and parameters of
        // a failing row.
        const Trial trial = {requestOf(c, strategy)};
        // The temporary handle lives until the end of the full expression and choiceOf returns by
        // value, so the converter is still there when it is read.
        EXPECT_TRUE(choiceOf(*makePortableHandle(trial.request)->converter[MPPInstance::kMain]) == c.expected) << trial;
    }
}

constexpr MPPParams kNearest = {.interpolation = MPP_NEAREST};
constexpr MPPParams kBilinear = {.interpolation = MPP_BILINEAR};
constexpr MPPParams kNeon = {.mode = MPP_MODE_NEON};
// Nearest matters as well as the dither: I420 to RGB565 at the smaller size gets MC_I420_RGB565
// with both, but AnyToRgb2x2Stretch with the dither alone.
constexpr MPPParams kDithered = {.interpolation = MPP_NEAREST, .dither = 1};

// Many rows differ from another in one condition, which shows what moves the choice. NV21 to BGR24
// gets AnyToAny2x2, but AnyToAnyFix once mirrored and AnyToAnyStretch once scaled to 40. I420 to
// RGB565 at double size leaves AnyToAny2x2 as soon as dstX is 1.
TEST(Selection, AlignedDrivers) {
    expectChoices(MPP_STRATEGY_ALIGNED,
                  {
                      {MPF_I420, MPF_BGR24, kSame, {}, AnyToAny2x2},
                      {MPF_NV21, MPF_BGR24, kSame, {}, AnyToAny2x2},
                      {MPF_NV21, MPF_BGR24, kSame, {.geometry = MPP_MIRROR_X}, AnyToAnyFix},
                      {MPF_NV21, MPF_RGBA32, kSame, {}, AnyToAnyFix},
                      {MPF_NV21, MPF_RGB565, kSame, {.geometry = MPP_TURN_90}, AnyToAny2x2},
                      {MPF_NV21, MPF_RGB565, kSame, {.geometry = MPP_TURN_90, .dither = 1}, AnyToAnyFix},
                      {MPF_NV12, MPF_RGB565, kSame, {}, AnyToAnyFix},
                      {MPF_YUYV, MPF_BGR24, kSame, {}, AnyToAnyFix},
                      {MPF_I420, MPF_I422, kSame, {}, AnyToAnyFix},
                      {MPF_BGR24, MPF_NV12, kSame, {}, AnyToAny2x2},
                      {MPF_BGRA32, MPF_NV12, kSame, {}, AnyToAnyFix},
                      {MPF_RGBA32, MPF_NV12, kSame, {}, AnyToAny2x2},
                      {MPF_RGBA32, MPF_NV21, kSame, {.geometry = MPP_FLIP_Y}, AnyToAnyFix},
                      {MPF_RGBA32, MPF_BGRA32, kSmaller, kNearest, AnyToRgb2x2Stretch},
                      {MPF_RGBA32, MPF_BGRA32, kSmaller, kBilinear, AnyToAnyStretch},
                      {MPF_RGBA32, MPF_BGRA32, kSame, kBilinear, AnyToAny2x2},
                      {MPF_I420, MPF_RGB565, kDouble, {}, AnyToAny2x2},
                      {MPF_I420, MPF_RGB565, kDouble, {.dstX = 1}, AnyToRgb2x2Stretch},
                      {MPF_I420, MPF_BGR24, kDouble, {}, AnyToRgb2x2Stretch},
                      {MPF_NV21, MPF_BGR24, kSmaller, {}, AnyToAnyStretch},
                      {MPF_I420, MPF_YUYV, kSmaller, {}, AnyToAnyStretch},
                      {MPF_I420, MPF_I420, kSmaller, {}, AnyToYuv4x4Stretch},
                      {MPF_BGR24, MPF_GREY8, kSmaller, {}, AnyToYuv4x4Stretch},
                      {MPF_INDEXED8, MPF_BGR24, kSame, {}, AnyToAny},
                      {MPF_I420, 0x50000832, kSame, {}, AnyToAny},
                  });
}

// Each row has a pair format at one end; 0x70000004 and 0x70000005 are pairs that are subsampled
// across but not down. Compare AlignedDrivers: I420 to I420 at the smaller size gets
// AnyToYuv4x4Stretch there, while NV21 to I420 must get AnyToAnyStretch here.
TEST(Selection, LoopsThatTakeChromaToBeAdjacentBytesNeverGetPairs) {
    expectChoices(MPP_STRATEGY_ALIGNED, {
                                            {MPF_NV21, MPF_I420, kSmaller, {}, AnyToAnyStretch},
                                            {MPF_BGR24, MPF_NV21, kSmaller, {}, AnyToAnyStretch},
                                            {0x70000004, MPF_RGB565, kDouble, {}, AnyToAnyStretch},
                                            {0x70000005, MPF_BGR24, kSame, {}, AnyToAnyFix},
                                            {MPF_BGR24, 0x70000004, kSame, {}, AnyToAnyFix},
                                        });
}

// Rows that expect a driver sit beside rows that expect a routine, to mark where the routine stops
// applying. The first two differ only in the mode, and without MPP_MODE_NEON the choice falls back
// to AnyToAny2x2. An adjustment doesn't rule out every routine: BGR24 to NV12 keeps one with a
// brightness of 9.
TEST(Selection, FixedRoutines) {
    constexpr MPPParams kNeonBilinear = {.interpolation = MPP_BILINEAR, .mode = MPP_MODE_NEON};
    expectChoices(
        MPP_STRATEGY_ALIGNED,
        {
            {MPF_NV12 | kFull, MPF_BGR24, kSame, kNeon, NV12toRGB24_NoResize_NEON_YCBCR_Shell},
            {MPF_NV12 | kFull, MPF_BGR24, kSame, {}, AnyToAny2x2},
            {MPF_NV21, MPF_BGR24, kSame, kNeon, AnyToAny2x2},
            {MPF_BGR24, MPF_NV12 | kFull, kSame, kNeon, RGB24_To_NV12_R0_NORESAMPLE_NEON_YCBCR_Shell},
            {MPF_BGR24,
             MPF_NV12,
             kSame,
             {.mode = MPP_MODE_NEON, .brightness = 9},
             RGB24_To_NV12_R0_NORESAMPLE_NEON_YUV_Shell},
            {MPF_I422, MPF_RGBA32, kSmaller, kNeonBilinear, I422HtoRGB32_BGR_Fast_BilNear_NEON_Shell},
            {MPF_I444, MPF_RGBA32, kSmaller, kNeonBilinear, AnyToAnyStretch},
            {MPF_I444, MPF_RGBA32, kSmaller, kNeon, AnyToRgb2x2Stretch},
            {MPF_NV21, MPF_RGB565, kSame, {.geometry = 7, .mode = MPP_MODE_NEON}, NV21toRGB16_NoResize_R90_NEON_Shell},
            {MPF_I420, MPF_NV21, kSame, {}, MC_I420_NV21_NoResampleRotate},
            {MPF_I420, MPF_NV12, kSame, {.geometry = MPP_TURN_90}, MC_I420_NV12_Resample_90},
            {MPF_I420, MPF_NV12, kSame, {.geometry = MPP_TURN_180}, AnyToAnyFix},
            {MPF_I420, MPF_RGB565, kSmaller, kDithered, MC_I420_RGB565},
            {MPF_I420, MPF_RGB565, kSmaller, {.dither = 1}, AnyToRgb2x2Stretch},
            {MPF_RGB24, MPF_BGR565, kSame, kDithered, MC_RGB888_RGB565__Dither4X4_NoResample},
        });
    // Only the quarter turn gets the fixed routine here. A mirrored picture or a full range source
    // falls back to AnyToAnyStretch, and nearest sampling to AnyToYuv4x4Stretch.
    expectChoices(
        MPP_STRATEGY_I420_BILINEAR,
        {
            {MPF_I420,
             MPF_I420,
             kSmaller,
             {.interpolation = MPP_BILINEAR, .geometry = MPP_TURN_90},
             MC_I420_Bilinear_90},
            {MPF_I420, MPF_I420, kSmaller, {.interpolation = MPP_BILINEAR, .geometry = MPP_MIRROR_X}, AnyToAnyStretch},
            {MPF_I420, MPF_I420, kSmaller, kNearest, AnyToYuv4x4Stretch},
            {MPF_I420 | kFull, MPF_I420, kSmaller, kBilinear, AnyToAnyStretch},
        });
    // The routine needs both the full range source and equal sizes. With either missing, the pixel
    // strategy falls back to AnyToAny.
    expectChoices(MPP_STRATEGY_PIXELS, {
                                           {kYyuv | kFull, MPF_RGB565, kSame, {}, MC_YYUV_RGB565_NoResample},
                                           {kYyuv | kFull, MPF_RGB565, kSmaller, {}, AnyToAny},
                                           {kYyuv, MPF_RGB565, kSame, {}, AnyToAny},
                                       });
}

// Every row must end in a driver. Some are one step from a row of FixedRoutines: I420 to NV21
// loses its routine through a brightness of 10, and dithered RGB24 loses its own when the
// destination is RGB565 in place of BGR565.
TEST(Selection, AFixedRoutineNeedsItsChannelOrderItsColourSpaceAndNoAdjustments) {
    expectChoices(MPP_STRATEGY_ALIGNED,
                  {
                      {MPF_NV12, MPF_RGB24, kSame, kNeon, AnyToAny2x2},
                      {MPF_RGB24, MPF_NV12, kSame, kNeon, AnyToAny2x2},
                      {MPF_NV21, MPF_RGB555, kSame, kNeon, AnyToAny2x2},
                      {MPF_NV21 | kFull, MPF_RGB565, kSame, kNeon, AnyToAny2x2},
                      {MPF_NV12, MPF_BGR24, kSame, {.mode = MPP_MODE_NEON, .saturation = 5}, AnyToAny2x2},
                      {MPF_I420 | MPF_BT709_STUDIO,
                       MPF_RGBX32,
                       kSmaller,
                       {.interpolation = MPP_BILINEAR, .mode = MPP_MODE_NEON},
                       AnyToAnyStretch},
                      {MPF_RGBX32, MPF_YUYV | kFull, kSame, kNeon, AnyToAnyFix},
                      {MPF_I420, MPF_BGR565, kSame, kDithered, AnyToAny2x2},
                      {MPF_RGB24, MPF_RGB565, kSame, kDithered, AnyToAny2x2},
                      {MPF_I420, MPF_NV21, kSame, {.brightness = 10}, AnyToAnyFix},
                      {MPF_I420 | kFull, MPF_NV12, kSmaller, {}, AnyToAnyStretch},
                  });
}

// The scale changes the driver of the unaligned converter but not that of the border, which stays
// with AnyToAny at both sizes.
TEST(Selection, ASplitHandleHasAConverterOfEachStrategy) {
    for (const auto& [size, blocks] : {std::pair{kSame, AnyToAnyFix}, std::pair{kSmaller, AnyToAnyStretch}}) {
        // The case leaves out its parameters and its expected choice, which requestOf never reads.
        const Owned<MPPInstance> handle =
            makePortableHandle(requestOf({MPF_I420, MPF_BGR24, size}, MPP_STRATEGY_SPLIT));
        EXPECT_EQ(handle->converter[MPPInstance::kBorder]->driver, AnyToAny);
        EXPECT_EQ(handle->converter[MPPInstance::kUnaligned]->driver, blocks);
        // The main converter of a split handle carries the aligned strategy, not the split one
        // that was asked for.
        EXPECT_EQ(handle->converter[MPPInstance::kMain]->strategy, MPP_STRATEGY_ALIGNED);
    }
}

TEST(Selection, BodiesThatStoreWholeWordsOnlyGetPlanes) {
    // The return type is plain auto, so the converter is copied out before the temporary handle
    // goes.
    const auto mainOf = [](MPixelFormat src, MPixelFormat dst, uint32_t geometry = 0) {
        const Case c = {src, dst, kSame, {.geometry = geometry, .mode = MPP_MODE_DUAL_MULTIPLY}};
        return *makePortableHandle(requestOf(c, MPP_STRATEGY_ALIGNED))->converter[MPPInstance::kMain];
    };
    // A packed source has one body for RGB565 and another for planes, and planes to planes has its
    // own. Both rows that write packed YUV get the general body, whether they read packed pixels
    // or planes.
    EXPECT_EQ(mainOf(MPF_UYVY, MPF_RGB565).fixBody, FixBody::PackedToRgb16);
    EXPECT_EQ(mainOf(MPF_YUYV, MPF_I420).fixBody, FixBody::PackedToPlanes);
    EXPECT_EQ(mainOf(MPF_I444, MPF_I420).fixBody, FixBody::PlanesToPlanes);
    EXPECT_EQ(mainOf(MPF_YUYV, MPF_UYVY).fixBody, FixBody::General);
    EXPECT_EQ(mainOf(MPF_I420, MPF_YUYV).fixBody, FixBody::General);
    // The mode asks for the dual multiply in each of these. MPP_FLIP_Y keeps it, while
    // MPP_MIRROR_X or a destination with chroma pairs turns it off.
    EXPECT_TRUE(mainOf(MPF_BGR24, MPF_I420, MPP_FLIP_Y).dualMultiply);
    EXPECT_FALSE(mainOf(MPF_BGR24, MPF_I420, MPP_MIRROR_X).dualMultiply);
    EXPECT_FALSE(mainOf(MPF_BGR24, MPF_NV21).dualMultiply);
}

}  // namespace
}  // namespace ozve::convert
