// Lookups over a run, a channel at a time. That is about twice as quick as a pass of PixelRun::apply, which has all
// three channels and all three tables in one loop.
#pragma once

#include "effects/core/vocabulary/lut.h"
#include "filters/toolkit/pixel_run.h"

namespace ozve {

inline void lookUp(PixelRun& run, const Lut& red, const Lut& green, const Lut& blue) {
    const Lut* tables[] = {&red, &green, &blue};
    for (int c = 0; c < 3; ++c) {
        const Lut& table = *tables[c];
        int16_t* levels = run.channel[c];
        for (int i = 0, count = run.count; i < count; ++i)
            levels[i] = int16_t(table[levels[i]]);
    }
}

inline void lookUp(PixelRun& run, const ChannelTables& tables) { lookUp(run, tables.r, tables.g, tables.b); }
inline void lookUp(PixelRun& run, const Lut& table) { lookUp(run, table, table, table); }

}  // namespace ozve
