// What several of the geometric looks have in common.
#pragma once

#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/geometric/family.h"
#include "filters/toolkit/layers.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/keep_luma.h"
#include "resources/embedded/geometric.h"

namespace ozve::geometric {

// The grey behind the drawn figures: darker than usual, so that they stand out.
inline constexpr BlackAndWhiteMixer kBackdropGrey{0.3f, 0.5f, 0.3f, 0.5f, 0.1f, 0.7f};

constexpr Rgb negative(Rgb pixel) { return grey(255) - pixel; }

// A layer at 80 %, in double precision and with the fraction dropped.
constexpr int fourFifthsMix(int top, int base) { return toByte(base * 0.2 + top * 0.8); }

}  // namespace ozve::geometric
