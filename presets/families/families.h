/*
 * Declares one function for each family of presets. Each takes no arguments and returns its list
 * by value, so callers own the result.
 */
#pragma once

#include "presets/preset.h"

namespace ozve::presets {

std::vector<Preset> point();
std::vector<Preset> spatial();
std::vector<Preset> retouch();
std::vector<Preset> adjustments();
std::vector<Preset> tone();
std::vector<Preset> multiformat();
std::vector<Preset> layered();
std::vector<Preset> texture();
std::vector<Preset> softlight();
std::vector<Preset> geometric();
std::vector<Preset> neighbourhood();

}  // namespace ozve::presets
