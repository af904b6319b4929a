#include <ozve/effects/layered.h>

#include "presets/families/families.h"

namespace ozve::presets {

std::vector<Preset> layered() { return {}; }

}  // namespace ozve::presets
