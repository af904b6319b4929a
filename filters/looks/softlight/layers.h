// What the family's looks share, beyond the toolkit's layers.
#pragma once

#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/softlight/family.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/layers.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/sampler.h"
#include "filters/toolkit/stages/keep_luma.h"

namespace ozve::softlight {

// The source pixels `shift` columns to the right of a run's. They stop at the rectangle's edge, so there may be fewer.
PixelRun sourceToTheRight(const Band& band, const PixelRun& run, int shift);

// layAtOpacity with the fraction dropped.
void mixAtOpacity(PixelRun& run, const PixelRun& top, float opacity);

}  // namespace ozve::softlight
