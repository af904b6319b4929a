/*
 * Turns a picture to grey and tones it. The tint and the contrast curve share one table, filled by
 * prepare.
 */
#include "effects/setup/tables/spline.h"
#include "filters/looks/texture/family.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/keep_luma.h"

namespace ozve::texture {
namespace {

// A contrasty black-and-white print in a faint sepia.
struct BWSepia {
    static constexpr Rgb kSepia{143, 130, 121};

    ChannelTables toning;

    ZVEResult prepare(const EffectCtx&) {
        toning = tintByLuma(kSepia).then(spline({{0, 0}, {86, 74}, {187, 225}, {255, 255}}));
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        // toning takes each channel by itself, so the three must hold the same level before it, or
        // colour would come through.
        run.apply([](Rgb pixel) { return grey(lightness(pixel)); });
        run.apply(toning);
    }
};

}  // namespace

constexpr Effect kBWSepia = lookRow<BWSepia>(ZVE_EFFECT_BWSepia, BWSepia_RGB);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(BWSepia_RGB, texture::BWSepia)
