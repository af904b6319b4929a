// Lookups over a run, a channel at a time, as PixelRun::apply does for ChannelTables.
#pragma once

#include "effects/core/vocabulary/lut.h"
#include "filters/toolkit/pixel_run.h"

namespace ozve {

inline void lookUp(PixelRun& run, const Lut& red, const Lut& green, const Lut& blue) { run.lookUp(red, green, blue); }
inline void lookUp(PixelRun& run, const ChannelTables& tables) { lookUp(run, tables.r, tables.g, tables.b); }
inline void lookUp(PixelRun& run, const Lut& table) { lookUp(run, table, table, table); }

}  // namespace ozve
