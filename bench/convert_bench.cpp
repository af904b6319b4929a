// Conversions as the engine asks for them, in passes over the destination.
#include <ozve/postprocess.h>

#include "bench/pass.h"

namespace ozve::bench {
namespace {

struct Size {
    int width, height;
};

constexpr Size kFull = {kWidth, kHeight};
// A quarter turn swaps width and height.
constexpr Size kTurned = {kHeight, kWidth};
constexpr Size kSmall = {1280, 720};

struct Conversion {
    const char* name;
    MPixelFormat from, to;
    MPPParams params = {};
    Size fromSize = kFull;
    Size toSize = kFull;
};

constexpr MPPParams kNearest = {.interpolation = MPP_NEAREST};
constexpr MPPParams kBilinear = {.interpolation = MPP_BILINEAR};

constexpr Conversion kConversions[] = {
    // The budget is 1.5 passes.
    {"NV21ToBGR24", MPF_NV21, MPF_BGR24},
    {"I420ToBGR24", MPF_I420, MPF_BGR24},
    {"YUYVToBGR24", MPF_YUYV, MPF_BGR24},
    {"BGR24ToNV21", MPF_BGR24, MPF_NV21},
    {"BGR24ToI420", MPF_BGR24, MPF_I420},
    {"BGR24ToYUYV", MPF_BGR24, MPF_YUYV},
    {"NV12ToBGR24/Neon", MPF_NV12, MPF_BGR24, {.mode = MPP_MODE_NEON}},
    {"BGR24ToNV12/Neon", MPF_BGR24, MPF_NV12, {.mode = MPP_MODE_NEON}},
    {"NearestDown/RGB24", MPF_RGB24, MPF_RGB24, kNearest, kFull, kSmall},
    {"NearestUp/RGB24", MPF_RGB24, MPF_RGB24, kNearest, kSmall, kFull},
    {"NearestDown/NV21", MPF_NV21, MPF_NV21, kNearest, kFull, kSmall},
    // 2.2 passes.
    {"QuarterTurn/RGB24", MPF_RGB24, MPF_RGB24, {.geometry = MPP_TURN_90}, kFull, kTurned},
    {"QuarterTurn/NV21", MPF_NV21, MPF_NV21, {.geometry = MPP_TURN_90}, kFull, kTurned},
    // 3 passes.
    {"BilinearDown/RGB24", MPF_RGB24, MPF_RGB24, kBilinear, kFull, kSmall},
    {"BilinearUp/RGB24", MPF_RGB24, MPF_RGB24, kBilinear, kSmall, kFull},
    {"BilinearDown/NV21", MPF_NV21, MPF_NV21, kBilinear, kFull, kSmall},
};

// A picture's planes as a conversion takes them: interleaved chroma by its first U and its first V.
MBitmap planesOf(const presets::Picture& picture) {
    // This copies the description only: its planes point into the picture, which has to outlive
    // it.
    MBitmap bitmap = picture.bitmap();
    if (bitmap.format == MPF_NV21 || bitmap.format == MPF_NV12) {
        // Both chroma planes start at the same interleaved block, and so share its pitch.
        bitmap.plane[2] = bitmap.plane[1] = picture.blocks()[1].data();
        bitmap.pitch[2] = bitmap.pitch[1];
        // NV21 stores V before U, so U, plane 1, begins a byte in; in NV12 it is V, plane 2, that
        // does.
        ++bitmap.plane[bitmap.format == MPF_NV21 ? 1 : 2];
    }
    return bitmap;
}

void timeConversion(benchmark::State& state, const Conversion& conversion) {
    const MPPImageFormat from = {conversion.from, conversion.fromSize.width, conversion.fromSize.height};
    const MPPImageFormat to = {conversion.to, conversion.toSize.width, conversion.toSize.height};
    MPPParams params = conversion.params;
    // Overrides whatever the table says, so that every conversion is timed with the same strategy.
    params.strategy = MPP_STRATEGY_SPLIT;
    MPPHandle handle;
    // The destination format goes first. On refusal there is no handle to destroy, and no picture
    // has been made yet.
    if (MPPCreate(&to, &from, &params, &handle) != ZVE_OK) return state.SkipWithError("refused");

    const presets::Picture source = scene(from.format, from.width, from.height);
    const presets::Picture result(to.format, to.width, to.height);
    const MBitmap src = planesOf(source), dst = planesOf(result);
    const auto run = [&] {
        // Using the result keeps the call from being optimised away.
        benchmark::DoNotOptimize(MPProcess(handle, dst.plane, nullptr, dst.pitch, src.plane, src.pitch));
    };
    // Counted in destination pixels: a reduction to 1280 by 720 is measured against 921600, not
    // against the source's size.
    measure(state, run, to.width * to.height);
    MPPDestroy(handle);
}

// Exists for its initialiser, which registers the table during static initialisation. The lambdas
// hold references to the rows and run later, which works because the table has static storage.
[[maybe_unused]] const bool kRegistered = [] {
    for (const Conversion& conversion : kConversions) {
        add(std::string("convert/") + conversion.name,
            [&conversion](benchmark::State& state) { timeConversion(state, conversion); });
    }
    return true;
}();

}  // namespace
}  // namespace ozve::bench
