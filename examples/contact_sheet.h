#pragma once

#include <span>

#include "examples/photo.h"

namespace ozve::demo {

// The photo, and each effect of it, small and labelled. The effects run at full size.
Photo contactSheet(const Photo& photo, std::span<const presets::Preset* const> effects);

}  // namespace ozve::demo
