#include <ozve/effects/softlight.h>

#include "presets/families/families.h"

namespace ozve::presets {

std::vector<Preset> softlight() { return {}; }

}  // namespace ozve::presets
