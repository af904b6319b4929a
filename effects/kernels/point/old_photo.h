#pragma once

#include "effects/core/vocabulary/band.h"

namespace ozve::point {

// A faded sepia print.
struct OldPhoto {
    // On YUV a pixel's lightness is estimated as Y - kLightnessBias + ((kTermOfU[U] + kTermOfV[V]) >> 7).
    static constexpr int kLightnessBias = 89;
    static constexpr auto kTermOfU = tableOf<uint16_t>([](int u) { return toInt(u * 60.928); });
    static constexpr auto kTermOfV = tableOf<uint16_t>([](int v) { return toInt(v * 29.3504); });

    ChannelTables tones;  // the image's own samples, R, G, B or Y, U, V, for each lightness

    ZVEResult prepare(const EffectCtx& ctx);
    ZVEResult generic(const Band& band) const;
};

}  // namespace ozve::point
