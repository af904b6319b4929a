// Every preset, as effect/FAMILY/NAME on its first format, and on NV21 too if it takes that; and some of them at three
// sizes, as size/NAME/MEGAPIXELS.
#include <algorithm>
#include <string>

#include <ozve/effects/neighbourhood.h>
#include <ozve/effects/spatial.h>

#include "bench/pass.h"
#include "presets/effect_instance.h"

namespace ozve::bench {
namespace {

using namespace presets;

template <class Create>
void timeEffect(benchmark::State& state, const Picture& source, Create create) {
    Picture result = source;
    const EffectInstance instance = create(source);
    if (instance.created() != ZVE_OK || instance.render(result, source) != ZVE_OK)
        return state.SkipWithError("refused");
    measure(
        state, [&] { (void)instance.render(result, source); }, double(source.width()) * source.height());
}

void addPreset(const Preset& preset, MPixelFormat format, const std::string& suffix) {
    add("effect/" + std::string(preset.family) + "/" + std::string(preset.name) + suffix,
        [&preset, format](benchmark::State& state) {
            const auto create = [&](const Picture& like) { return EffectInstance(preset, like); };
            const Picture source = scene(format);
            timeEffect(state, source, create);
            state.counters["set-up"] = timeInPasses([&] { create(source); });
        });
}

// Time per pixel should not depend on the picture's size.
void addSizes(const char* name) {
    for (const std::pair<int, int>& size : {std::pair{1152, 864}, {4000, 3000}, {8000, 6000}}) {
        // Named one by one: clang 14 does not let a lambda capture a structured binding.
        const int width = size.first, height = size.second;
        add("size/" + std::string(name) + "/" + std::to_string((width * height + 500000) / 1000000) + "MP",
            [name, width, height](benchmark::State& state) {
                const Preset& preset = *findPreset(name);
                timeEffect(state, scene(preset.formats.front(), width, height),
                           [&](const Picture& like) { return EffectInstance(preset, like); });
            });
    }
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const Preset& preset : allPresets()) {
        addPreset(preset, preset.formats.front(), "");
        if (std::count(preset.formats.begin() + 1, preset.formats.end(), MPF_NV21))
            addPreset(preset, MPF_NV21, "/NV21");
    }
    for (const char* name : {"NegativeLut", "Blur", "WarmLomo", "Flare07", "A10", "ShardsBW", "GaussBlur"})
        addSizes(name);
    // How the cost grows: with the taps of a weighted blur and the length of a streak, and hardly at all with the
    // radius of a box.
    const auto addSpread = [](std::string name, EffectId id, auto params) {
        add("effect/" + name, [id, params](benchmark::State& state) {
            timeEffect(state, scene(MPF_RGB24), [&](const Picture& like) { return EffectInstance(id, params, like); });
        });
    };
    for (const uint32_t radius : {1, 5, 10, 20, 40}) {
        addSpread("neighbourhood/GaussBlur/taps:" + std::to_string(2 * radius + 1), ZVE_EFFECT_GaussBlur,
                  GaussBlurParams{radius});
    }
    for (const int radius : {2, 10, 40, 100}) {
        addSpread("neighbourhood/Definition/radius:" + std::to_string(radius), ZVE_EFFECT_Definition,
                  DefinitionParams{radius, 60, 50});
    }
    for (const int32_t level : {10, 40, 100}) {
        addSpread("neighbourhood/MotionBlur/level:" + std::to_string(level), ZVE_EFFECT_MotionBlur,
                  FilterParamBlock{.size = 15, .intensity = 100, .level = level});
    }
    for (const int radius : {1, 10, 100, 300}) {
        addSpread("spatial/Blur/radius:" + std::to_string(radius), ZVE_EFFECT_Blur, BlurParams{radius});
    }
    add("chain/ThreeTables", [](benchmark::State& state) {
        timeEffect(state, scene(MPF_RGB24), [](const Picture& like) {
            return EffectInstance({{ZVE_EFFECT_WarmTintLut}, {ZVE_EFFECT_SolarizeLut}, {ZVE_EFFECT_NegativeLut}}, like);
        });
    });
    return true;
}();

}  // namespace
}  // namespace ozve::bench
