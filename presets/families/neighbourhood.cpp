#include <ozve/effects/neighbourhood.h>

#include "presets/families/families.h"

namespace ozve::presets {

std::vector<Preset> neighbourhood() { return {}; }

}  // namespace ozve::presets
