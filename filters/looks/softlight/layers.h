// What the family's looks share, beyond the toolkit's layers.
#pragma once

#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/softlight/family.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/layers.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/sampler.h"
#include "filters/toolkit/stages/keep_luma.h"
#include "filters/toolkit/texel_layers.h"

namespace ozve::softlight {

// The source pixels `shift` columns to the right of a run's. They stop at the rectangle's edge, so there may be fewer.
PixelRun sourceToTheRight(const Band& band, const PixelRun& run, int shift);

// For each channel, a table of (luma150, level): a gradient map of the pixel's luma, laid over it by
// lay(colour, level), and then a curve. Looking that up is one pass in place of three.
using LumaTables = std::array<PairTable, 3>;

template <class Lay>
void fillByLuma(LumaTables& tables, const ChannelTables& gradient, const ChannelTables& then, Lay lay) {
    const Lut *colours[] = {&gradient.r, &gradient.g, &gradient.b}, *curves[] = {&then.r, &then.g, &then.b};
    for (int c = 0; c < 3; ++c) {
        tables[c].fill([&](int luma, int level) { return (*curves[c])[lay((*colours[c])[luma], level)]; });
    }
}

void layByLuma(PixelRun& run, const LumaTables& tables);

// layAtOpacity with the fraction dropped.
void mixAtOpacity(PixelRun& run, const PixelRun& top, float opacity);

// TexelLayer, for a texture of one colour under every alpha. With the colour fixed, normalLayer(blend(colour, base),
// base, alpha, opacity) depends on the alpha and the base alone: one table a channel, whatever the alpha. A texture of
// more colours is laid by the TexelLayer.
class TintLayer {
public:
    template <class Blend>
    void build(Blend blend, float opacity, const Texture& texture) {
        general_.build(blend, opacity);
        tinted_ = oneColour(texture, colour_);
        clearKeepsBase_ = keepsBaseWhenClear(normalLayer, opacity);
        if (!tinted_) return;
        const int colours[] = {colour_.r, colour_.g, colour_.b};
        for (int c = 0; c < 3; ++c) {
            const Lut top = tabulate([&](int base) { return blend(colours[c], base); });
            byAlpha_[c].fill([&](int alpha, int base) { return normalLayer(top[base], base, alpha, opacity); });
        }
    }

    void lay(PixelRun& run, const Texels& texels) const;

private:
    static bool oneColour(const Texture& texture, Rgb& colour);

    TexelLayer general_;
    std::array<PairTable, 3> byAlpha_;
    Rgb colour_{};
    bool tinted_ = false, clearKeepsBase_ = false;
};

}  // namespace ozve::softlight
