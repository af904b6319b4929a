// Textures placed on the picture at set-up, and the passes that lay them over a run.
#pragma once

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

// Blends a layer into the run in full, by a table of (layer, base).
void blend(PixelRun& run, const PairTable& mode, const Texels& layer);
void blend(PixelRun& run, const PairTable& mode, const PixelRun& layer);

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

// forEachRun, with the result laid over the source at the host's opacity. Unlike the closing intensity mix, this works
// in place too.
ZVEResult paintAtOpacity(const Band& band, RunFunction paint);

}  // namespace ozve
