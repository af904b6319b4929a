#pragma once

#include <ozve/types.h>

#include <array>

namespace ozve::analysis {

// Of red, green and blue; 1024 is 1.
using WhiteBalanceGains = std::array<int32_t, 3>;

struct LightColour {
    int temperature, tint;
};

// The light that positive gains make neutral.
LightColour WBGainToTemperatureTint(const WhiteBalanceGains& gains);

}  // namespace ozve::analysis
