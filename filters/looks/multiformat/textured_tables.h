#pragma once

#include "filters/looks/multiformat/classic.h"

namespace ozve::multiformat {

// The base of a filter in which each channel depends only on its own level and on its byte of the texture in slot 0.
struct TexturedTables {
    // By texel, and then by level: the textures are smooth, so a stretch of the picture needs few rows.
    PairTable red, green, blue;

    void paint(PixelRun& run, const Sampler& sampler) const {
        const Texels texels = sampler.under(run);
        run.apply([&](Rgb pixel, int x) {
            const Rgb texel = texels[x].rgb;
            return Rgb{red(texel.r, pixel.r), green(texel.g, pixel.g), blue(texel.b, pixel.b)};
        });
    }

    ZVEResult process(const Band& band) const {
        Sampler sampler;
        ZVE_TRY(stretchOverPicture(sampler, band.ctx.resources[0], band));
        forEachRun(band, [&](PixelRun& run) { paint(run, sampler); });
        return ZVE_OK;
    }
};

}  // namespace ozve::multiformat
