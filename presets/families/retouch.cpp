#include <ozve/effects/retouch.h>

#include "presets/families/families.h"

namespace ozve::presets {

std::vector<Preset> retouch() { return {}; }

}  // namespace ozve::presets
