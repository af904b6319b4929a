#include <ozve/effects/spatial.h>

#include "presets/families/families.h"

namespace ozve::presets {

std::vector<Preset> spatial() {
    const Formats everyFormat = kRgbFormats + kYuvFormats + kGreyFormats;
    return {
        {"Despeckle", ZVE_EFFECT_Despeckle, {}, kNeedsDistinctBuffers, everyFormat},
    };
}

}  // namespace ozve::presets
