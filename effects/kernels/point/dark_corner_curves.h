// The fixed colour curves of the dark-corner effect's modes.
#pragma once

#include "effects/core/vocabulary/lut.h"

namespace ozve::point {

ChannelTables warmContrastCurves();
ChannelTables crossProcessCurves();
ChannelTables fadedFilmCurves();

}  // namespace ozve::point
