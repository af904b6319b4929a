#include <ozve/effects/tone.h>

#include "presets/families/families.h"

namespace ozve::presets {

std::vector<Preset> tone() { return {}; }

}  // namespace ozve::presets
