// What several of the texture looks have in common.
#pragma once

#include "filters/toolkit/layers.h"
#include "filters/toolkit/pixel_run.h"
#include "filters/toolkit/stages/keep_luma.h"

namespace ozve::texture {

// A layer of one colour, blended and then mixed in by percentMix.
template <class Blend>
constexpr ChannelTables solidLayer(Blend blend, Rgb colour, int percent) {
    return tabulateChannels(
        [&](Rgb base) { return perChannel(percentMix, perChannel(blend, colour, base), base, percent); });
}

}  // namespace ozve::texture
