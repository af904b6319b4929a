/*
 * Drives the library's public calls from creation to destruction, and looks into the handles they
 * make. A test usually describes a conversion as a ConversionRequest, makes a handle from it, and
 * compares either converted images or the handle's converter mappings with values worked out by
 * hand. The split tests use stripsOf to see which converter gets which rectangle, while the
 * fitting tests find the picture's place from the pixels that changed. A handle has to be made
 * before anything is processed, and one handle may then serve many calls, even at once.
 */
#include <gtest/gtest.h>

#include <thread>

#include "convert/orientation.h"
#include "tests/convert/trial.h"
#include "tests/support/allocations.h"

namespace ozve::convert {
namespace {

constexpr MPPParams kSplit = {.strategy = MPP_STRATEGY_SPLIT};

// Creates and destroys a handle and returns the result of creating it. The handle starts out
// pointing at a dummy, so a failure that leaves it untouched is noticed: it must be null after an
// error and set after success. MPPDestroy is called either way, so it gets null after an error.
ZVEResult resultOfCreating(const ConversionRequest& request) {
    MPPInstance stale;
    MPPHandle handle = &stale;
    const ZVEResult result = MPPCreate(&request.dst, &request.src, &request.params, &handle);
    EXPECT_EQ(handle != nullptr, result == ZVE_OK);
    MPPDestroy(handle);
    return result;
}

TEST(MPPCreate, RefusesBadArguments) {
    constexpr MPPImageFormat kGood = {MPF_RGB24, 8, 8};
    // Each entry breaks one rule. With srcX at MPP_MAX_SIZE - 7, eight columns end one past the
    // limit. A readable rectangle from 4 to 4 is empty. Fitting 800 by 8 inside 8 by 8 takes a
    // step of 100, which leaves 0.08 of a row, and cropping the other way round uses 0.08 of a
    // source row.
    const ConversionRequest invalid[] = {
        {{MPF_RGB24, 0, 8}, kGood},
        {kGood, {MPF_RGB24, 8, -8}},
        {{MPF_RGB24, 8, MPP_MAX_SIZE + 1}, kGood},
        {kGood, {MPF_INDEXED4, 8, 8, nullptr}},
        {kGood, kGood, {.dstY = -1}},
        {kGood, kGood, {.srcX = INT32_MAX}},
        {kGood, kGood, {.srcX = MPP_MAX_SIZE - 7}},
        {kGood, kGood, {.srcLeft = 4, .srcRight = 4, .srcBottom = 8}},
        {kGood, kGood, {.srcLeft = -1, .srcRight = 8, .srcBottom = 8}},
        {kGood, {MPF_RGB24, 800, 8}, {.aspectFit = MPP_FIT_INSIDE}},
        {{MPF_RGB24, 800, 8}, kGood, {.aspectFit = MPP_FIT_CROP}},
    };
    for (const ConversionRequest& request : invalid)
        EXPECT_EQ(resultOfCreating(request), ZVE_ERR_INVALID) << Trial{request};

    MPPHandle handle;
    // Each pointer in turn is null while the others are good, the place for the handle included.
    EXPECT_EQ(MPPCreate(nullptr, &kGood, &kSplit, &handle), ZVE_ERR_INVALID);
    EXPECT_EQ(MPPCreate(&kGood, nullptr, &kSplit, &handle), ZVE_ERR_INVALID);
    EXPECT_EQ(MPPCreate(&kGood, &kGood, nullptr, &handle), ZVE_ERR_INVALID);
    EXPECT_EQ(MPPCreate(&kGood, &kGood, &kSplit, nullptr), ZVE_ERR_INVALID);

    // Each code is tried on both sides, with a good format opposite, so the refusal can come only
    // from the code.
    for (const MPixelFormat code : {0x0u, 0x14000111u, 0x15000777u, 0x26000444u, 0x42000000u, 0x50000011u, 0x50000911u,
                                    0x50000c11u, 0x65000000u, 0x70000006u, 0x70010000u, 0x70020811u, 0x80000811u}) {
        EXPECT_EQ(resultOfCreating({{code, 8, 8}, kGood}), ZVE_ERR_UNSUPPORTED) << std::hex << code;
        EXPECT_EQ(resultOfCreating({kGood, {code, 8, 8}}), ZVE_ERR_UNSUPPORTED) << std::hex << code;
    }
    // The palette is there, so this is not the invalid argument of the indexed source above: an
    // indexed format is refused as a destination.
    EXPECT_EQ(resultOfCreating({{MPF_INDEXED8, 8, 8, testPalette().data()}, kGood}), ZVE_ERR_UNSUPPORTED);
}

TEST(MPPCreate, ReportsEachFailedAllocation) {
    // The result must match the failure both ways: a failed allocation may not pass for success,
    // and a run without one must succeed. resultOfCreating also checks on each run that an error
    // leaves a null handle.
    test::failEachAllocation([](const test::AllocationWatch& watch) {
        const ZVEResult result = resultOfCreating({{MPF_BGR24, 8, 8}, {MPF_NV21, 8, 8}, kSplit});
        EXPECT_EQ(result != ZVE_OK, watch.hasFailedOne());
        EXPECT_TRUE(result == ZVE_OK || result == ZVE_ERR_NO_MEMORY || result == ZVE_ERR_ALLOCATION);
    });
}

TEST(MPPCreate, CopiesThePaletteAndReadsNoMoreOfItThanThereIs) {
    // At one bit a pixel, nine pixels need a second byte, and pixel 8, checked at the end, is the
    // first in it.
    const TestImage src(MPF_INDEXED1, 9, 1), dst(MPF_RGB24, 9, 1);
    // Declared outside the block so that it outlives the palette. A handle that kept the host's
    // pointer would read released memory in process.
    Owned<MPPInstance> handle;
    {
        // Two entries are all that one bit can select, so reading a third would run off the end of
        // the guarded memory.
        const test::GuardedMemory palette(2 * sizeof(uint32_t));
        std::memcpy(palette.data(), testPalette().data(), palette.size());
        handle = makeHandle({{MPF_RGB24, 9, 1}, {MPF_INDEXED1, 9, 1, reinterpret_cast<uint32_t*>(palette.data())}});
    }
    process(*handle, dst, src);
    EXPECT_EQ(dst.at(8, 0), src.at(8, 0));
}

TEST(MPProcess, RefusesNullsAndWritesNothing) {
    const TestImage src(MPF_I420, 8, 8), dst(MPF_NV21, 8, 8);
    const std::vector<uint8_t> before = dst.bytes();
    const Owned<MPPInstance> owned = makeHandle({{MPF_NV21, 8, 8}, {MPF_I420, 8, 8}, kSplit});
    const MPPHandle handle = owned.get();
    // Indices 0 to 2 are the destination's planes and 3 to 5 the source's. All three pointers are
    // required on either side, even for NV21, whose chroma samples are interleaved.
    for (int missing = 0; missing < 6; ++missing) {
        uint8_t* planes[6];
        std::copy_n(dst.planes(), 3, planes);
        std::copy_n(src.planes(), 3, planes + 3);
        planes[missing] = nullptr;
        EXPECT_EQ(MPProcess(handle, planes, nullptr, dst.pitches(), planes + 3, src.pitches()), ZVE_ERR_INVALID);
    }
    EXPECT_EQ(MPProcess(nullptr, dst.planes(), nullptr, dst.pitches(), src.planes(), src.pitches()), ZVE_ERR_INVALID);
    EXPECT_EQ(MPProcess(handle, nullptr, nullptr, dst.pitches(), src.planes(), src.pitches()), ZVE_ERR_INVALID);
    EXPECT_EQ(MPProcess(handle, dst.planes(), nullptr, dst.pitches(), src.planes(), nullptr), ZVE_ERR_INVALID);
    // The first null here is the origin and the second the rectangle. MPProcess accepts a null
    // rectangle and converts the whole image, so it is the missing origin that gets refused.
    EXPECT_EQ(MPProcessEx(handle, dst.planes(), nullptr, nullptr, dst.pitches(), src.planes(), src.pitches()),
              ZVE_ERR_INVALID);
    // Compared once, after all the refused calls, so a write by one of them shows here.
    EXPECT_EQ(dst.bytes(), before);
}

TEST(MPProcess, WritesNothingWithoutMemoryForItsRows) {
    // The portable loop takes its rows from the heap on every processor: at once for the interior and the borders of
    // a split, and for a turn's short strips.
    const ConversionRequest requests[] = {
        {{MPF_BGR24, 41, 9}, {MPF_NV21, 41, 9}, kSplit},
        {{MPF_RGBA32, 30, 20}, {MPF_NV12, 18, 34}, {.interpolation = MPP_BILINEAR, .geometry = MPP_TURN_90}},
        {{MPF_I420, 24, 16}, {MPF_RGB24, 50, 30}, {.interpolation = MPP_BILINEAR}},
    };
    for (const ConversionRequest& request : requests) {
        // Made before allocations start to fail, so only those of MPProcess are put to the test.
        const Owned<MPPInstance> handle = makePortableHandle(request);
        const TestImage src(request.src.format, request.src.width, request.src.height);
        const TestImage dst(request.dst.format, request.dst.width, request.dst.height);
        const std::vector<uint8_t> before = dst.bytes();
        test::failEachAllocation([&](const test::AllocationWatch& watch) {
            const ZVEResult result =
                MPProcess(handle.get(), dst.planes(), nullptr, dst.pitches(), src.planes(), src.pitches());
            EXPECT_EQ(result, watch.hasFailedOne() ? ZVE_ERR_NO_MEMORY : ZVE_OK) << Trial{request};
            // Works both ways: after a failure the destination is untouched, and without one it
            // has changed, which shows that the conversion would have written something.
            EXPECT_EQ(dst.bytes() == before, watch.hasFailedOne()) << Trial{request};
        });
    }
}

constexpr auto kBorder = MPPInstance::kBorder;
constexpr auto kUnaligned = MPPInstance::kUnaligned;
constexpr auto kMain = MPPInstance::kMain;
using Strips = std::vector<StripCall>;

// Lists the strips of one conversion in the order in which they run, each with the role of its
// converter. Only the destination's storage can be varied; the source is always aligned.
Strips stripsOf(const ConversionRequest& request, std::optional<MRect> rect = {}, Storage storage = {.aligned = true}) {
    const Trial trial = {request, storage, {.aligned = true}, rect};
    return stripsOf(trial, trial.makeDestination(), trial.makeSource());
}

// Width and height are the destination's. For a swap of axes the source gets them exchanged, so
// that nothing is scaled: 6 by 100 under MPP_TURN_90 reads a source of 100 by 6.
ConversionRequest sameSize(int width, int height, MPPParams params, MPixelFormat src = MPF_NV12) {
    const bool swapped = params.geometry & MPP_SWAP_AXES;
    return {{MPF_BGR24, width, height}, {src, swapped ? height : width, swapped ? width : height}, params};
}

TEST(Split, TheInteriorLiesOnTheGridOfItsConverter) {
    // The interior leaves out the first block in each direction, and the border converter takes a
    // full-width band and then the rest of the left side: 16 + 32 + 16 = 64 pixels, the whole
    // image.
    EXPECT_EQ(stripsOf(sameSize(8, 8, kSplit)),
              (Strips{{kMain, {4, 4, 8, 8}}, {kBorder, {0, 0, 8, 4}}, {kBorder, {0, 4, 4, 8}}}));
    // From 1 to 3 there is no whole block of 4, so the border converter does everything.
    EXPECT_EQ(stripsOf(sameSize(8, 8, kSplit), MRect{1, 1, 3, 3}), (Strips{{kBorder, {1, 1, 3, 3}}}));
    // Planes that are not aligned go to the converter with the finer grid of 2. Columns 1 to 8
    // shrink to 2 to 8 and rows 0 to 7 to 0 to 6, which leaves one row below and one column on the
    // left.
    EXPECT_EQ(stripsOf(sameSize(8, 8, kSplit), MRect{1, 0, 8, 7}, {.padding = 2}),
              (Strips{{kUnaligned, {2, 0, 8, 6}}, {kBorder, {1, 6, 8, 7}}, {kBorder, {1, 0, 2, 6}}}));
    EXPECT_EQ(stripsOf(sameSize(8, 6, {.geometry = MPP_MIRROR_X, .strategy = MPP_STRATEGY_SPLIT})),
              (Strips{{kUnaligned, {0, 0, 8, 6}}}));

    const MPPParams neon = {.interpolation = MPP_NEAREST, .mode = MPP_MODE_NEON, .strategy = MPP_STRATEGY_SPLIT};
    // The interior comes first in the list, so checking element 0 is enough. From NV12 its grid is
    // 16: column 1 moves up to 16, 44 down to 32, and row 20 down to 16. From I420 the grid is 4,
    // and only column 1 has to move, to 4.
    EXPECT_EQ(stripsOf(sameSize(44, 20, neon), MRect{1, 0, 44, 20})[0], (StripCall{kMain, {16, 0, 32, 16}}));
    EXPECT_EQ(stripsOf(sameSize(44, 20, neon, MPF_I420), MRect{1, 0, 44, 20})[0], (StripCall{kMain, {4, 0, 44, 20}}));
    // On a grid of 16 by 8 a block stays free on each side. In the next case the rectangle starts
    // at (15, 7), one pixel before a grid corner, and the interior skips that corner and starts at
    // (32, 16).
    EXPECT_EQ(stripsOf({{MPF_RGBX32, 64, 32}, {MPF_I444, 20, 20}, neon})[0], (StripCall{kMain, {16, 8, 48, 24}}));
    EXPECT_EQ(stripsOf({{MPF_RGBX32, 63, 31}, {MPF_I444, 20, 20}, neon}, MRect{15, 7, 63, 31})[0],
              (StripCall{kMain, {32, 16, 48, 24}}));
}

TEST(Split, ATurnRunsInStripsThatTheRoutineSeesInSourceOrientation) {
    // Strips are given with the axes swapped, so x counts destination rows. The 100 rows fall into
    // strips of 32, 32, 32 and 4. Columns 0 to 2 of the 6 are counted from the other side and
    // appear as 4 to 6.
    EXPECT_EQ(
        stripsOf(sameSize(6, 100, {.geometry = MPP_TURN_90}), MRect{0, 0, 2, 100}),
        (Strips{{kMain, {0, 4, 32, 6}}, {kMain, {32, 4, 64, 6}}, {kMain, {64, 4, 96, 6}}, {kMain, {96, 4, 100, 6}}}));
    // Here the strips are 64 long. This turn counts rows from the far end, so the first 64
    // destination rows appear as 36 to 100 and the other 36 follow as 0 to 36.
    EXPECT_EQ(stripsOf(sameSize(6, 100, {.geometry = MPP_TURN_270, .mode = MPP_MODE_PRELOAD})),
              (Strips{{kMain, {36, 0, 100, 6}}, {kMain, {0, 0, 36, 6}}}));
    // 32 rows just fill one strip, so no second, empty one may follow.
    EXPECT_EQ(stripsOf(sameSize(6, 32, {.geometry = MPP_SWAP_AXES})), (Strips{{kMain, {0, 0, 32, 6}}}));
}

// Generated loops rely on this: they end on equality and store whole blocks.
TEST(Split, StripsAreWholeBlocksAndCoverTheClippedRectangleOnce) {
    std::mt19937 random(4);
    // The remainders by 2 and by 3 go through all four pairs of destination and source format.
    for (int round = 0; round < 600; ++round) {
        Trial trial = randomTrial(random, round % 2 ? MPF_I420 : MPF_RGB565, round % 3 ? MPF_I420 : MPF_BGR24);
        // The extreme rectangle makes clipping fail if it computes a width or adds an offset
        // before it intersects, as that would overflow.
        if (round % 50 == 0) trial.rect = {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
        const Owned<MPPInstance> handle = makePortableHandle(trial.request);
        const MPPConverter& conv = handle->mapping();
        const MRect image = destinationImageOf(conv);
        const MRect wanted = intersection(trial.rect.value_or(image), image);

        std::vector<MRect> seen;
        int area = 0;
        for (const auto& [role, asInSource] : stripsOf(trial, trial.makeDestination(), trial.makeSource())) {
            // Turns a strip back into destination coordinates: the axes are swapped back first,
            // and then the mirroring that remains in the geometry is applied within the image.
            const MRect strip =
                oriented(conv.swapAxes ? MSwapRect(asInSource) : asInSource, image, conv.geometry & ~MPP_SWAP_AXES);
            const BlockSize block = handle->converter[role]->block;
            ASSERT_TRUE(!isEmpty(strip) && contains(wanted, strip)) << trial;
            // One OR tests both edges, as block sizes are powers of two: the result has a low bit
            // set if either edge has.
            ASSERT_TRUE((strip.left | strip.right) % block.width == 0 && (strip.top | strip.bottom) % block.height == 0)
                << trial;
            // Strips that lie inside the wanted rectangle, do not overlap and add up to its area
            // must cover it exactly once.
            for (const MRect& other : seen)
                ASSERT_TRUE(isEmpty(intersection(strip, other))) << trial;
            seen.push_back(strip);
            area += widthOf(strip) * heightOf(strip);
        }
        // An empty intersection may have both sides negative, and their product would be a
        // positive area, so it is set to 0 here.
        ASSERT_EQ(area, isEmpty(wanted) ? 0 : widthOf(wanted) * heightOf(wanted)) << trial;
    }
}

TEST(AspectFit, PlacesEveryConverterAlike) {
    struct Case {
        ConversionRequest request;
        MRect dst, src;
        // The 16.16 step, which fitting makes the same for both axes: 0x20000 is two source pixels
        // for each destination pixel.
        int step;
    };
    const auto fit = [](uint32_t how, uint32_t strategy, uint32_t geometry = 0) {
        return MPPParams{.geometry = geometry, .strategy = strategy, .aspectFit = how};
    };
    const auto bilinear = [](uint32_t mode) {
        return MPPParams{
            .interpolation = MPP_BILINEAR, .mode = mode, .strategy = MPP_STRATEGY_ALIGNED, .aspectFit = MPP_FIT_INSIDE};
    };
    // For example, 100 by 80 into 50 by 50 has a step of 2 and a picture of 50 by 40, with 10 rows
    // to spare. One pixel at a time it starts at row 5, in blocks of 2 at row 6, and on a grid of
    // 4 at row 4. From 1920 to 400 the step is 4.8, cut to 0x4cccc, and 1080 / 4.8 gives 225 rows.
    const Case cases[] = {
        {{{MPF_BGR24, 320, 320}, {MPF_I420, 640, 480}, fit(MPP_FIT_INSIDE, 3)},
         {0, 40, 320, 280},
         {0, 0, 640, 480},
         0x20000},
        {{{MPF_BGR24, 320, 320}, {MPF_I420, 640, 480}, fit(3, 3, MPP_TURN_90)},
         {40, 0, 280, 320},
         {0, 0, 640, 480},
         0x20000},
        {{{MPF_BGR24, 50, 50}, {MPF_I420, 100, 80}, fit(MPP_FIT_INSIDE, 1)}, {0, 5, 50, 45}, {0, 0, 100, 80}, 0x20000},
        // Margins of whole blocks about the 40 rows of the picture.
        {{{MPF_BGR24, 50, 50}, {MPF_I420, 100, 80}, fit(MPP_FIT_INSIDE, 2)}, {0, 6, 50, 46}, {0, 0, 100, 80}, 0x20000},
        {{{MPF_BGR24, 50, 50}, {MPF_I420, 100, 80}, fit(MPP_FIT_INSIDE, 256)},
         {0, 4, 50, 44},
         {0, 0, 100, 80},
         0x20000},
        // 225 rows fit, on every grid; 224 on 4:2:0, whose chroma blocks the picture starts and ends on.
        {{{MPF_RGB24, 400, 400}, {MPF_RGB24, 1920, 1080}, fit(MPP_FIT_INSIDE, 1)},
         {0, 88, 400, 313},
         {0, 0, 1920, 1080},
         0x4cccc},
        {{{MPF_NV21, 400, 400}, {MPF_RGB24, 1920, 1080}, fit(MPP_FIT_INSIDE, 256)},
         {0, 88, 400, 312},
         {0, 0, 1920, 1080},
         0x4cccc},
        {{{MPF_I420, 50, 50}, {MPF_RGB24, 100, 80}, fit(MPP_FIT_INSIDE, 1)}, {0, 6, 50, 46}, {0, 0, 100, 80}, 0x20000},
        {{{MPF_I420, 50, 50}, {MPF_RGB24, 100, 80}, fit(MPP_FIT_INSIDE, 2)}, {0, 6, 50, 46}, {0, 0, 100, 80}, 0x20000},
        {{{MPF_I420, 50, 50}, {MPF_RGB24, 100, 80}, fit(MPP_FIT_INSIDE, 3)}, {0, 4, 50, 44}, {0, 0, 100, 80}, 0x20000},
        // The 20 rows of the picture, below 12 rows that are whole blocks of 4.
        {{{MPF_RGB24, 40, 40}, {MPF_RGB24, 33, 17}, fit(MPP_FIT_INSIDE, 3)}, {0, 12, 40, 32}, {0, 0, 33, 17}, 0xd333},
        {{{MPF_RGB24, 40, 40}, {MPF_RGB24, 33, 17}, fit(MPP_FIT_INSIDE, 1)}, {0, 10, 40, 30}, {0, 0, 33, 17}, 0xd333},
        // Both steps are 65280, though 255 / 256 and 256 / 257 differ: the picture fills the image.
        {{{MPF_RGB24, 256, 257}, {MPF_RGB24, 255, 256}, fit(MPP_FIT_INSIDE, 1)},
         {0, 0, 256, 257},
         {0, 0, 255, 256},
         65280},
        // Nothing is left to scale, so other routines run, but the picture keeps the place that the strategy chosen
        // for the sizes asked for gives it: blocks of 4 under MPP_STRATEGY_ALIGNED, and none for MC_I420_Bilinear.
        {{{MPF_I420, 100, 76}, {MPF_I420, 100, 50}, fit(MPP_FIT_INSIDE, 3)},
         {0, 12, 100, 62},
         {0, 0, 100, 50},
         0x10000},
        {{{MPF_I420, 100, 76}, {MPF_I420, 100, 50}, {.strategy = 3, .aspectFit = MPP_FIT_INSIDE, .brightness = 10}},
         {0, 12, 100, 62},
         {0, 0, 100, 50},
         0x10000},
        {{{MPF_I420, 100, 76}, {MPF_I420, 100, 50}, fit(MPP_FIT_INSIDE, 2)},
         {0, 14, 100, 64},
         {0, 0, 100, 50},
         0x10000},
        {{{MPF_I420, 100, 76},
          {MPF_I420, 100, 50},
          {.interpolation = MPP_BILINEAR, .strategy = 4, .aspectFit = MPP_FIT_INSIDE}},
         {0, 14, 100, 64},
         {0, 0, 100, 50},
         0x10000},
        // Margins are counted from the image's first row or column: 4 rows of the grid of 4 below row 2 of the planes.
        {{{MPF_I420, 50, 50},
          {MPF_RGB24, 100, 80},
          {.strategy = MPP_STRATEGY_ALIGNED, .aspectFit = MPP_FIT_INSIDE, .dstY = 2}},
         {0, 6, 50, 46},
         {0, 0, 100, 80},
         0x20000},
        {{{MPF_NV21, 50, 50},
          {MPF_RGB24, 80, 100},
          {.strategy = MPP_STRATEGY_SPLIT, .aspectFit = MPP_FIT_INSIDE, .dstX = 6}},
         {10, 0, 50, 50},
         {0, 0, 80, 100},
         0x20000},
        {{{MPF_BGR24, 40, 40}, {MPF_I420, 100, 80}, fit(MPP_FIT_CROP, 256)}, {0, 0, 40, 40}, {8, 0, 92, 80}, 0x20000},
        // 9.75 of 10 rows are used, so a margin of one would sample an eleventh.
        {{{MPF_BGR24, 40, 39}, {MPF_I420, 10, 10}, fit(MPP_FIT_CROP, 1)}, {0, 0, 40, 39}, {0, 0, 10, 10}, 0x4000},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // Either side of what MPP_STRATEGY_ALIGNED serves: 100 x 80 into 50 x 50 leaves 10 rows of room, so 4 above the
    // picture on its grid of 4, and 6 where it passes the request to MPP_STRATEGY_BLOCKS.
    struct Served {
        MPixelFormat dst, src;
        MPPParams params;
        int top;
    };
    const Served served[] = {
        {MPF_I420, MPF_NV21, fit(MPP_FIT_INSIDE, MPP_STRATEGY_ALIGNED), 4},
        {MPF_NV12, MPF_NV21, fit(MPP_FIT_INSIDE, MPP_STRATEGY_ALIGNED), 6},
        {MPF_I420, MPF_YUYV, fit(MPP_FIT_INSIDE, MPP_STRATEGY_ALIGNED), 6},
        {MPF_NV12, MPF_I420, fit(MPP_FIT_INSIDE, MPP_STRATEGY_ALIGNED, MPP_TURN_270), 4},
        {MPF_NV12, MPF_I420, fit(MPP_FIT_INSIDE, MPP_STRATEGY_ALIGNED, MPP_TURN_180), 6},
        {MPF_NV12, MPF_RGB24, fit(MPP_FIT_INSIDE, MPP_STRATEGY_SPLIT), 4},
        {MPF_NV12, MPF_BGRA32, fit(MPP_FIT_INSIDE, MPP_STRATEGY_SPLIT), 6},
        {MPF_RGBX32, MPF_I420, bilinear(MPP_MODE_NEON), 4},
        {MPF_RGBX32, MPF_I420, bilinear(MPP_MODE_PRELOAD), 6},
        {MPF_RGBX32, MPF_I420_FULL, bilinear(MPP_MODE_NEON), 6},
        {MPF_BGRX32, MPF_I420, bilinear(MPP_MODE_NEON), 6},
    };
    for (const Served& c : served) {
        // A quarter turn puts the picture in 40 of the 50 columns.
        const bool swapped = c.params.geometry & MPP_SWAP_AXES;
        // At a step of 2, 80 source rows make 40, and the margin above them tells which strategy
        // served the request. For a turn the same rectangle is transposed, so top becomes left.
        const MRect picture = {0, c.top, 50, c.top + 40};
        all.push_back({{{c.dst, 50, 50}, {c.src, 100, 80}, c.params},
                       swapped ? MSwapRect(picture) : picture,
                       {0, 0, 100, 80},
                       0x20000});
    }
    for (const Case& c : all) {
        const Owned<MPPInstance> handle = makeHandle(c.request);
        // The converters of one handle share out one picture, so their mappings must agree, or
        // strips would not meet where they join. Roles that the strategy leaves empty are skipped.
        for (const Owned<MPPBuildCtx>& ctx : handle->converter) {
            if (!ctx) continue;
            EXPECT_EQ(destinationImageOf(ctx->conv), c.dst) << Trial{c.request};
            EXPECT_EQ(sourceImageOf(ctx->conv), c.src) << Trial{c.request};
            EXPECT_EQ(std::pair(ctx->conv.stepX, ctx->conv.stepY), std::pair(c.step, c.step)) << Trial{c.request};
        }
    }
}

// What a conversion that is fitted inside shows: the rectangle that it writes, and the source columns and rows that
// appear along its middle row and column.
struct Fitted {
    MRect written;
    int unwritten = 0;  // inside that rectangle
    std::vector<int> columns, rows;
};

// Converts an image whose pixels carry their own position, red for the column and green for the
// row, so that the output tells where each pixel came from. Blue is 50 in the source and 200 in
// the untouched destination, which marks what was written. Sides must stay within 256 for
// positions to fit a byte.
Fitted fittedInside(const ConversionRequest& request) {
    const TestImage src(request.src.format, request.src.width, request.src.height);
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x)
            src.set(x, y, {x, y, 50, -1});
    }
    const TestImage dst(request.dst.format, request.dst.width, request.dst.height, {.aligned = true});
    dst.fill({0, 0, 200, -1});
    MPPHandle handle = nullptr;
    EXPECT_EQ(MPPCreate(&request.dst, &request.src, &request.params, &handle), ZVE_OK);
    EXPECT_EQ(MPProcess(handle, dst.planes(), nullptr, dst.pitches(), src.planes(), src.pitches()), ZVE_OK);
    MPPDestroy(handle);

    // The box starts inside out, so the first written pixel sets all its edges.
    Fitted fitted{{dst.width(), dst.height(), 0, 0}, {}, {}};
    MRect& box = fitted.written;
    for (int y = 0; y < dst.height(); ++y) {
        for (int x = 0; x < dst.width(); ++x) {
            if (dst.at(x, y)[2] == 200) continue;
            // Rows are visited downwards, so the bottom edge needs no maximum.
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
        }
    }
    // A second pass, since a gap can be told from a margin only once the box is known.
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x)
            fitted.unwritten += dst.at(x, y)[2] == 200;
    }
    // Used as an index: with swapped axes a destination row runs along a source column, so the
    // source row, component 1, is what changes along it.
    const bool swapped = request.params.geometry & MPP_SWAP_AXES;
    for (int x = box.left; x < box.right; ++x)
        fitted.columns.push_back(dst.at(x, (box.top + box.bottom) / 2)[swapped]);
    for (int y = box.top; y < box.bottom; ++y)
        fitted.rows.push_back(dst.at((box.left + box.right) / 2, y)[!swapped]);
    return fitted;
}

// On the grid of any strategy the picture is whole: it shows every source row and column that it shows one pixel at
// a time, in a rectangle that is all written, within a block of the middle.
TEST(AspectFit, InsideKeepsTheWholePictureOnEveryGrid) {
    struct Case {
        int srcWidth, srcHeight, dstWidth, dstHeight;
        uint32_t geometry;
    };
    for (const Case c : {Case{33, 17, 40, 40, 0},
                         {17, 33, 40, 40, 0},
                         {33, 17, 40, 40, MPP_TURN_90},
                         {35, 19, 23, 29, MPP_TURN_270},
                         {100, 80, 50, 50, 0},
                         {64, 48, 32, 32, 0}}) {
        const auto request = [&](uint32_t strategy) {
            return ConversionRequest{{MPF_RGB24, c.dstWidth, c.dstHeight},
                                     {MPF_RGB24, c.srcWidth, c.srcHeight},
                                     {.geometry = c.geometry, .strategy = strategy, .aspectFit = MPP_FIT_INSIDE}};
        };
        // The reference: one pixel at a time, no grid takes anything from the picture.
        const Fitted single = fittedInside(request(MPP_STRATEGY_PIXELS));
        // The second value is the size of a block, by which the two opposite margins may differ at
        // most.
        for (const auto& [strategy, grid] : {std::pair{MPP_STRATEGY_BLOCKS, 2},
                                             {MPP_STRATEGY_ALIGNED, 4},
                                             {MPP_STRATEGY_SPLIT, 4},
                                             {MPP_STRATEGY_PIXELS, 1}}) {
            const Fitted fitted = fittedInside(request(strategy));
            const Trial trial{request(strategy)};
            // The pairs are copied, so reversing one leaves the Fitted values as they are for the
            // next strategy.
            for (auto [shown, wanted] : {std::pair{fitted.columns, single.columns}, {fitted.rows, single.rows}}) {
                // A turn may show the source backwards. Both lists are brought into rising order,
                // since std::includes needs sorted ranges.
                if (!std::ranges::is_sorted(shown)) std::ranges::reverse(shown);
                std::ranges::reverse(wanted);
                if (!std::ranges::is_sorted(wanted)) std::ranges::reverse(wanted);
                EXPECT_TRUE(std::ranges::is_sorted(shown)) << trial;
                // std::includes also counts repeats: a source row that the reference shows twice
                // must appear at least twice here.
                EXPECT_TRUE(std::ranges::includes(shown, wanted)) << trial;
            }
            const MRect& box = fitted.written;
            EXPECT_EQ(fitted.unwritten, 0) << trial;
            // Compares the margin on the left with that on the right, which is what lies beyond
            // box.right.
            EXPECT_LE(std::abs(box.left - (c.dstWidth - box.right)), grid) << trial;
            EXPECT_LE(std::abs(box.top - (c.dstHeight - box.bottom)), grid) << trial;
            // A fitted picture has to fill the image in at least one direction.
            EXPECT_TRUE(box.left == 0 || box.top == 0) << trial;
        }
    }
}

// The margins keep every sample that the host put there, on every destination and under every strategy and
// interpolation, and the picture has the same size under all of them: as many pixels as the source fills, less those
// of a chroma block that the picture would share with a margin.
TEST(AspectFit, InsideNeverWritesTheMargins) {
    struct Case {
        MPPImageFormat dst, src;
        uint32_t geometry;
        MPPPoint origin;
        int width, height;  // of the picture
        // With the default of -1 the margin is not checked, because it depends on the grid of the
        // strategy.
        int before = -1;    // the margin before it, where every strategy leaves the same
    };
    const Case cases[] = {
        {{MPF_I420, 50, 50}, {MPF_RGB24, 100, 80}, 0, {}, 50, 40},
        {{MPF_NV21, 50, 50}, {MPF_RGB24, 100, 80}, 0, {}, 50, 40},
        // The image starts inside a chroma block, so the picture goes to the next block edge of the planes, grid or
        // not.
        {{MPF_NV21, 50, 50}, {MPF_RGB24, 100, 80}, 0, {0, 3}, 50, 40, 5},
        // From row 3, with 8 rows of room, 3 and 5 reach a block edge as near the middle: the larger is taken.
        {{MPF_NV21, 50, 48}, {MPF_RGB24, 100, 80}, 0, {0, 3}, 50, 40, 5},
        // On a chroma block of the planes but not on their grid of 4.
        {{MPF_I420, 50, 50}, {MPF_RGB24, 100, 80}, 0, {0, 2}, 50, 40},
        {{MPF_NV12, 50, 50}, {MPF_RGB24, 80, 100}, MPP_TURN_90, {0, 6}, 50, 40},
        {{MPF_I420, 400, 400}, {MPF_RGB24, 1920, 1080}, 0, {}, 400, 224, 88},
        {{MPF_NV21, 400, 400}, {MPF_RGB24, 1920, 1080}, 0, {}, 400, 224, 88},
        {{MPF_RGB24, 400, 400}, {MPF_RGB24, 1920, 1080}, 0, {}, 400, 225, 88},
        {{MPF_I422, 400, 400}, {MPF_RGB24, 1920, 1080}, 0, {}, 400, 225, 88},
        {{MPF_I420, 400, 400}, {MPF_RGB24, 1920, 1080}, MPP_TURN_90, {}, 224, 400, 88},
        {{MPF_I420, 23, 29}, {MPF_RGB24, 35, 19}, MPP_TURN_270, {1, 0}, 14, 29, 5},
        // Turned, the chroma blocks of the picture's rows are the destination's rows of 2.
        {{MPF_I440, 30, 40}, {MPF_RGB24, 27, 41}, MPP_TURN_90, {}, 30, 18, 12},
        {{MPF_YUYV, 40, 30}, {MPF_RGB24, 29, 30}, 0, {}, 28, 30},
        // Shrunk alike both ways, the picture fills the image and has no margins.
        {{MPF_I420, 40, 40}, {MPF_RGB24, 80, 80}, 0, {2, 2}, 40, 40},
    };
    for (const Case& c : cases) {
        const TestImage src(c.src.format, c.src.width, c.src.height);
        for (const uint32_t strategy : {MPP_STRATEGY_PIXELS, MPP_STRATEGY_BLOCKS, MPP_STRATEGY_ALIGNED,
                                        MPP_STRATEGY_I420_BILINEAR, MPP_STRATEGY_SPLIT}) {
            for (const uint32_t interpolation : {MPP_NEAREST, MPP_BILINEAR}) {
                const Trial trial = {{c.dst,
                                      c.src,
                                      {.interpolation = interpolation,
                                       .geometry = c.geometry,
                                       .strategy = strategy,
                                       .aspectFit = MPP_FIT_INSIDE,
                                       .dstX = c.origin.x,
                                       .dstY = c.origin.y}}};
                const Owned<MPPInstance> handle = makeHandle(trial.request);
                // Over black and over white: a sample that is the same as before in both was not written.
                const TestImage black = trial.makeDestination(), white = trial.makeDestination();
                black.fill({0, 0, 0, 0});
                white.fill({255, 255, 255, 255});
                process(*handle, black, src);
                process(*handle, white, src);
                // For each pixel, a bit for each of its samples that was not written.
                const int width = black.width(), height = black.height();
                // Bit 0 stands for luma or red and bits 1 and 2 for the other two, so 7 means that
                // the pixel was left alone entirely.
                std::vector<int> kept(size_t(width) * height);
                MRect picture = {width, height, 0, 0};
                for (int y = 0; y < height; ++y) {
                    for (int x = 0; x < width; ++x) {
                        const Colour over = black.at(x, y), under = white.at(x, y);
                        int& bits = kept[size_t(y) * width + x];
                        for (int component = 0; component < 3; ++component)
                            bits |= (over[component] == 0 && under[component] == 255) << component;
                        // Luma alone decides what belongs to the picture. A chroma sample is
                        // shared by its group, so one written for a neighbour would make the
                        // picture look larger.
                        if (bits & 1) continue;
                        picture = {std::min(picture.left, x), std::min(picture.top, y), std::max(picture.right, x + 1),
                                   y + 1};
                    }
                }
                ASSERT_EQ(std::pair(widthOf(picture), heightOf(picture)), std::pair(c.width, c.height)) << trial;
                // The margin lies along the axis that the picture does not fill. Positions are in
                // plane coordinates, so the origin is taken off.
                const int before = c.width < c.dst.width ? picture.left - c.origin.x : picture.top - c.origin.y;
                EXPECT_TRUE(c.before < 0 || before == c.before) << trial << ": " << before << " before the picture";
                for (int y = 0; y < height; ++y) {
                    for (int x = 0; x < width; ++x) {
                        const bool inside = contains(picture, {x, y, x + 1, y + 1});
                        const int bits = kept[size_t(y) * width + x];
                        // Inside the picture each luma sample must have been written. Outside, all
                        // three samples must be untouched, so a chroma block that reached over the
                        // picture's edge would fail here. The loops cover the whole test image,
                        // not just the requested part.
                        ASSERT_TRUE(inside ? (bits & 1) == 0 : bits == 7) << trial << " at " << x << ',' << y;
                    }
                }
            }
        }
    }
}

TEST(MPPCreate, FindsTheDestinationPixelsThatMapIntoTheSource) {
    const MPPParams params = {.geometry = MPP_SWAP_AXES, .srcX = 3, .dstX = 100};
    // The rectangle has its axes swapped: x runs along the 40 destination rows and y along the
    // columns from 100. It is not simply the image, which would be {0, 100, 40, 105}.
    EXPECT_EQ(makeHandle({{MPF_BGR24, 5, 40}, {MPF_BGR24, 10, 10}, params})->mapping().validRect,
              (MRect{2, 100, 39, 106}));
}

TEST(MPProcessEx, ConvertsIntoABandThatIsAllThereIs) {
    const ConversionRequest request = {
        {MPF_NV21, 40, 30}, {MPF_RGB24, 23, 31}, {.interpolation = MPP_BILINEAR, .geometry = MPP_TURN_270}};
    const Owned<MPPInstance> handle = makeHandle(request);
    // The band has memory for 20 by 10 pixels and no more, so the planes begin at the pixel that
    // the origin names.
    const TestImage src(MPF_RGB24, 23, 31), whole(MPF_NV21, 40, 30), band(MPF_NV21, 20, 10);
    const MPPPoint origin = {6, 14};
    // The rectangle is in coordinates of the full destination, columns 6 to 26 and rows 14 to 24.
    // The origin is even both ways, so NV21's chroma groups fall alike in the band and in the
    // whole image.
    const MRect rect = rectAt(origin.x, origin.y, 20, 10);
    process(*handle, whole, src);
    ASSERT_EQ(MPProcessEx(handle.get(), band.planes(), &origin, &rect, band.pitches(), src.planes(), src.pitches()),
              ZVE_OK);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(band.at(x, y), whole.at(origin.x + x, origin.y + y));
    }
}

TEST(MPProcess, OneHandleRunsOnSeveralThreads) {
    const Trial trial = {
        {{MPF_BGR24, 96, 64}, {MPF_I420, 50, 70}, {.geometry = MPP_TURN_90, .strategy = MPP_STRATEGY_SPLIT}}};
    const Owned<MPPInstance> handle = makeHandle(trial.request);
    const TestImage src = trial.makeSource(), inTurn = trial.makeDestination(), atOnce = trial.makeDestination();
    {
        // The threads are joined when the vector is destroyed at the end of this block, before the
        // images are compared.
        std::vector<std::jthread> threads;
        for (int top = 0; top < 64; top += 16) {
            const MRect band = {0, top, 96, top + 16};
            // The band is captured by value, since it ends with this pass of the loop. Meanwhile
            // this thread runs the same handle into the other image. Bands of 16 rows keep the
            // threads from writing the same rows.
            threads.emplace_back([&, band] { process(*handle, atOnce, src, &band); });
            process(*handle, inTurn, src, &band);
        }
    }
    EXPECT_EQ(atOnce.bytes(), inTurn.bytes());
}

TEST(MPPAlign, MapsARectangleEitherWay) {
    struct Case {
        MPPParams params;
        // The first line of a case goes from destination to source, the second back. At a step of
        // 2, columns 2 to 6 read source columns 4 to 10 by nearest, so the source ends at 11
        // rather than 12: the last pixel, 5, lands on 10.
        MRect dst, neededSrc;
        MRect src, givenDst;
    };
    // From 40 by 20 to half of that, whichever way up.
    const Case cases[] = {
        {{}, {2, 1, 6, 4}, {4, 2, 11, 7}, {4, 2, 40, 8}, {2, 1, 20, 4}},
        {{.interpolation = MPP_BILINEAR}, {2, 1, 20, 4}, {4, 2, 40, 9}, {4, 0, 12, 8}, {1, 0, 6, 4}},
        {{.geometry = MPP_TURN_90}, {0, 0, 2, 3}, {0, 16, 5, 19}, {0, 16, 6, 20}, {0, 0, 2, 3}},
        {{.geometry = MPP_TURN_90, .srcX = 7, .srcY = 9, .dstX = 30, .dstY = 50},
         {30, 50, 32, 53},
         {7, 25, 12, 28},
         {7, 25, 13, 29},
         {30, 50, 32, 53}},
        {{.geometry = MPP_MIRROR_X}, {INT32_MIN, 0, 2, INT32_MAX}, {36, 0, 39, 19}, {-9, -9, 4, 99}, {18, 0, 20, 10}},
    };
    for (const Case& c : cases) {
        const bool swapped = c.params.geometry & MPP_SWAP_AXES;
        const Owned<MPPInstance> handle =
            makeHandle({{MPF_BGR24, swapped ? 10 : 20, swapped ? 20 : 10}, {MPF_BGR24, 40, 20}, c.params});
        MRect dst = c.dst, src = {};
        // The empty rectangle is the one to be filled in. The other is compared too, as it must
        // come back unchanged even where it reaches far outside the image, while the answer is
        // clipped.
        EXPECT_EQ(MPPAlign(handle.get(), &dst, &src), ZVE_OK);
        EXPECT_EQ(std::pair(dst, src), std::pair(c.dst, c.neededSrc));

        dst = {}, src = c.src;
        EXPECT_EQ(MPPAlign(handle.get(), &dst, &src), ZVE_OK);
        EXPECT_EQ(std::pair(dst, src), std::pair(c.givenDst, c.src));

        // With both rectangles given, or both empty, there is nothing to tell which one is wanted.
        // The call fails and changes neither.
        EXPECT_EQ(MPPAlign(handle.get(), &dst, &src), ZVE_ERR_INVALID);
        EXPECT_EQ(std::pair(dst, src), std::pair(c.givenDst, c.src));
        dst = src = {};
        EXPECT_EQ(MPPAlign(handle.get(), &dst, &src), ZVE_ERR_INVALID);
        EXPECT_EQ(std::pair(dst, src), std::pair(MRect{}, MRect{}));
        EXPECT_EQ(MPPAlign(handle.get(), &dst, nullptr), ZVE_ERR_INVALID);
        EXPECT_EQ(MPPAlign(nullptr, &dst, &src), ZVE_ERR_INVALID);
    }
}

// By MPP_BILINEAR an axis that enlarges loses its first (32768 - t / 2) / t pixels, t being its 16.16 step.
TEST(MPPAlign, LeavesOutTheFirstPixelsOfABilinearEnlargement) {
    struct Case {
        MPPImageFormat dst, src;
        MPPParams params;
        MRect given;
    };
    // A step is the source size * 65536 / the destination size, rounded down: 4 * 65536 / 62 gives
    // 4228, and (32768 - 2114) / 4228 is 7.25, so 7 columns are left out.
    const Case cases[] = {
        // t = 4228 across and 19917 down: 7.25 and 1.14, rounded down.
        {{MPF_RGB24, 62, 102}, {MPF_RGB24, 4, 31}, {.interpolation = MPP_BILINEAR}, {7, 1, 62, 102}},
        {{MPF_RGB24, 62, 102}, {MPF_RGB24, 4, 31}, {.interpolation = MPP_BILINEAR | MPP_NEAREST}, {7, 1, 62, 102}},
        {{MPF_RGB24, 62, 102}, {MPF_RGB24, 4, 31}, {.interpolation = MPP_NEAREST}, {0, 0, 62, 102}},
        // t = 21845 across, one pixel by a hair; down the source shrinks and loses none.
        {{MPF_BGR24, 9, 2}, {MPF_BGR24, 3, 3}, {.interpolation = MPP_BILINEAR}, {1, 0, 9, 2}},
        // Fitted, both axes take the 10158 of 31 rows onto 200: 2.73. The picture is 25 columns after 19 of margin.
        {{MPF_RGB24, 62, 200},
         {MPF_RGB24, 4, 31},
         {.interpolation = MPP_BILINEAR, .aspectFit = MPP_FIT_INSIDE, .srcX = 2, .dstX = 3},
         {24, 2, 47, 200}},
    };
    for (const Case& c : cases) {
        const Owned<MPPInstance> handle = makeHandle({c.dst, c.src, c.params});
        // The source rectangle is the whole image, so the answer is the whole picture less what is
        // lost at its start. In the last case that start is column 3 + 19 = 22, and two more
        // columns go, which gives 24.
        MRect dst = {}, src = rectAt(c.params.srcX, c.params.srcY, c.src.width, c.src.height);
        EXPECT_EQ(MPPAlign(handle.get(), &dst, &src), ZVE_OK);
        EXPECT_EQ(dst, c.given) << Trial{{c.dst, c.src, c.params}};
    }
}

TEST(PostProcessGetVersionInfo, NeverWritesPastTheLength) {
    // The buffer starts as question marks and zeros are shown as underscores, so the result tells
    // bytes written as zero from bytes not touched.
    const auto revisionIn = [](int length) {
        std::string buffer(18, '?');
        EXPECT_EQ(PostProcessGetVersionInfo(nullptr, nullptr, nullptr, buffer.data(), length), ZVE_OK);
        std::ranges::replace(buffer, '\0', '_');
        return buffer;
    };
    // The text has 9 characters. With room for 8 nothing is written, yet the call succeeds. With 9
    // it fits without a terminating zero, with 12 three zeros follow, and with 18 writing stops
    // after 16 bytes.
    EXPECT_EQ(revisionIn(8), "??????????????????");
    EXPECT_EQ(revisionIn(9), "SVN:02247?????????");
    EXPECT_EQ(revisionIn(12), "SVN:02247___??????");
    EXPECT_EQ(revisionIn(18), "SVN:02247_______??");

    // Each number starts at a value other than the expected one, so one that is not written is
    // noticed. The null buffer must be accepted whatever length comes with it.
    int32_t major = 0, minor = 9, build = 0;
    EXPECT_EQ(PostProcessGetVersionInfo(&major, &minor, &build, nullptr, 99), ZVE_OK);
    EXPECT_EQ(std::tuple(major, minor, build), std::tuple(1, 0, 8));
}

}  // namespace
}  // namespace ozve::convert
