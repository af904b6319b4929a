#include <ozve/effects/geometric.h>

#include "presets/families/families.h"

namespace ozve::presets {

std::vector<Preset> geometric() { return {}; }

}  // namespace ozve::presets
