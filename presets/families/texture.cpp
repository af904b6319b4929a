#include <ozve/effects/texture.h>

#include "presets/families/families.h"

namespace ozve::presets {

std::vector<Preset> texture() { return {}; }

}  // namespace ozve::presets
