/*
 * Combines a run, which serves as the base, with a layer that is a texture, another run or a
 * gradient map. Layers are indexed by image column, so they must cover the same columns as the
 * run. Functions that return a PixelRun take theirs by value and leave the caller's untouched;
 * this is how a blended copy and its original can both be at hand for the opacity mixes.
 */
#include "filters/toolkit/layers.h"

#include <utility>

#include "filters/toolkit/blends.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/look.h"

namespace ozve {

ZVEResult place(Sampler& sampler, EffectCtx& ctx, int slot, const Stretch& how) {
    // The band spans ctx.bounds(), not the rectangle of one call, so that the texture's position
    // does not depend on how the picture is divided into calls.
    return sampler.stretch(ctx.resources[slot], Band{ctx, ctx.bounds()}, how);
}

void fillOpaque(PairTable& table, int (*layer)(int top, int base, int alpha, float opacity), float opacity) {
    // The opacity is baked into the entries, so a change of opacity means filling the table again.
    table.fill([=](int top, int base) { return layer(top, base, 255, opacity); });
}

void blend(PixelRun& run, const PairTable& mode, const Texels& layer) {
    run.apply([&](Rgb pixel, int x) { return perChannel(mode, layer[x].rgb, pixel); });
}

void blend(PixelRun& run, const PairTable& mode, const PixelRun& layer) {
    run.apply([&](Rgb pixel, int x) { return perChannel(mode, layer[x], pixel); });
}

void blend(PixelRun& run, const ChannelBlend& mode, const Texels& layer) {
    run.apply([&](Rgb pixel, int x) { return mode(layer[x].rgb, pixel); });
}

PixelRun blended(PixelRun run, const PairTable& mode, const Texels& layer) {
    blend(run, mode, layer);
    return run;
}

void blendAtOpacity(PixelRun& run, const PairTable& mode, const Texels& layer, float opacity) {
    // The full blend goes into a copy, because the mix below still needs the unblended pixel as
    // its base.
    const PixelRun top = blended(run, mode, layer);
    run.apply([&](Rgb pixel, int x) { return perChannel(normalLayer, top[x], pixel, layer[x].alpha, opacity); });
}

void layByAlpha(PixelRun& run, const PixelRun& top, const Texels& texels) {
    run.apply([&](Rgb pixel, int x) { return perChannel(alphaLayer255, top[x], pixel, texels[x].alpha); });
}

void layByMask(PixelRun& run, const PixelRun& top, const Texels& mask) {
    // Only the mask's red is read; its green, blue and alpha have no effect.
    run.apply([&](Rgb pixel, int x) { return perChannel(alphaLayer255, top[x], pixel, mask[x].rgb.r); });
}

void layAtOpacity(PixelRun& run, const PixelRun& top, float opacity) {
    // An alpha of 255 makes the top opaque, which leaves the opacity alone to decide the mix.
    run.apply([&](Rgb pixel, int x) { return perChannel(normalLayer, top[x], pixel, 255, opacity); });
}

// A channel at a time, red last, since all three are looked up by it.
void colourGreys(PixelRun& run, const ChannelTables& gradient) {
    const int16_t* const levels = run.channel[0];
    for (const auto& [channel, table] : {std::pair{1, &gradient.g}, {2, &gradient.b}, {0, &gradient.r}}) {
        int16_t* const colours = run.channel[channel];
        for (int i = 0, count = run.count; i < count; ++i) {
            colours[i] = int16_t((*table)[levels[i]]);
        }
    }
}

// Red takes bits 0 to 15, green 16 to 31 and blue 32 to 47, so (255, 128, 0) becomes 0x8000FF.
// Levels must not be negative: sign extension would fill the fields above.
void PackedGradient::pack(const ChannelTables& gradient) {
    for (int level = 0; level < 256; ++level) {
        const Rgb colour = gradient[level];
        words_[level] = uint64_t(colour.r) | uint64_t(colour.g) << 16 | uint64_t(colour.b) << 32;
    }
}

void colourGreys(PixelRun& run, const PackedGradient& gradient) {
    int16_t *reds = run.channel[0], *greens = run.channel[1], *blues = run.channel[2];
    for (int i = 0, count = run.count; i < count; ++i) {
        // The whole entry is fetched before red, which is also the index, is overwritten.
        const uint64_t colour = gradient[reds[i]];
        reds[i] = int16_t(colour & 0xFFFF);
        greens[i] = int16_t(colour >> 16 & 0xFFFF);
        blues[i] = int16_t(colour >> 32);
    }
}

// colourGreys reads the red channel alone.
PixelRun mappedByLuma(PixelRun run, const ChannelTables& gradient) {
    for (int i = 0, count = run.count; i < count; ++i) {
        // Luma replaces red only. Green and blue keep their old values until colourGreys
        // overwrites them.
        run.channel[0][i] = int16_t(luma150(run.at(i)));
    }
    colourGreys(run, gradient);
    return run;
}

ZVEResult paintAtOpacity(const Band& band, RunFunction paint) {
    const float opacity = opacityOf(band.ctx);
    forEachRun(band, [&](PixelRun& run) {
        // At exactly 100 percent the copy and the mix are saved.
        if (opacity == 1) return paint(run);
        // `after` paints a copy, so the run still holds the source pixels as the base. They come
        // from the run and not from the source rows, which may be the destination too.
        layAtOpacity(run, after(run, paint), opacity);
    });
    return ZVE_OK;
}

}  // namespace ozve
