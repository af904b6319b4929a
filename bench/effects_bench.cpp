// Every preset, as effect/FAMILY/NAME on its first format, and on NV21 too if it takes that.
#include <algorithm>

#include "bench/pass.h"
#include "presets/effect_instance.h"

namespace ozve::bench {
namespace {

using namespace presets;

template <class Create>
void timeEffect(benchmark::State& state, MPixelFormat format, Create create) {
    const Picture source = scene(format);
    Picture result = source;
    const EffectInstance instance = create(source);
    if (instance.created() != ZVE_OK || instance.render(result, source) != ZVE_OK)
        return state.SkipWithError("refused");
    measure(state, [&] { (void)instance.render(result, source); });
    state.counters["set-up"] = timeInPasses([&] { create(source); });
}

void addPreset(const Preset& preset, MPixelFormat format, const std::string& suffix) {
    add("effect/" + std::string(preset.family) + "/" + std::string(preset.name) + suffix,
        [&preset, format](benchmark::State& state) {
            timeEffect(state, format, [&](const Picture& like) { return EffectInstance(preset, like); });
        });
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const Preset& preset : allPresets()) {
        addPreset(preset, preset.formats.front(), "");
        if (std::count(preset.formats.begin() + 1, preset.formats.end(), MPF_NV21))
            addPreset(preset, MPF_NV21, "/NV21");
    }
    add("chain/ThreeTables", [](benchmark::State& state) {
        timeEffect(state, MPF_RGB24, [](const Picture& like) {
            return EffectInstance({{ZVE_EFFECT_WarmTintLut}, {ZVE_EFFECT_SolarizeLut}, {ZVE_EFFECT_NegativeLut}}, like);
        });
    });
    return true;
}();

}  // namespace
}  // namespace ozve::bench
