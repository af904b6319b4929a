#include <ozve/effects/multiformat.h>

#include "presets/families/families.h"

namespace ozve::presets {

std::vector<Preset> multiformat() { return {}; }

}  // namespace ozve::presets
