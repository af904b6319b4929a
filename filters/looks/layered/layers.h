// What the layered looks have in common: their greys, and a texture laid over a run.
#pragma once

#include "filters/toolkit/look.h"
#include "filters/toolkit/sampler.h"
#include "filters/toolkit/stages/keep_luma.h"

namespace ozve::layered {

// Three black-and-white films. The precision of the weights decides which way an exact half is rounded.
inline constexpr BlackAndWhiteMixer kDarkFilm{0.3f, 0.5, 0.3f, 0.5, 0.1f, 0.7f};
inline constexpr BlackAndWhiteMixer kPlainFilm{0.4, 0.6, 0.4, 0.6, 0.2, 0.8};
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

// Lays another run of the same place over a run, by blend(top, base) on each channel.
template <class Blend>
[[gnu::always_inline]] inline void layRun(PixelRun& run, const PixelRun& top, Blend blend) {
    run.apply([&](Rgb pixel, int x) { return perChannel(blend, top[x], pixel); });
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

// Where the channels of a 24- or 32-bit pixel lie, for the looks that move pixels.
struct PixelBytes {
    int size, red, blue;

    explicit PixelBytes(const EffectCtx& ctx)
        : size(ctx.is(kAny24Bit) ? 3 : 4), red(ctx.is(kRgb24 | kRgba32) ? 0 : 2), blue(2 - red) {}

    Rgb load(const uint8_t* pixel) const { return {pixel[red], pixel[1], pixel[blue]}; }

    void store(uint8_t* pixel, Rgb colour) const {
        pixel[red] = uint8_t(colour.r);
        pixel[1] = uint8_t(colour.g);
        pixel[blue] = uint8_t(colour.b);
    }

    void copyFourthByte(uint8_t* to, const uint8_t* from) const {
        if (size == 4) to[3] = from[3];
    }

    void copy(uint8_t* to, const uint8_t* from) const {
        std::memmove(to, from, 3);
        copyFourthByte(to, from);
    }
};

}  // namespace ozve::layered
