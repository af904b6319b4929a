// A picture as the example holds it. Whatever goes wrong is thrown, with a message for the user.
#pragma once

#include <string>
#include <vector>

#include "presets/preset.h"

namespace ozve::demo {

struct Photo {
    int width, height;
    std::vector<uint8_t> rgb;  // tight rows

    uint8_t* at(int x, int y) { return &rgb[3 * (size_t(y) * width + x)]; }
    const uint8_t* at(int x, int y) const { return &rgb[3 * (size_t(y) * width + x)]; }
};

// Any PNG; the name "scene" gives the sample scene.
Photo load(const std::string& path);
void save(const Photo& photo, const std::string& path);

Photo applyEffect(const presets::Preset& preset, const Photo& photo);

// Throws unless the library's result is ZVE_OK.
void check(ZVEResult result, const std::string& what);

}  // namespace ozve::demo
