// Textures laid by their texels' alpha, quickly. Most textures are opaque or clear over most runs, and there the alpha
// mix drops out: on an opaque run the blend and the mix come down to one PairTable of (texel, base), built at set-up
// from the same layer function, so that it gives the same bytes; a clear run keeps its pixels. Elsewhere the general
// form runs, a channel at a time so that it vectorises.
#pragma once

#include "filters/toolkit/layers.h"

namespace ozve {

// The least and the greatest alpha of the texels under a run.
struct AlphaRange {
    int least, most;

    bool opaque() const { return least == 255; }
    bool clear() const { return most == 0; }
};

AlphaRange alphaRange(const Texels& texels, const PixelRun& run);

// blend(run, mode, layer), a channel at a time: quicker, as run_lookups.h says. With three tables each channel has its
// own, red(layer, base) and so on, so that a curve after the blend can fold into it.
void blendChannels(PixelRun& run, const PairTable& mode, const Texels& layer);
void blendChannels(PixelRun& run, const PairTable& red, const PairTable& green, const PairTable& blue,
                   const Texels& layer);
void blendChannels(PixelRun& run, const PairTable& mode, const PixelRun& layer);
void blendChannels(PixelRun& run, const PairTable& red, const PairTable& green, const PairTable& blue,
                   const PixelRun& layer);

// table(mask, level) on each channel, the mask being the texels' red: a lookup and layByMask folded into one table.
void blendByMask(PixelRun& run, const PairTable& table, const Texels& mask);
void blendByMask(PixelRun& run, const PairTable& red, const PairTable& green, const PairTable& blue,
                 const Texels& mask);

// Whether one of the single-precision layers, with an alpha of 0, gives back every base as it was. The top drops out
// of them there, so that is checked for each level of the base.
bool keepsBaseWhenClear(int (*layer)(int top, int base, int alpha, float opacity), float opacity);

// normalLayer(top, base, alpha, opacity) on each channel, with the texels' alpha: what blendAtOpacity ends with.
void layAtAlphaAndOpacity(PixelRun& run, const PixelRun& top, const Texels& texels, float opacity);

// blendAtOpacity, with its blend and opacity fixed at set-up: normalLayer(blend(texel, base), base, alpha, opacity).
class TexelLayer {
public:
    template <class Blend>
    void build(Blend blend, float opacity) {
        opacity_ = opacity;
        blend_.fill(blend);
        opaque_.fill([&](int top, int base) { return normalLayer(blend_(top, base), base, 255, opacity); });
        clearKeepsBase_ = keepsBaseWhenClear(normalLayer, opacity);
    }

    void lay(PixelRun& run, const Texels& texels) const;

private:
    PairTable blend_, opaque_;
    float opacity_ = 1;
    bool clearKeepsBase_ = false;
};

// layByAlpha(run, blended(run, blend, texels), texels). alphaLayer255 divides exactly, so that where a run's texels
// share one alpha the mix folds into the blend's table: 255 takes the blend, 0 keeps the pixels, and the texture's
// commonest alpha has a table of its own. Tables on each channel of the base before it, and on the result after it,
// fold into those tables too, as ChannelBlend's do.
class AlphaBlend {
public:
    template <class Blend>
    void build(Blend blend, const Texture& texture, const ChannelTables& before = ChannelTables::all(kIdentity),
               const ChannelTables& after = ChannelTables::all(kIdentity)) {
        alpha_ = commonestAlpha(texture);
        blend_.fill(blend);
        before_ = before;
        after_ = after;
        const ChannelTables identity = ChannelTables::all(kIdentity);
        folds_ = !(before == identity && after == identity);
        clear_ = before.then(after);
        const bool alike = before.r == before.g && before.r == before.b && after.r == after.g && after.r == after.b;
        tableChannels_ = alike ? 1 : 3;
        const Lut* const befores[] = {&before.r, &before.g, &before.b};
        const Lut* const afters[] = {&after.r, &after.g, &after.b};
        for (int c = 0; c < tableChannels_; ++c) {
            const Lut &first = *befores[c], &last = *afters[c];
            if (folds_) opaque_[c].fill([&](int top, int base) { return last[blend_(top, first[base])]; });
            atAlpha_[c].fill([&](int top, int base) {
                const int level = first[base];
                return last[alphaLayer255(blend_(top, level), level, alpha_)];
            });
        }
    }

    void lay(PixelRun& run, const Texels& texels) const;

private:
    static int commonestAlpha(const Texture& texture);

    // The same table for every channel, or one for each.
    void blendEach(PixelRun& run, const std::array<PairTable, 3>& tables, const Texels& texels) const;

    PairTable blend_;
    std::array<PairTable, 3> opaque_, atAlpha_;  // opaque_ is blend_ where nothing folds
    ChannelTables before_, after_, clear_;
    int alpha_ = 255, tableChannels_ = 1;
    bool folds_ = false;
};

// Steps that take a pixel through a layer drawn from a short strip of texels, each pixel naming its place in the strip,
// and in which no channel depends on another: tabulated for each place and each level, so that they cost one lookup a
// channel.
class PlaceTables {
public:
    // `steps` is given a run that holds every level in grey, and the place whose texel lies under all of it.
    ZVEResult build(int places, FunctionRef<void(PixelRun&, int place)> steps);

    // Each pixel as the steps would leave it, at its place.
    void lookUp(PixelRun& run, const int* places) const;

private:
    Buffer<Lut> tables_;  // a channel's table at each place
};

// The distinct texels of a texture, where it has few, and the texture again with each texel replaced by its place
// among them: a strip and the places in it, for PlaceTables.
class TexturePalette {
public:
    static constexpr int kMostTexels = 512;

    // With more distinct texels than that, the palette stays empty.
    ZVEResult build(const Texture& texture);

    bool empty() const { return count_ == 0; }
    int size() const { return count_; }

    // A texture of one texel, this place's, to lay over a whole run.
    Texture texel(int place) const { return {reinterpret_cast<const uint8_t*>(&texels_[place]), 1, 1, 4, 4}; }

    // A texture of the same size as the one it was built from, in which each texel holds its place.
    Texture places() const;

    // The places under a run, from the places' texels.
    static void placesIn(const PixelRun& run, const Texels& texels, int* places);

private:
    std::array<uint32_t, kMostTexels> texels_{};
    Buffer<uint32_t> places_;
    int count_ = 0, width_ = 0, height_ = 0;
};

}  // namespace ozve
