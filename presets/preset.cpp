/*
 * Joins the families' tables into one list, built on first use, and looks presets up in it by
 * name. It also makes the parameter block whose overlay is a painted second picture.
 */
#include "presets/preset.h"

#include <algorithm>
#include <cmath>

#include "presets/families/families.h"
#include "presets/picture.h"

namespace ozve::presets {

ParamBlock withSecondPicture(int width, int height, MPixelFormat format) {
    const auto sky = std::make_shared<Picture>(format, width, height);
    std::vector<double> ridge(width);
    for (int x = 0; x < width; ++x) {
        // The ridge stays between 0.625 and 0.815 of the height. Using x / width keeps its shape
        // at any size.
        ridge[x] = 0.72 + 0.07 * std::sin(7.0 * x / width) + 0.025 * std::sin(23.0 * x / width + 1);
    }
    sky->paint([&](int x, int y) {
        const double down = double(y) / height;
        if (down > ridge[x]) return Picture::Samples{24, 30, int(110 - 70 * down)};
        // Sky is painted only down to the ridge, so red peaks near 30 + 270 * 0.815 = 250 and fits
        // a byte.
        return Picture::Samples{int(30 + 270 * down), int(50 + 130 * down), int(130 - 70 * down)};
    });
    // The block holds a bare pointer to the bitmap inside sky, so the shared pointer travels with
    // it; the overlay is valid only while a copy of this ParamBlock lives.
    return {FilterParamBlock{.intensity = 100, .overlay = &sky->bitmap()}, {sky}};
}

const std::vector<Preset>& allPresets() {
    // Built once and never changed, so the pointers from findPreset() stay valid until the
    // program's static objects are destroyed.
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
                // The name is a string literal, so the view outlives the local table.
                preset.family = family;
                joined.push_back(std::move(preset));
            }
        }
        return joined;
    }();
    return all;
}

const Preset* findPreset(std::string_view name) {
    // Compares whole names, case included, in family order.
    const auto found = std::ranges::find(allPresets(), name, &Preset::name);
    return found == allPresets().end() ? nullptr : &*found;
}

}  // namespace ozve::presets
