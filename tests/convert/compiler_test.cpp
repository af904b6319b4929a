// Generated loops against the portable loop, on noise between guard pages. Other processors only compile them.
#include "convert/compiler/compiler.h"

#include <gtest/gtest.h>
#include <ozve/conversion_compiler.h>
#include <sys/mman.h>
#include <unistd.h>

#include <map>
#include <set>

#include "codegen/arm/builder.h"
#include "platform/processor.h"
#include "tests/convert/trial.h"

namespace ozve::convert {
namespace {

using namespace arm;

// SIGALRM ends the process by default, and gtest runs SetUp and TearDown around each test, so the
// 300 seconds are counted afresh for each one.
class GeneratedLoops : public testing::Test {
protected:
    // A loop that never ends kills the program.
    void SetUp() override { alarm(300); }
    // Cancels the alarm still pending, which would otherwise go off in a later test.
    void TearDown() override { alarm(0); }
};

// For tests that call generated code themselves. Those of GeneratedLoops go through
// expectPortableBytes, which only compiles where the code cannot run.
class ExecutedLoops : public GeneratedLoops {
protected:
    void SetUp() override {
        // The skip returns from SetUp before the alarm is set. TearDown still runs, and alarm(0)
        // does nothing when none is pending.
        if (!kCanRunGeneratedCode) GTEST_SKIP() << "needs ARM";
        GeneratedLoops::SetUp();
    }
};

// A host's handle, less what the portable loop would need: only generated code can give the right bytes.
Owned<MPPInstance> makeGeneratedHandle(const ConversionRequest& request) {
    Owned<MPPInstance> handle = makeHandle(request);
    for (const Owned<MPPBuildCtx>& ctx : handle->converter) {
        // An empty role has nothing to strip, and a context with Driver::None has no generated
        // loop, so it must keep what it needs to run.
        if (!ctx || ctx->driver == Driver::None) continue;
        // The entry point must be the code that this context owns, or the comparison could set the
        // portable loop against itself. The assignment after it puts each member it does not name
        // back to its default.
        EXPECT_TRUE(ctx->conv.code && reinterpret_cast<void*>(ctx->conv.convert) == ctx->conv.code->address);
        *ctx = {.conv = ctx->conv, .noResize = ctx->noResize, .block = ctx->block};
    }
    return handle;
}

// Runs one trial through both loops and compares the destinations. Where generated code cannot
// run, it only checks that the loops compile. Its assertions return from this function alone, so a
// caller that wants to stop at the first failure wraps the call in ASSERT_NO_FATAL_FAILURE.
void expectPortableBytes(const Trial& trial, const TestImage& src) {
    const Owned<MPPInstance> portable = makePortableHandle(trial.request);
    if (!kCanRunGeneratedCode) {
        ASSERT_EQ(compileLoops(*portable), ZVE_OK) << trial;
        return;
    }
    // Both must start out alike, since the comparison also covers bytes that neither loop writes.
    const TestImage actual = trial.makeDestination(), expected = trial.makeDestination();
    process(*portable, expected, src, trial.rectOrNull());
    ASSERT_NO_THROW(process(*makeGeneratedHandle(trial.request), actual, src, trial.rectOrNull())) << trial;
    ASSERT_TRUE(actual.bytes() == expected.bytes()) << trial;
}

void expectPortableBytes(const Trial& trial) { expectPortableBytes(trial, trial.makeSource()); }

TEST_F(GeneratedLoops, MatchForEveryPairOfFormats) {
    std::mt19937 random(11);
    for (const Format& src : allFormats()) {
        for (const Format& dst : allFormats()) {
            if (dst.isIndexed()) continue;
            // Two statements rather than two arguments: arguments are evaluated in an unspecified
            // order, and both draws advance the same generator, so the trials could differ between
            // compilers.
            const MPixelFormat dstCode = inAnyColourSpace(random, dst);
            const MPixelFormat srcCode = inAnyColourSpace(random, src);
            ASSERT_NO_FATAL_FAILURE(expectPortableBytes(randomTrial(random, dstCode, srcCode)));
        }
    }
}

// Chance alone seldom reaches the special bodies, so every body gets its share, in every geometry.
TEST_F(GeneratedLoops, MatchInEveryBodyOfEveryDriver) {
    constexpr MPixelFormat kFormats[] = {MPF_RGB565, MPF_BGR444, MPF_BGR24, MPF_RGB666, MPF_RGBA32,
                                         MPF_BGRA32, MPF_I420,   MPF_I422,  MPF_I440,   MPF_I444,
                                         MPF_NV21,   MPF_GREY8,  MPF_YUYV,  0x50000710};
    constexpr int kRunsEach = 12;
    std::mt19937 random(12);
    const auto anyFormat = [&] { return inAnyColourSpace(random, formatOf(kFormats[random() % std::size(kFormats)])); };

    using Body = std::tuple<Driver, ConversionKind, FixBody, bool, bool, bool, bool>;
    // Runs are counted for each body and geometry together, but bodies are collected without the
    // geometry, so a geometry does not add to the number checked at the end.
    std::map<std::pair<Body, uint32_t>, int> runs;
    std::set<Body> bodies;
    for (int draw = 0; draw < 40'000; ++draw) {
        const MPixelFormat dst = anyFormat();
        Trial trial = randomTrial(random, dst, anyFormat());
        const Owned<MPPInstance> handle = makePortableHandle(trial.request);
        const MPPBuildCtx& ctx = *handle->converter[MPPInstance::kMain];
        if (ctx.driver == Driver::None || std::min(ctx.conv.dstWidth, ctx.conv.dstHeight) < 12) continue;
        // exactDouble counts for the 2x2 driver alone. For another driver it would split one body
        // into two and spoil the total.
        const bool doubles = ctx.driver == Driver::AnyToAny2x2 && ctx.exactDouble;
        // A bilinear request that does not resize has nothing to interpolate, so it counts with
        // the nearest ones.
        const bool interpolates = ctx.bilinear && !ctx.noResize;
        const Body body = {ctx.driver, ctx.kind, ctx.fixBody, ctx.dualMultiply, doubles, ctx.dithers(), interpolates};
        // Collected before the limit on runs is applied. The total of 35 is 2 * 8 + 7 + 7 + 3 + 2,
        // so a body that the draws no longer reach fails the test, and so does a new one.
        bodies.insert(body);
        // The count is read before it grows, so the values 0 to 11 run and the thirteenth draw of
        // a kind is the first to be skipped.
        if (runs[{body, ctx.conv.geometry}]++ >= kRunsEach) continue;
        ASSERT_NO_FATAL_FAILURE(expectPortableBytes(trial));
    }
    // The n-by-m loops have 8 each, the fixed-step loop 7, the 2x2 loop 7, and the two other stretches 3 and 2.
    EXPECT_EQ(bodies.size(), 35u);
}

TEST_F(GeneratedLoops, SaturateUnderTheStrongestAdjustments) {
    // Every pair of U and V, under black, white and two greys.
    const TestImage src(MPF_I420, 512, 512);
    // The pixels (0, 0), (1, 0), (0, 1) and (1, 1) get luma 0, 85, 170 and 255 and all write the
    // same chroma, (0, 0). The last group, at (510, 510), holds U = V = 255.
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x)
            src.set(x, y, {85 * (x % 2 + y % 2 * 2), x / 2, y / 2});
    }
    for (const int brightness : {-128, 128}) {
        const MPPParams params = {.strategy = MPP_STRATEGY_ALIGNED,
                                  .dither = 1,
                                  .brightness = brightness,
                                  .contrast = 128,
                                  .saturation = 128};
        expectPortableBytes({{{MPF_RGB565, 512, 512}, {MPF_I420, 512, 512}, params}}, src);
        expectPortableBytes({{{MPF_BGR444, 512, 512}, {MPF_I420 | MPF_BT709_STUDIO, 512, 512}, params}}, src);
        expectPortableBytes({{{MPF_RGB24, 512, 512}, {MPF_I420 | kFull, 512, 512}, params}}, src);
    }
}

TEST_F(GeneratedLoops, MatchAtTheGreatestSizesAndScales) {
    // The first listed format whose subX is 3. The result of find is used unchecked, so the list
    // must hold one.
    const MPixelFormat unusual = std::ranges::find(allFormats(), 3, &Format::subX)->code;
    for (const uint32_t interpolation : {MPP_NEAREST, MPP_BILINEAR}) {
        for (const uint32_t geometry : {0, int(MPP_TURN_180)}) {
            const MPPParams params = {interpolation, geometry, MPP_MODE_PLAIN, MPP_STRATEGY_ALIGNED};
            // One pixel less in the source keeps the step just under 1 over the longest row. The
            // requests below go to the extremes: one pixel spread over MPP_MAX_SIZE, and
            // MPP_MAX_SIZE squeezed into four or two.
            expectPortableBytes({{{unusual, MPP_MAX_SIZE, 1}, {unusual, MPP_MAX_SIZE - 1, 1}, params}});
            expectPortableBytes({{{MPF_I420, MPP_MAX_SIZE, 4}, {MPF_RGB24, 1, 1}, params}});
            expectPortableBytes({{{MPF_I420, 4, 4}, {MPF_I444, MPP_MAX_SIZE, 1}, params}});
            expectPortableBytes({{{MPF_RGB24, 2, 2}, {MPF_I420, MPP_MAX_SIZE, 1}, params}});
            expectPortableBytes({{{MPF_RGB24, 1, 1}, {MPF_GREY8, 1, MPP_MAX_SIZE}, params}});
        }
    }
}

TEST_F(GeneratedLoops, InterpolateInsideTheSourceRectangle) {
    // The source image covers columns 3 to 12 and rows 2 to 11. The first rectangle ends exactly
    // with it, the second lies inside it, and the third leaves a single pixel to read.
    for (const MRect& readable : {MRect{0, 0, 12, 11}, MRect{5, 4, 9, 8}, MRect{7, 7, 8, 8}}) {
        MPPParams params = {.interpolation = MPP_BILINEAR, .strategy = MPP_STRATEGY_SPLIT, .srcX = 3, .srcY = 2};
        std::tie(params.srcLeft, params.srcTop, params.srcRight, params.srcBottom) =
            std::tie(readable.left, readable.top, readable.right, readable.bottom);
        expectPortableBytes({{{MPF_BGR24, 31, 29}, {MPF_NV21, 9, 9}, params}});
    }
}

// A request for each driver that works in blocks.
const ConversionRequest kBlockRequests[] = {
    {{MPF_NV21, 16, 16}, {MPF_RGB24, 9, 9}, {.strategy = MPP_STRATEGY_BLOCKS}},
    {{MPF_I420, 16, 16}, {MPF_YUYV, 16, 16}, {.strategy = MPP_STRATEGY_ALIGNED}},
    {{MPF_RGB24, 16, 16}, {MPF_I420, 16, 16}, {.strategy = MPP_STRATEGY_ALIGNED}},
    {{MPF_RGB24, 16, 16}, {MPF_I420, 9, 9}, {.strategy = MPP_STRATEGY_ALIGNED}},
    {{MPF_I420, 16, 16}, {MPF_I420, 9, 9}, {.strategy = MPP_STRATEGY_ALIGNED}},
};

TEST_F(ExecutedLoops, ConvertOnlyTheWholeBlocksOfAnyRectangle) {
    std::set<Driver> drivers;
    for (const ConversionRequest& request : kBlockRequests) {
        const Trial trial = {request};
        const Owned<MPPInstance> handle = makeHandle(request);
        MPPBuildCtx& ctx = *handle->converter[MPPInstance::kMain];
        // With its own block size the handle could trim the rectangle before the loop saw it.
        const BlockSize block = std::exchange(ctx.block, {1, 1});  // so that the rectangle arrives as it is
        drivers.insert(ctx.driver);
        for (const MRect& rect : {MRect{0, 0, 11, 7}, MRect{0, 0, 1, 16}, MRect{0, 0, 16, 1}}) {
            // For a power of two, and with -size rounds down to a multiple: under blocks of 4 by
            // 4, 11 by 7 becomes 8 by 4. A side of 1 becomes 0, so nothing may be written.
            const MRect whole = {0, 0, rect.right & -block.width, rect.bottom & -block.height};
            const TestImage src = trial.makeSource();
            const TestImage actual = trial.makeDestination(), expected = trial.makeDestination();
            process(*handle, actual, src, &rect);
            process(*makePortableHandle(request), expected, src, &whole);
            EXPECT_TRUE(actual.bytes() == expected.bytes()) << trial << ", in " << rect;
        }
    }
    // Five requests must reach five different drivers. If two came to share one, a driver would go
    // untested unnoticed.
    EXPECT_EQ(drivers.size(), std::size(kBlockRequests));
}

TEST_F(ExecutedLoops, CompareAddressesAsUnsigned) {
    constexpr size_t kHalf = 1 << 16;
    // The mapping runs from 0x7FFF0000 to 0x80010000. The source starts 16 bytes below the middle,
    // so its first row of 64 bytes ends 48 bytes above it, where a signed comparison would find
    // the end less than the start.
    void* const wanted = reinterpret_cast<void*>(0x80000000 - kHalf);
    void* const mapping = mmap(wanted, 2 * kHalf, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // Without MAP_FIXED the address is only a hint. A mapping placed elsewhere, or MAP_FAILED,
    // leads to the skip below.
    if (mapping == wanted) {
        // The first row crosses 2^31.
        uint8_t* const src[] = {static_cast<uint8_t*>(mapping) + kHalf - 16};
        const int32_t pitch[] = {64};
        std::memset(src[0], 0x5A, 128);
        for (const uint32_t strategy : {MPP_STRATEGY_BLOCKS, MPP_STRATEGY_ALIGNED}) {
            const TestImage dst(MPF_RGBX32, 16, 2);
            const auto handle = makeHandle({{MPF_RGBX32, 16, 2}, {MPF_RGBX32, 16, 2}, {.strategy = strategy}});
            EXPECT_EQ(MPProcess(handle.get(), dst.planes(), nullptr, dst.pitches(), src, pitch), ZVE_OK);
            EXPECT_EQ(dst.bytes(), std::vector<uint8_t>(128, 0x5A));
        }
    }
    // Comes before the skip, which returns from the test.
    munmap(mapping, 2 * kHalf);
    if (mapping != wanted) GTEST_SKIP() << "that address is taken";
}

TEST(Drivers, RefuseWhatTheyDoNotCompile) {
    const Owned<MPPInstance> handle = makePortableHandle({{MPF_I420, 8, 8}, {MPF_NV21, 8, 8}});
    MPPBuildCtx* const ctx = handle->converter[MPPInstance::kMain].get();
    // Calls the drivers directly, past the choice of a suitable one. Whichever value they refuse
    // with, they must leave no code in the context.
    EXPECT_EQ(Compile_AnyToAny_nXm(ctx, 1, 2), -1);
    EXPECT_EQ(Compile_AnyToAny_nXm(ctx, 4, 4), -1);
    EXPECT_EQ(Compile_AnyToAny_2x2(ctx), 1);
    EXPECT_EQ(ctx->conv.code, nullptr);
}

// A host can call these, as they need no context.
TEST_F(ExecutedLoops, NamedColourSpacesGiveKnownColours) {
    // The blocks are compared as numbers: white and black have neutral chroma, 0x80 for both U and
    // V, in all four spaces.
    const struct {
        MDyLumaBlock* luma;
        MDyChromaBlock* chroma;
        uint32_t white, black, red;  // 0xYYUUVV
    } cases[] = {
        {MDyRGBToY_ITUR601_YUV, MDyRGBToUV_ITUR601_YUV, 0xEA8080, 0x108080, 0x505AEF},
        {MDyRGBToY_ITUR601_YCbCr, MDyRGBToCbCr_ITUR601_YCbCr, 0xFF8080, 0x008080, 0x4D55FF},
        {MDyRGBToY_ITUR709_YUV, MDyRGBToUV_ITUR709_YUV, 0xEB8080, 0x108080, 0x3E66EF},
        {MDyRGBToY_ITUR709_YCbCr, MDyRGBToCbCr_ITUR709_YCbCr, 0xFE8080, 0x008080, 0x3663FF},
    };
    for (const auto& space : cases) {
        MDynCodeBuf buffer;
        CodeArea code;
        const auto function = [&](Assembler a) {
            // The procedure call standard has a function preserve r4 to r8. With lr that makes six
            // registers, which keeps the stack aligned to 8 bytes.
            a.push(range(r4, r8) | lr);
            // Keeps red, green and blue in r6 to r8 for the luma block, since the chroma block is
            // free to use up r0 to r2.
            for (int i = 0; i < 3; ++i)
                a.mov(r6 + i, r0 + i);
            space.chroma(r4, r5, r0, r1, r2, r3, 0, MDYN_MOV, &buffer, nullptr);
            // Gives 0x00UUVV from U in r4 and V in r5. The luma block then ORs its result in at
            // bit 16, so r0 returns 0xYYUUVV.
            a.orr(r0, r5, lsl(r4, 8));
            space.luma(r0, r6, r7, r8, 16, MDYN_ORR, &buffer, nullptr);
            a.pop(range(r4, r8) | pc);
        };
        ASSERT_EQ(buildCode(code, buffer, {}, function), ZVE_OK);
        const auto convert = code.entry<uint32_t(int, int, int)>();
        EXPECT_EQ(convert(255, 255, 255), space.white);
        EXPECT_EQ(convert(0, 0, 0), space.black);
        EXPECT_EQ(convert(255, 0, 0), space.red);
    }
}

}  // namespace
}  // namespace ozve::convert
