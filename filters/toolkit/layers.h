// Textures placed on the picture at set-up, and the passes that lay them over a run.
#pragma once

#include "filters/toolkit/blends.h"
#include "filters/toolkit/frames.h"
#include "filters/toolkit/sampler.h"

namespace ozve {

// Stretches the texture in `slot` over the whole picture once, for every call.
ZVEResult place(Sampler& sampler, EffectCtx& ctx, int slot, const Stretch& how = {});

// The run as it would be after one more stage.
template <class Stage>
PixelRun after(PixelRun run, Stage&& stage) {
    run.apply(stage);
    return run;
}

// Tables one of the single-precision layers for a top that is opaque. Looking it up is quicker than computing it.
void fillOpaque(PairTable& table, int (*layer)(int top, int base, int alpha, float opacity), float opacity);

// A blend with tables for each channel on the base before it and on the result after it, folded into one lookup a
// channel: after(blend(top, before(base))).
class ChannelBlend {
public:
    template <class Blend>
    void fill(Blend blend, const ChannelTables& after, const ChannelTables& before = ChannelTables::all(kIdentity)) {
        const Lut* const afters[] = {&after.r, &after.g, &after.b};
        const Lut* const befores[] = {&before.r, &before.g, &before.b};
        for (int c = 0; c < 3; ++c) {
            channels_[c].fill([&](int top, int base) { return (*afters[c])[blend(top, (*befores[c])[base])]; });
        }
    }

    Rgb operator()(Rgb top, Rgb base) const {
        return {channels_[0](top.r, base.r), channels_[1](top.g, base.g), channels_[2](top.b, base.b)};
    }

private:
    std::array<PairTable, 3> channels_;
};

// A layer of one colour, blended and then mixed in by alphaLayer256.
template <class Blend>
constexpr ChannelTables solidLayer256(Blend blend, Rgb colour, int alpha) {
    return tabulateChannels(
        [&](Rgb base) { return perChannel(alphaLayer256, perChannel(blend, colour, base), base, alpha); });
}

// Lays another run of the same place over a run, by blend(top, base) on each channel.
template <class Blend>
[[gnu::always_inline]] inline void layRun(PixelRun& run, const PixelRun& top, Blend blend) {
    run.apply([&](Rgb pixel, int x) { return perChannel(blend, top[x], pixel); });
}

// Blends a layer into the run in full, by a table of (layer, base).
void blend(PixelRun& run, const PairTable& mode, const Texels& layer);
void blend(PixelRun& run, const PairTable& mode, const PixelRun& layer);
void blend(PixelRun& run, const ChannelBlend& mode, const Texels& layer);

// The run as that would leave it.
PixelRun blended(PixelRun run, const PairTable& mode, const Texels& layer);

// The same by the texels' alpha and an opacity, as normalLayer mixes.
void blendAtOpacity(PixelRun& run, const PairTable& mode, const Texels& layer, float opacity);

// Lays `top` over the run by the texels' alpha, or by their red as a mask, as alphaLayer255 mixes.
void layByAlpha(PixelRun& run, const PixelRun& top, const Texels& texels);
void layByMask(PixelRun& run, const PixelRun& top, const Texels& mask);

// Lays `top` over the run at one opacity, as normalLayer mixes.
void layAtOpacity(PixelRun& run, const PixelRun& top, float opacity);

// Replaces each pixel of a grey run by its colour in a gradient map.
void colourGreys(PixelRun& run, const ChannelTables& gradient);

// A gradient map with the three levels of each entry in one word, so that a grey costs one lookup: quicker by half.
class PackedGradient {
public:
    void pack(const ChannelTables& gradient);

    uint64_t operator[](int level) const { return words_[level]; }

private:
    std::array<uint64_t, 256> words_{};
};

void colourGreys(PixelRun& run, const PackedGradient& gradient);

// The colours that a gradient map has for the luma150 of a run's pixels.
PixelRun mappedByLuma(PixelRun run, const ChannelTables& gradient);

// forEachRun, with the result laid over the source at the host's opacity. Unlike the closing intensity mix, this works
// in place too.
ZVEResult paintAtOpacity(const Band& band, RunFunction paint);

}  // namespace ozve
