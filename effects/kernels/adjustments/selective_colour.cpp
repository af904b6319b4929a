/*
 * Registers the selective colour effect; the look itself comes from the toolkit stage, which takes
 * its parameters from the host.
 */
#include "effects/kernels/adjustments/family.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/selective_color_effect.h"

namespace ozve::adjustments {

constexpr Effect kSelectiveColor =
    lookRow<SelectiveColor>(ZVE_EFFECT_SelectiveColor, SelectiveColor_RGB, kTakes<SelectiveColorParams>);

}  // namespace ozve::adjustments

ZVE_DEFINE_FILTER(SelectiveColor_RGB, SelectiveColor)
