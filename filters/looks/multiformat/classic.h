// What the classic filters have in common.
#pragma once

#include "filters/looks/multiformat/family.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/sampler.h"

namespace ozve::multiformat {

// The row of a filter for camera frames: RGB, NV21 and YUYV.
template <class Work>
constexpr Effect cameraRow(EffectId id, Route rgb, ZVEFilter* nv21, ZVEFilter* yuyv, ParamShape params = {}) {
    return {id, params, kAllButPacked422 | kPacked422, prepare<Work>, {{rgb, {kNv21, nv21}, {kYuyv, yuyv}}}};
}

// The row of a filter that undoes one of those.
template <class Work>
constexpr Effect undoingRow(EffectId id, ZVEFilter* rgb24, ZVEFilter* nv21) {
    return {id, {}, kAllButPacked422, prepare<Work>, {{{kAny24Bit, rgb24}, {kNv21, nv21}}}};
}

// The row of a filter for photographs: 24-bit RGB, NV21 and I420.
template <class Work>
constexpr Effect photoRow(EffectId id, ZVEFilter* rgb24, ZVEFilter* nv21, Route i420, ParamShape params = {},
                          Layouts accepts = kAllButPacked422) {
    return {id, params, accepts, prepare<Work>, {{{kAny24Bit, rgb24}, {kNv21, nv21}, i420}}};
}

// What some of those limit creation to.
inline constexpr Layouts kPhotoLayouts = kAny24Bit | kNv21 | kI420;

inline bool isInside(const EffectCtx& ctx, int x, int y) {
    return x >= 0 && x < ctx.srcWidth && y >= 0 && y < ctx.srcHeight;
}

// Three curves, stored as 256 entries of B, G, R.
ChannelTables bgrCurves(const uint8_t* entries);

// The same from entries of R, G, B, A.
ChannelTables rgbaCurves(const uint8_t* entries);

// A strength for strengthMix, from a filter that limits it to 0..100 on RGB and lets it extrapolate on YUV.
int extrapolatingStrength(const EffectCtx& ctx, int strength);

// The curves, as far as a strength goes.
ChannelTables atStrength(const ChannelTables& curves, int strength);

// Stretches a texture over the whole picture. The pixels of a YUYV pair share the first one's texel.
ZVEResult stretchOverPicture(Sampler& sampler, const Texture& texture, const Band& band);

// Replaces each pixel by a colour, or a grey, that a table gives for one measure of its brightness.
template <class Measure, class Map>
[[gnu::always_inline]] inline void paintByLevel(PixelRun& run, Measure levelOf, const Map& map) {
    for (int i = 0; i < run.count; ++i) {
        run.channel[0][i] = int16_t(levelOf(run.at(i)));
    }
    if constexpr (std::is_same_v<Map, Lut>) {
        std::transform(run.channel[0], run.channel[0] + run.count, run.channel[0],
                       [&](int level) { return map[level]; });
        run.apply([](Rgb pixel) { return grey(pixel.r); });
    } else {
        run.apply([&](Rgb pixel) { return map[pixel.r]; });
    }
}

// Turns a YUV band grey, with its luma through a curve.
ZVEResult toneLuma(const Band& band, const Lut& curve);

// On RGB565 the filters read each channel with the top bits of the next one below it, in place of zeros.
constexpr Rgb unmasked565(Rgb p) { return {p.r | p.g >> 5, p.g | p.b >> 6, p.b}; }

// forEachSampleRun for the YUYV filters in which a pair's second pixel is painted from the first one's new chroma.
void forEachChainedPairRun(const Band& band, RunFunction paint);

}  // namespace ozve::multiformat
