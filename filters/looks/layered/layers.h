// What the layered looks have in common: their greys, and a texture laid over a run.
#pragma once

#include "filters/toolkit/layers.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/pixel_bytes.h"
#include "filters/toolkit/sampler.h"
#include "filters/toolkit/stages/keep_luma.h"

namespace ozve::layered {

// Two more black-and-white films. The precision of the weights decides which way an exact half is rounded.
inline constexpr BlackAndWhiteMixer kDarkFilm{0.3f, 0.5, 0.3f, 0.5, 0.1f, 0.7f};
inline constexpr BlackAndWhiteMixer kLightFilm{0.5, 0.7f, 0.5, 0.7f, 0.3f, 0.9f};

// Black and white, and then a colour for every grey.
struct Monochrome {
    BlackAndWhiteMixer film;
    ChannelTables tones;

    void operator()(PixelRun& run) const;
};

// Lays the texels under a run over it, by blend(top, base, alpha) on each channel.
template <class Blend>
[[gnu::always_inline]] inline void layTexture(PixelRun& run, const Sampler& sampler, Blend blend) {
    const Texels texels = sampler.under(run);
    run.apply([&](Rgb pixel, int x) { return perChannel(blend, texels[x].rgb, pixel, texels[x].alpha); });
}

// percentMixRounded for up to 255 percent: above 100 it extrapolates.
constexpr int percentMixClamped(int top, int base, int percent) {
    return over100(clampTo(top * percent + base * (100 - percent) + 50, 0, 255 * 100));
}

// The same in double precision, with the fraction dropped.
constexpr int percentMixDouble(int top, int base, int percent) {
    return toByte(percent * top / 100.0 + base * (1 - percent / 100.0));
}

// AxisStretch::inFloats, but the offset is added before the fraction is dropped.
inline int offsetInFloats(const AxisStretch& axis, int position) {
    return toInt(float(position - axis.origin) * float(axis.extent) / float(axis.span) + float(axis.offset));
}

// The two axes of a part of a texture that is laid over the whole picture.
struct Axes {
    AxisStretch across, down;

    Axes(const EffectCtx& ctx, const MRect& part)
        : across{0, ctx.srcWidth, part.left, widthOf(part)}, down{0, ctx.srcHeight, part.top, heightOf(part)} {}
};

}  // namespace ozve::layered
