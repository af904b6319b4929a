#include "presets/preset.h"

#include <algorithm>

#include "presets/families/families.h"

namespace ozve::presets {

const std::vector<Preset>& allPresets() {
    static const std::vector<Preset> all = [] {
        const std::pair<const char*, std::vector<Preset> (*)()> families[] = {{"point", point},
                                                                              {"spatial", spatial},
                                                                              {"retouch", retouch},
                                                                              {"adjustments", adjustments},
                                                                              {"tone", tone},
                                                                              {"multiformat", multiformat},
                                                                              {"layered", layered},
                                                                              {"texture", texture},
                                                                              {"softlight", softlight},
                                                                              {"geometric", geometric},
                                                                              {"neighbourhood", neighbourhood}};
        std::vector<Preset> joined;
        for (const auto& [family, rows] : families) {
            for (Preset& preset : rows()) {
                preset.family = family;
                joined.push_back(std::move(preset));
            }
        }
        return joined;
    }();
    return all;
}

const Preset* findPreset(std::string_view name) {
    const auto found = std::ranges::find(allPresets(), name, &Preset::name);
    return found == allPresets().end() ? nullptr : &*found;
}

}  // namespace ozve::presets
