#pragma once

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
};

}  // namespace ozve::test
