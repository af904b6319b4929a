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

// For each channel, a table of (luma150, level): a gradient map of the pixel's luma, laid over it by
// lay(colour, level), and then a curve. Looking that up is one pass in place of three.
using LumaTables = std::array<PairTable, 3>;

template <class Lay>
void fillByLuma(LumaTables& tables, const ChannelTables& gradient, const ChannelTables& then, Lay lay) {
    const Lut *colours[] = {&gradient.r, &gradient.g, &gradient.b}, *curves[] = {&then.r, &then.g, &then.b};
    for (int c = 0; c < 3; ++c) {
        tables[c].fill([&](int luma, int level) { return (*curves[c])[lay((*colours[c])[luma], level)]; });
    }
}

void layByLuma(PixelRun& run, const LumaTables& tables);

// layAtOpacity with the fraction dropped.
void mixAtOpacity(PixelRun& run, const PixelRun& top, float opacity);

}  // namespace ozve::softlight
