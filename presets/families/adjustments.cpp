#include <ozve/effects/adjustments.h>

#include "presets/families/families.h"

namespace ozve::presets {

std::vector<Preset> adjustments() {
    return {
        {"ColorBalance", ZVE_EFFECT_ColorBalance, ColorBalanceParams{{0, 0, 20}, {25, 0, -20}, {10, 0, -10}, 1}},
        {"SelectiveColor", ZVE_EFFECT_SelectiveColor,
         SelectiveColorParams{.cyan = {-40, 10, 30, 40, 50, -10, -10, 5, 20},
                              .magenta = {20, 30, -30, 10, 20, 30, 5, -5, 10},
                              .yellow = {30, -20, 40, -30, -50, 10, 20, 5, -15},
                              .black = {0, 10, 10, 0, 20, 0, -5, 0, 5}}},
    };
}

}  // namespace ozve::presets
