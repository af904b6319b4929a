// The image engine against one instance of the same effect, the texture blends, and the rotations.
#include "bench/pass.h"
#include "presets/effect_instance.h"
#include "presets/engine.h"

namespace ozve::bench {
namespace {

using namespace presets;

// At 12 megapixels. Both make their instances anew, and both leave the result in the host's image.
void timeMode(benchmark::State& state, uint32_t mode, const Preset& sameEffect) {
    constexpr int kLargeWidth = 4000, kLargeHeight = 3000;
    // Given to both measurements, so that passes are counted in this picture's 12 million pixels.
    constexpr double kPixels = double{kLargeWidth} * kLargeHeight;
    const Picture source = scene(MPF_RGB24, kLargeWidth, kLargeHeight);
    Picture picture = source;
    const Engine engine(mode, picture);
    // One untimed run comes first, so that a refusal is reported rather than measured.
    if (engine.run(picture) != ZVE_OK) return state.SkipWithError("refused");
    measure(
        state, [&] { (void)engine.run(picture); }, kPixels);

    // Building the instance inside the timed call puts its set-up into the cost.
    const double alone =
        timeInPasses([&] { (void)EffectInstance(sameEffect, source).render(picture, source); }, kPixels);
    // Above 1 when the engine is faster: 6 passes alone against 2 give 3. It has to follow
    // measure, whose figure it reads.
    state.counters["speed-up"] = alone / state.counters["passes"];
}

using Blend = ZVEResult (*)(const MBitmap* image, const MBitmap* texture);

void addBlend(const std::string& name, MPixelFormat textureFormat, Blend blend) {
    for (const auto& [suffix, format] : {std::pair{"/RGB24", MPF_RGB24}, {"/NV21", MPF_NV21}}) {
        // The binding called format is copied by an initialiser, because some compilers do not let
        // a lambda capture a structured binding.
        add("engine/blend/" + name + suffix, [=, format = format](benchmark::State& state) {
            const Picture image = scene(format), texture = scene(textureFormat);
            measure(state, [&] { (void)blend(&image.bitmap(), &texture.bitmap()); });
        });
    }
}

void timeRotator(benchmark::State& state) {
    const Picture source = scene(MPF_BGR24), result = source;
    const uint8_t black[4]{};
    // The same 10 as in InOneCall below, so that the two rotations compare.
    const ZVERotateParams params{10, black};
    ZVERotateHandle* handle = nullptr;
    if (ZVERotateCreate(&handle, &source.bitmap(), &result.bitmap(), &params) != ZVE_OK)
        return state.SkipWithError("refused");
    // The handle is made once, outside the timing, so only the processing is measured, whereas
    // InOneCall pays for everything in each call.
    measure(state, [&] { (void)ZVERotateProcess(handle, &source.bitmap(), &result.bitmap(), nullptr); });
    (void)ZVERotateDestroy(handle);
}

[[maybe_unused]] const bool kRegistered = [] {
    // Each first name is both the benchmark's label and the preset to look up. The result of
    // findPreset is used unchecked, so the name has to be that of an existing preset.
    const std::pair<const char*, uint32_t> heavierModes[] = {{"Crayon", ZVE_MODE_CRAYON},
                                                             {"ComplexionOptimizing", ZVE_MODE_COMPLEXION},
                                                             {"RE_WarmLomo", ZVE_MODE_UNDO_WARM_LOMO}};
    for (const auto& each : heavierModes) {
        // The pair is captured by value because heavierModes is local to this initialiser and gone
        // by the time the benchmark runs.
        add(std::string("engine/mode/") + each.first,
            [each](benchmark::State& state) { timeMode(state, each.second, *findPreset(each.first)); });
    }

    // The image is passed twice in each of these blends, so there is no separate result bitmap.
    addBlend("Alpha", MPF_BGRA32,
             [](auto image, auto texture) { return ZVEMergeBitmap(image, image, texture, 0, nullptr, 50); });
    addBlend("Screen", MPF_BGR24,
             [](auto image, auto texture) { return ZVEMergeBitmap_Screen(image, image, texture, nullptr, 50); });
    addBlend("RemoveScreen", MPF_BGR24,
             [](auto image, auto texture) { return ZVERemoveBitmap_Screen(image, image, texture, nullptr, 50); });
    addBlend("SoftLight", MPF_BGRA32,
             [](auto image, auto texture) { return ZVEMergeBitmap_SoftLight(image, image, texture, 0, nullptr); });

    add("engine/rotate/ByRectangles", timeRotator);
    add("engine/rotate/InOneCall", [](benchmark::State& state) {
        const Picture source = scene(MPF_RGB24), result = source;
        measure(state, [&] { (void)ZVE_RotateImage(&source.bitmap(), 10, 0, &result.bitmap()); });
    });
    return true;
}();

}  // namespace
}  // namespace ozve::bench
