// What several of the texture looks have in common.
#pragma once

#include "filters/toolkit/pixel_run.h"
#include "filters/toolkit/stages/keep_luma.h"

namespace ozve::texture {

inline constexpr BlackAndWhiteMixer kUsualGrey{0.4, 0.6, 0.4, 0.6, 0.2, 0.8};

// The run as it would be after a stage, to be blended with the run as it is.
template <class Stage>
PixelRun copyOf(PixelRun run, const Stage& stage) {
    run.apply(stage);
    return run;
}

// A layer of one colour, blended and then mixed in by percentMix.
template <class Blend>
constexpr ChannelTables solidLayer(Blend blend, Rgb colour, int percent) {
    return tabulateChannels(
        [&](Rgb base) { return perChannel(percentMix, perChannel(blend, colour, base), base, percent); });
}

}  // namespace ozve::texture
