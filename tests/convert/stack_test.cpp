// The deepest conversions, on a thread's stack of the size that the headers promise: none takes more than a small
// thread's stack can spare.
#include <gtest/gtest.h>

#include <sstream>
#include "tests/convert/trial.h"

#include "tests/support/own_stack.h"

namespace ozve::convert {
namespace {

// What a conversion may take of its caller's stack, which leaves most of a 32 KB or a 64 KB thread to the host.
constexpr size_t kConversionStack = sizeof(void*) == 4 ? 16 * 1024 : 24 * 1024;

struct Deep {
    MPixelFormat dst, src;
    MPPParams params;
    int width = 2100;  // wider than any span
};

constexpr MPPParams kBilinear = {.interpolation = MPP_BILINEAR, .strategy = MPP_STRATEGY_SPLIT};

TEST(MPProcess, TakesLittleOfItsCallersStack) {
    const Deep calls[] = {
        {MPF_RGBA32, MPF_NV21, {.strategy = MPP_STRATEGY_PIXELS}, 320},
        {MPF_RGBA32, MPF_NV21, kBilinear},
        {MPF_BGR24, MPF_I420, kBilinear},
        {MPF_NV21, MPF_BGR24, kBilinear},
        {MPF_RGB24, MPF_RGB24, kBilinear},
        {MPF_RGB565, MPF_INDEXED4, {.interpolation = MPP_BILINEAR}},
        {MPF_NV21, MPF_I420, {.mode = MPP_MODE_NEON, .strategy = MPP_STRATEGY_ALIGNED}},
        {MPF_NV12, MPF_I420, {.interpolation = MPP_NEAREST, .strategy = MPP_STRATEGY_ALIGNED}},
        {MPF_I420, MPF_I420, {.interpolation = MPP_BILINEAR, .strategy = MPP_STRATEGY_I420_BILINEAR}},
        {MPF_I420,
         MPF_I420,
         {.interpolation = MPP_BILINEAR, .geometry = MPP_TURN_90, .strategy = MPP_STRATEGY_I420_BILINEAR}},
        {MPF_BGRA32, MPF_I420, {.mode = MPP_MODE_NEON, .strategy = MPP_STRATEGY_SPLIT}},
        {MPF_BGR24, MPF_NV12, {.mode = MPP_MODE_NEON, .strategy = MPP_STRATEGY_SPLIT}},
        {MPF_BGR24, MPF_BGR24, {.geometry = MPP_TURN_90, .strategy = MPP_STRATEGY_SPLIT}},
        {MPF_RGB24, MPF_RGB24, {.strategy = MPP_STRATEGY_PIXELS}, MPP_MAX_SIZE},
    };
    for (const Deep& call : calls) {
        const bool turns = call.params.geometry & MPP_SWAP_AXES;
        const MPPImageFormat dst = {call.dst, turns ? 4 : call.width, turns ? call.width : 4};
        const int srcWidth = std::min(call.width + 6, int{MPP_MAX_SIZE});
        const ConversionRequest request = {dst, {call.src, srcWidth, 6, testPalette().data()}, call.params};
        const Trial trial = {request};
        const TestImage src = trial.makeSource(), out = trial.makeDestination();
        std::ostringstream name;
        name << trial;
        Owned<MPPInstance> handle;
        test::expectStackWithin(kConversionStack, "creating " + name.str(), [&] { handle = makeHandle(request); });
        ASSERT_TRUE(handle) << trial;
        test::expectStackWithin(kConversionStack, "running " + name.str(), [&] { process(*handle, out, src); });
    }
}

}  // namespace
}  // namespace ozve::convert
