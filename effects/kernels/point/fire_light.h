#pragma once

#include "effects/core/vocabulary/band.h"

namespace ozve::point {

// Shows brightness as heat: from black through red and yellow to white.
struct FireLight {
    // Each channel's share of the luma, rounded on its own. They add up to 255 at most.
    static constexpr ChannelTables kShares = tabulateChannels([](Rgb p) {
        return (Rgb{76 * p.r, 150 * p.g, 29 * p.b} + grey(127)) / 255;
    });

    static constexpr Rgb flameAt(int heat) { return clampBytes(grey(3 * heat) - Rgb{0, 255, 510}); }

    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::point
