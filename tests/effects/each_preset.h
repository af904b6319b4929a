#pragma once

#include "effects/core/vocabulary/context.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::presets {

inline void PrintTo(const Preset* preset, std::ostream* out) { *out << preset->name; }

}  // namespace ozve::presets

namespace ozve::test {

// A test that runs once for every preset, as Suite.Test/family_name.
class EachPreset : public testing::TestWithParam<const presets::Preset*> {
public:
    static auto all() {
        std::vector<const presets::Preset*> pointers;
        for (const presets::Preset& each : presets::allPresets()) {
            pointers.push_back(&each);
        }
        return testing::ValuesIn(pointers);
    }

    static std::string nameOf(const testing::TestParamInfo<const presets::Preset*>& each) {
        return std::string(each.param->family) + "_" + std::string(each.param->name);
    }

protected:
    const presets::Preset& preset = *GetParam();

    // Some effects draw from the process's generator; every instance here starts it anew.
    EffectInstance fresh(const Picture& like) const {
        srand48(1);
        return {preset, like};
    }

    // Even room about a picture of `width` x `height` for the effect's margins, so that an output inside it asks for
    // no source beyond the bigger picture's edges.
    int roomForMargins(MPixelFormat format, int width, int height) const {
        int room = 0;
        for (int grown = 0; grown < 3; ++grown) {
            const Window window = fresh(testPicture(format, width + 2 * room, height + 2 * room)).handle()[0]->window;
            room = std::max(room, (std::max(window.marginRows, window.marginColumns) + 1) & ~1);
        }
        return room;
    }
};

}  // namespace ozve::test
