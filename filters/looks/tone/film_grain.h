#pragma once

#include "filters/toolkit/frames.h"

namespace ozve::tone {

// Grain under a look. Its generator is the context's, so it runs on from call to call.
struct FilmGrain {
    int strength;  // as nextGrain takes it

    static void restart(EffectCtx& ctx);

    // forEachRun, with the grain added before `look` sees the run.
    ZVEResult paint(const Band& band, RunFunction look) const;
};

}  // namespace ozve::tone
