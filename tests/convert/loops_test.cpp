// Every routine against the reference, on noise between guard pages. The reference writes only what it must, so a byte
// touched outside the rectangle, in the padding or in the margins fails the comparison too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <map>

#include "tests/convert/reference.h"

namespace ozve::convert {
namespace {

// Runs the handle into one destination and the reference into a second that starts from the same
// trial, then compares the whole buffers. The caller passes the handle so that a test can alter it
// first. ASSERT leaves only this function, so a caller that must stop at the first bad trial wraps
// the call in ASSERT_NO_FATAL_FAILURE.
void expectReferenceBytes(const Trial& trial, MPPInstance& handle) {
    const TestImage src = trial.makeSource();
    const TestImage actual = trial.makeDestination();
    const TestImage expected = trial.makeDestination();
    process(handle, actual, src, trial.rectOrNull());
    // The rectangle may be shared among several converters of the handle, so the reference is run
    // strip by strip, each with the converter of that strip's role. It reads the settings of the
    // very handle that ran above.
    for (const auto& [role, strip] : stripsOf(trial, actual, src))
        convertByReference(*handle.converter[role], strip, expected, src);
    ASSERT_TRUE(actual.bytes() == expected.bytes()) << trial;
}

// The temporary handle lives until the end of the whole call expression, so the reference passed
// on stays valid throughout.
void expectReferenceBytes(const Trial& trial) { expectReferenceBytes(trial, *makePortableHandle(trial.request)); }

// One random trial for each ordered pair of formats. The seed is fixed, so a failure comes back on
// the next run.
TEST(Conversion, EveryPairOfFormatsMatchesTheReference) {
    std::mt19937 random(1);
    for (const Format& src : allFormats()) {
        for (const Format& dst : allFormats()) {
            // Indexed formats are exercised as sources only.
            if (dst.isIndexed()) continue;
            const MPixelFormat dstCode = inAnyColourSpace(random, dst);
            const MPixelFormat srcCode = inAnyColourSpace(random, src);
            ASSERT_NO_FATAL_FAILURE(expectReferenceBytes(randomTrial(random, dstCode, srcCode)));
        }
    }
}

struct Pair {
    MPixelFormat dst, src;
};

// Draws trials until `count` of them have a main converter that `wanted` accepts, and checks those.
template <class Wanted>
void checkTrials(const std::vector<Pair>& pairs, int count, Wanted wanted) {
    std::mt19937 random(2);
    // `draws` counts every attempt, `count` only those still to be accepted. The cap turns a
    // predicate that nothing satisfies into a failure instead of an endless loop.
    for (int draws = 0; count > 0; ++draws) {
        ASSERT_LT(draws, 200'000) << "no request selects it";
        // Only the total of accepted trials is counted, not the number for each pair, so a pair
        // that the predicate never accepts goes unnoticed while others fill the quota.
        const Pair pair = pairs[random() % pairs.size()];
        const Trial trial = randomTrial(random, pair.dst, pair.src);
        // This handle serves only to inspect the choice and is gone after the statement. The check
        // below builds another from the same request, so the two must come out alike for the
        // filter to mean anything.
        if (!wanted(*makePortableHandle(trial.request)->converter[MPPInstance::kMain])) continue;
        ASSERT_NO_FATAL_FAILURE(expectReferenceBytes(trial));
        --count;
    }
}

// Pairs of formats that the fixed routines convert between.
constexpr Pair kFixedPairs[] = {
    {MPF_I420, MPF_I420},          {MPF_NV12, MPF_I420},          {MPF_NV21, MPF_I420},          {MPF_RGB565, MPF_I420},
    {MPF_RGB565, MPF_BGR24},       {MPF_BGR565, MPF_RGB24},       {MPF_RGB565, kYyuv | kFull},   {MPF_RGBA32, MPF_I420},
    {MPF_RGBX32, MPF_I422},        {MPF_RGBX32, MPF_I440},        {MPF_RGBX32, MPF_I444},        {MPF_RGB565, MPF_NV21},
    {MPF_BGR24, MPF_NV12},         {MPF_BGR24, MPF_NV12 | kFull}, {MPF_BGR24, MPF_NV21 | kFull}, {MPF_NV12, MPF_BGR24},
    {MPF_NV12 | kFull, MPF_BGR24}, {MPF_NV21 | kFull, MPF_BGR24}, {MPF_YUYV, MPF_RGBX32},        {MPF_RGBX32, MPF_YUYV},
    {MPF_NV21, MPF_NV21}};

TEST(Conversion, EveryFixedRoutineMatchesTheReference) {
    // Keyed by routine, not by pair: two pairs that select the same routine share one tally.
    std::map<MPPRoutine*, int> runs;
    constexpr int kRunsEach = 25;
    std::mt19937 random(3);
    for (const Pair& pair : kFixedPairs) {
        for (int draw = 0; draw < 3000; ++draw) {
            const Trial trial = randomTrial(random, pair.dst, pair.src);
            // Null where the main converter has no fixed routine for this request. The test for
            // null comes first below, which keeps null out of the map.
            MPPRoutine* const routine = makePortableHandle(trial.request)->mapping().convert;
            // The tally rises at every selection, also past the limit, but only the first 25 are
            // compared with the reference.
            if (routine && runs[routine]++ < kRunsEach) {
                ASSERT_NO_FATAL_FAILURE(expectReferenceBytes(trial));
            }
        }
    }
    // Looking up a routine that was never selected inserts a zero, so it fails here. A tally of 5
    // or more means that at least 5 trials were checked, since the limit above is higher.
    for (MPPRoutine* routine : selectableRoutines())
        EXPECT_GE(runs[routine], 5);
}

// The wrapper below must have the plain signature of a routine and so cannot carry state; this
// hands it its target. Each thread has its own copy, so the wrapper has to be called on the thread
// that set it.
thread_local MPPRoutine* wrappedRoutine = nullptr;

// Runs the wrapped routine with noise in every field of the converter but those that converters.h says it reads.
void withOnlyTheFieldsItReads(const MRect* rect, const int32_t dstPitch[], const int32_t srcPitch[],
                              uint8_t* const dstPtr[], uint8_t* const srcBase[], const MPPConverter* converter) {
    MPPRoutine* const routine = wrappedRoutine;
    const auto isAnyOf = [&](std::initializer_list<MPPRoutine*> routines) {
        return std::ranges::find(routines, routine) != routines.end();
    };
    MPPConverter bare;
    // An int32_t left as noise reads as 0xA5A5A5A5, which is -1515870811, so a routine that uses
    // such a field is likely to give other bytes or to fault.
    std::memset(&bare, 0xA5, sizeof bare);
    // A routine that comes to read a further field needs it copied here too, or in one of the
    // lists below if only some routines read it.
    for (int32_t MPPConverter::*field : {&MPPConverter::stepX, &MPPConverter::stepY, &MPPConverter::dstX0,
                                         &MPPConverter::dstY0, &MPPConverter::srcX0, &MPPConverter::srcY0})
        bare.*field = converter->*field;
    bare.srcRect = converter->srcRect;
    // Only these five get the destination size. For any other routine it stays noise, so a new use
    // of it shows up as a difference.
    if (isAnyOf({MC_I420_Bilinear_90, MC_I420_Bilinear_270, MC_I420_NV12_Resample_90, MC_I420_NV12_Resample_270,
                 MC_I420_NV12_NoResample_90})) {
        bare.dstWidth = converter->dstWidth;
        bare.dstHeight = converter->dstHeight;
    }
    if (isAnyOf({MC_I420_RGB565, MC_RGB888_RGB565__Dither4X4})) bare.validRect = converter->validRect;
    routine(rect, dstPitch, srcPitch, dstPtr, srcBase, &bare);
}

TEST(Conversion, TheFixedRoutinesReadOnlyTheFieldsThatTheyName) {
    std::map<MPPRoutine*, int> runs;
    // The same seed, pairs and number of draws as in the test above, so the same trials come up
    // here.
    std::mt19937 random(3);
    for (const Pair& pair : kFixedPairs) {
        for (int draw = 0; draw < 3000; ++draw) {
            const Trial trial = randomTrial(random, pair.dst, pair.src);
            const Owned<MPPInstance> handle = makePortableHandle(trial.request);
            MPPConverter& conv = handle->converter[MPPInstance::kMain]->conv;
            // `conv.convert` still holds the real routine at this point, so the tally is kept
            // under it and not under the wrapper.
            if (!conv.convert || runs[conv.convert]++ >= 5) continue;
            const TestImage src = trial.makeSource(), full = trial.makeDestination(), bare = trial.makeDestination();
            // The plain run has to come before the swap; after it, both runs would go through the
            // wrapper and agree even if a field were missing.
            process(*handle, full, src, trial.rectOrNull());
            // Installs the wrapper and saves the real routine in one step. The handle is made anew
            // for each draw, so nothing needs to be put back.
            wrappedRoutine = std::exchange(conv.convert, withOnlyTheFieldsItReads);
            process(*handle, bare, src, trial.rectOrNull());
            // Compares the routine with itself, with full and with bare fields; agreement with the
            // reference is the business of the test above.
            ASSERT_TRUE(full.bytes() == bare.bytes()) << trial;
        }
    }
    for (MPPRoutine* routine : selectableRoutines())
        EXPECT_GE(runs[routine], 5);
}

TEST(Conversion, TheRarerLoopsMatchTheReference) {
    const std::vector<Pair> toRgb16 = {{MPF_RGB565, MPF_I420}, {MPF_RGB555, MPF_I422},  {MPF_BGR444, MPF_I440},
                                       {MPF_BGR565, MPF_I444}, {MPF_RGB565, MPF_GREY8}, {MPF_RGB565, MPF_NV21}};
    const std::vector<Pair> toPlanes = {{MPF_I420, MPF_RGB24},  {MPF_I422 | kFull, MPF_RGB565},
                                        {MPF_I440, MPF_BGRA32}, {MPF_I444 | MPF_BT709_FULL, MPF_BGR24},
                                        {MPF_I420, MPF_I422},   {MPF_I422, MPF_YUYV}};
    // Each call starts again from its own fixed seed, so changing one of them leaves the trials of
    // the others as they were.
    checkTrials(toRgb16, 120, [](const MPPBuildCtx& ctx) { return ctx.dithers(); });
    checkTrials(toRgb16, 40,
                [](const MPPBuildCtx& ctx) { return ctx.driver == Driver::AnyToAny2x2 && ctx.exactDouble; });
    checkTrials(toPlanes, 40, [](const MPPBuildCtx& ctx) { return ctx.dualMultiply; });
    checkTrials(toPlanes, 120, [](const MPPBuildCtx& ctx) { return ctx.strategy == MPP_STRATEGY_ALIGNED; });
}

// No handle chooses these two.
TEST(Conversion, TheSpareBilinearKernelsMatchTheReference) {
    const std::pair<MPixelFormat, MPPRoutine*> kernels[] = {{MPF_I440, I422VtoRGB32_BGR_Fast_BilNear_NEON_Shell},
                                                            {MPF_I444, I444toRGB32_BGR_Fast_BilNear_NEON_Shell}};
    // The routine is put into a finished handle by hand, so the overload that takes a handle is
    // needed: the other would build a fresh one and lose the change.
    for (const auto& [format, routine] : kernels) {
        const Trial trial = {{{MPF_RGBX32, 37, 21}, {format, 14, 30}, {.interpolation = MPP_BILINEAR}}};
        const Owned<MPPInstance> handle = makePortableHandle(trial.request);
        handle->converter[MPPInstance::kMain]->conv.convert = routine;
        handle->converter[MPPInstance::kMain]->driver = Driver::None;
        expectReferenceBytes(trial, *handle);
    }
}

// A handle gives these whole pairs of pixels. A host may give them anything.
TEST(Conversion, KernelsThatWriteYuvKeepInsideARectangleOfOddSize) {
    // 39 by 5 is 19 pairs of columns and one over, and 2 pairs of rows and one over, so both the
    // right and the bottom edge cut a group.
    for (const Pair pair : {Pair{MPF_NV12, MPF_BGR24}, Pair{MPF_NV21 | kFull, MPF_BGR24}, Pair{MPF_YUYV, MPF_RGBX32}}) {
        const Trial trial = {
            {{pair.dst, 39, 5}, {pair.src, 39, 5}, {.mode = MPP_MODE_NEON, .strategy = MPP_STRATEGY_ALIGNED}}};
        const Owned<MPPInstance> handle = makePortableHandle(trial.request);
        MPPBuildCtx& ctx = *handle->converter[MPPInstance::kMain];
        // Without this the test could pass on some other routine and prove nothing about the
        // kernels.
        ASSERT_TRUE(ctx.conv.isNeonShell);
        // Lifts the limit to whole pairs, so that the main converter gets all 39 by 5 pixels. That
        // is why the reference is run once below, over the full rectangle with this one context.
        ctx.block = {1, 1};
        const TestImage src = trial.makeSource(), actual = trial.makeDestination(), expected = trial.makeDestination();
        process(*handle, actual, src);
        convertByReference(ctx, {0, 0, 39, 5}, expected, src);
        EXPECT_EQ(actual.bytes(), expected.bytes()) << trial;
    }
}

// Each group of the kernels into YUV takes the chroma of its top right pixel, or of its left one where an odd right
// edge cuts it: so a picture all of that pixel's colour gives the group its chroma. Into NV12 and NV21 the chroma is
// reached through the pointer to a pair's first byte alone, so the other is null here.
TEST(Conversion, KernelsThatWriteYuvTakeTheChromaOfTheRightPixelOrTheLastOne) {
    // Three columns make one full group, columns 0 and 1, and one cut group, column 2 alone.
    constexpr int kWidth = 3, kHeight = 2;
    const struct {
        MPPRoutine* routine;
        int pixelBytes;
        bool semiPlanar;
        int chromaComponent;  // of a semi-planar destination
    } kernels[] = {{RGB24_To_NV12_R0_NORESAMPLE_NEON_YUV_Shell, 3, true, 1},
                   {RGB24_To_NV12_R0_NORESAMPLE_NEON_YCBCR_Shell, 3, true, 1},
                   {RGB24_To_NV21_R0_NORESAMPLE_NEON_YCBCR_Shell, 3, true, 2},
                   {BGR32toYUYV_Fast_NoResize_NEON_Shell, 4, false, 0}};
    for (const auto& kernel : kernels) {
        // Named apart: a lambda may not take a structured binding under every compiler.
        const auto routine = kernel.routine;
        const int pixelBytes = kernel.pixelBytes;
        const bool semiPlanar = kernel.semiPlanar;
        const int chromaComponent = kernel.chromaComponent;
        // The chroma bytes of the two groups of the picture's first row, as the kernel writes them.
        const auto chromaOf = [&](const auto& colourAt) {
            // Rows are sized for four pixels, the width rounded up to whole pairs: 4 bytes of
            // luma, or 8 bytes where luma and chroma are packed together.
            std::vector<uint8_t> source(kWidth * kHeight * pixelBytes), luma(4 * kHeight), out(8 * kHeight, 0x5A);
            for (int i = 0; i < kWidth * kHeight; ++i) {
                for (int c = 0; c < pixelBytes; ++c)
                    source[i * pixelBytes + c] = uint8_t(colourAt(i % kWidth, i / kWidth, c));
            }
            // The kernel is called directly, with no handle, so the fields it needs are filled in
            // by hand and the rest stay zero.
            MPPConverter conv = {};
            conv.stepX = conv.stepY = 1 << 16;
            conv.srcRect = {0, 0, kWidth, kHeight};
            const MRect rect = {0, 0, kWidth, kHeight};
            uint8_t* const dstPtr[] = {semiPlanar ? luma.data() : out.data(),
                                       chromaComponent == 2 ? nullptr : out.data(),
                                       chromaComponent == 1 ? nullptr : out.data()};
            const int32_t dstPitch[] = {semiPlanar ? 4 : 8, 8, 8}, srcPitch[] = {kWidth * pixelBytes, 0, 0};
            uint8_t* const srcBase[] = {source.data(), nullptr, nullptr};
            routine(&rect, dstPitch, srcPitch, dstPtr, srcBase, &conv);
            // Both layouts are brought to the same form: bytes 0 and 1 are the chroma of the first
            // group, bytes 2 and 3 that of the second. In the packed layout chroma sits at the odd
            // offsets.
            return semiPlanar ? std::vector<uint8_t>(out.begin(), out.begin() + 4)
                              : std::vector<uint8_t>{out[1], out[3], out[5], out[7]};
        };
        const auto picture = [](int x, int y, int c) { return 30 + 70 * x + 40 * y + 25 * c; };
        const std::vector<uint8_t> chroma = chromaOf(picture);
        // Group 0 is checked against column 1, its right pixel. Group 1 would have columns 2 and
        // 3, but the width is 3, so column 2 stands in.
        for (const auto& [group, column] : {std::pair{0, 1}, {1, 2}}) {
            const int x = column;
            // Every pixel has the colour of column x in the top row, so all groups of this picture
            // share one chroma and its first two bytes are enough.
            const std::vector<uint8_t> whole = chromaOf([&](int, int, int c) { return picture(x, 0, c); });
            EXPECT_EQ(std::vector(chroma.begin() + 2 * group, chroma.begin() + 2 * group + 2),
                      std::vector(whole.begin(), whole.begin() + 2))
                << "group " << group;
        }
    }
}

TEST(Conversion, TheMostExtremeScalesStayInsideTheSource) {
    for (const uint32_t interpolation : {MPP_NEAREST, MPP_BILINEAR}) {
        const MPPParams params = {
            .interpolation = interpolation, .mode = MPP_MODE_NEON, .strategy = MPP_STRATEGY_SPLIT};
        const Storage aligned = {.aligned = true, .guard = test::Guard::Before};
        // From 2 by 2 to 200 by 96, a hundredfold across and 48-fold down. The next two take the
        // width from 1 to the maximum and from the maximum to 1.
        expectReferenceBytes({{{MPF_RGBX32, 200, 96}, {MPF_I422, 2, 2}, params}, aligned, aligned});
        expectReferenceBytes({{{MPF_NV21, MPP_MAX_SIZE, 1}, {MPF_RGB24, 1, 1}, params}});
        expectReferenceBytes({{{MPF_RGB24, 1, 2}, {MPF_YUYV, MPP_MAX_SIZE, 1}, params}});
    }
}

TEST(Conversion, InterpolationReadsTheSourceRectangleAndNoMore) {
    // A tile of a larger image, whose neighbours exist on two sides; then an image of which only a part does.
    for (const MRect& readable : {MRect{0, 0, 12, 11}, MRect{5, 4, 9, 8}}) {
        // The 9 by 9 source starts at (3, 2) and so spans columns 3 to 11 and rows 2 to 10. The
        // first readable area ends at 12 and 11, just where the source does, leaving neighbours
        // only to the left and above. The second, from (5, 4) to (9, 8), leaves only columns 5 to
        // 8 and rows 4 to 7 of the source readable.
        const MPPParams params = {.interpolation = MPP_BILINEAR,
                                  .strategy = MPP_STRATEGY_SPLIT,
                                  .srcX = 3,
                                  .srcY = 2,
                                  .srcLeft = readable.left,
                                  .srcTop = readable.top,
                                  .srcRight = readable.right,
                                  .srcBottom = readable.bottom};
        expectReferenceBytes({{{MPF_BGR24, 31, 29}, {MPF_NV21, 9, 9}, params}});
    }
}

}  // namespace
}  // namespace ozve::convert
