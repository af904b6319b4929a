/*
 * Blends textures into runs of pixels through tables of ready results, and mixes by the texels'
 * alpha. Both lay methods first find the range of alphas under the run: some uniform runs need
 * only one lookup for each channel, or nothing, and the rest are blended into a copy that is then
 * mixed back. Runs change in place, and pixel i takes the texel at run.x + i. The palette numbers
 * a texture's distinct texels, and placesIn writes those numbers as the int array that
 * PlaceTables::lookUp reads, so both builds have to come first.
 */
#include "filters/toolkit/texel_layers.h"

#include <algorithm>
#include <array>

#include "filters/toolkit/run_lookups.h"

namespace ozve {

namespace {

// normalLayer(top, base, alpha, 1) on one channel. At a whole opacity it is the mix (base * (255 - alpha) + top *
// alpha) / 255, to the nearest with halves down, which 16-bit lanes compute exactly, but for one thing: where that mix
// is a power of two, the float sum may fall a hair short of it, and its +1 then rounds up to one more. Those few
// pixels take the float form.
void layAtAlphaWhole(int16_t* base, const int16_t* top, const uint16_t* alphas, int count) {
    // A separate buffer, because the second pass still needs the untouched base levels.
    int16_t mixed[PixelRun::kCapacity];
    uint16_t near = 0;
    for (int i = 0; i < count; ++i) {
        const uint16_t alpha = alphas[i];
        // The two weights add up to 255, so the sum is at most 255 * 255 = 65025 and fits 16 bits,
        // even after the 127 and the carry below.
        const uint16_t sum = uint16_t(uint16_t(base[i]) * uint16_t(255 - alpha) + uint16_t(top[i]) * alpha);
        const uint16_t rounded = uint16_t(sum + 127);
        // Divides by 255 without a division: a sum of 127 gives (254 + 0 + 1) >> 8 = 0, and 128
        // gives (255 + 0 + 1) >> 8 = 1.
        const uint16_t level = uint16_t((rounded + (rounded >> 8) + 1) >> 8);
        mixed[i] = int16_t(level);
        // Only an exact mix counts, such as 128 over 128, whose sum is 32640 = 128 * 255. The flag
        // is gathered without a branch, and one such pixel sends the run through the second pass.
        near |= uint16_t(uint16_t(level * 255) == sum && (level & (level - 1)) == 0 && level != 0);
    }
    if (near) {
        for (int i = 0; i < count; ++i) {
            const int level = mixed[i];
            if ((level & (level - 1)) == 0 && level != 0)
                mixed[i] = int16_t(normalLayer(top[i], base[i], alphas[i], 1));
        }
    }
    std::copy_n(mixed, count, base);
}

}  // namespace

AlphaRange alphaRange(const Texels& texels, const PixelRun& run) {
    // An empty run leaves these as they are, with least above most.
    int least = 255, most = 0;
    for (int i = 0; i < run.count; ++i) {
        const int alpha = texels[run.x + i].alpha;
        least = std::min(least, alpha);
        most = std::max(most, alpha);
    }
    return {least, most};
}

void blendChannels(PixelRun& run, const PairTable& mode, const Texels& layer) {
    blendChannels(run, mode, mode, mode, layer);
}

void blendChannels(PixelRun& run, const PairTable& red, const PairTable& green, const PairTable& blue,
                   const Texels& layer) {
    const auto blendChannel = [&](const PairTable& mode, int16_t* levels, auto channelOf) {
        for (int i = 0, count = run.count, left = run.x; i < count; ++i) {
            // The texel is the table's first argument and the run's level the second; a mode that
            // isn't symmetric depends on that order.
            levels[i] = int16_t(mode(channelOf(layer[left + i].rgb), levels[i]));
        }
    };
    blendChannel(red, run.channel[0], [](Rgb texel) { return texel.r; });
    blendChannel(green, run.channel[1], [](Rgb texel) { return texel.g; });
    blendChannel(blue, run.channel[2], [](Rgb texel) { return texel.b; });
}

void blendChannels(PixelRun& run, const PairTable& mode, const PixelRun& layer) {
    blendChannels(run, mode, mode, mode, layer);
}

void blendChannels(PixelRun& run, const PairTable& red, const PairTable& green, const PairTable& blue,
                   const PixelRun& layer) {
    const PairTable* modes[] = {&red, &green, &blue};
    for (int c = 0; c < 3; ++c) {
        const PairTable& mode = *modes[c];
        int16_t* levels = run.channel[c];
        // The layer may start left of the run: with run.x 40 and layer.x 32, reading starts at its
        // entry 8. It has to cover the whole run.
        const int16_t* tops = layer.channel[c] + (run.x - layer.x);
        for (int i = 0, count = run.count; i < count; ++i)
            levels[i] = int16_t(mode(tops[i], levels[i]));
    }
}

void blendByMask(PixelRun& run, const PairTable& table, const Texels& mask) {
    blendByMask(run, table, table, table, mask);
}

void blendByMask(PixelRun& run, const PairTable& red, const PairTable& green, const PairTable& blue,
                 const Texels& mask) {
    const PairTable* tables[] = {&red, &green, &blue};
    int masks[PixelRun::kCapacity];
    const int count = run.count;
    for (int i = 0; i < count; ++i)
        masks[i] = mask[run.x + i].rgb.r;
    for (int c = 0; c < 3; ++c) {
        const PairTable& table = *tables[c];
        int16_t* levels = run.channel[c];
        for (int i = 0; i < count; ++i)
            levels[i] = int16_t(table(masks[i], levels[i]));
    }
}

// normalLayer's own steps in its own order, with the cover divided out once for all three channels.
void layAtAlphaAndOpacity(PixelRun& run, const PixelRun& top, const Texels& texels, float opacity) {
    float covers[PixelRun::kCapacity], uncovers[PixelRun::kCapacity];
    const int count = run.count;
    for (int i = 0; i < count; ++i) {
        covers[i] = float(texels[run.x + i].alpha) / 255.0f;
        uncovers[i] = 1 - covers[i];
    }
    const float kept = 1 - opacity;
    for (int c = 0; c < 3; ++c) {
        int16_t* base = run.channel[c];
        // Unlike blendChannels, this applies no offset, so top has to start at the same x as the
        // run.
        const int16_t* layer = top.channel[c];
        for (int i = 0; i < count; ++i) {
            const float b = float(base[i]);
            base[i] = int16_t(roundHalfDown(b * kept + opacity * (uncovers[i] * b + float(layer[i]) * covers[i])));
        }
    }
}

void TexelLayer::lay(PixelRun& run, const Texels& texels) const {
    const AlphaRange alphas = alphaRange(texels, run);
    if (alphas.opaque()) return blendChannels(run, opaque_, texels);
    if (alphas.clear() && clearKeepsBase_) return;
    // The blend overwrites its run, and the mix needs the base as well, so it works on a copy.
    PixelRun top = run;
    blendChannels(top, blend_, texels);
    // The integer mix below holds for an opacity of exactly 1; any other takes the float steps.
    if (opacity_ != 1) return layAtAlphaAndOpacity(run, top, texels, opacity_);
    uint16_t covers[PixelRun::kCapacity];
    for (int i = 0; i < run.count; ++i)
        covers[i] = uint16_t(texels[run.x + i].alpha);
    for (int c = 0; c < 3; ++c)
        layAtAlphaWhole(run.channel[c], top.channel[c], covers, run.count);
}

bool keepsBaseWhenClear(int (*layer)(int top, int base, int alpha, float opacity), float opacity) {
    for (int base = 0; base < 256; ++base) {
        // The top is 0 in every try, so the answer holds for other tops only if the layer ignores
        // them at alpha 0.
        if (layer(0, base, 0, opacity) != base) return false;
    }
    return true;
}

void AlphaBlend::blendEach(PixelRun& run, const std::array<PairTable, 3>& tables, const Texels& texels) const {
    if (tableChannels_ == 1) return blendChannels(run, tables[0], texels);
    blendChannels(run, tables[0], tables[1], tables[2], texels);
}

void AlphaBlend::lay(PixelRun& run, const Texels& texels) const {
    const AlphaRange alphas = alphaRange(texels, run);
    if (alphas.clear()) {
        if (folds_) lookUp(run, clear_);
        return;
    }
    if (alphas.opaque()) {
        if (!folds_) return blendChannels(run, blend_, texels);
        return blendEach(run, opaque_, texels);
    }
    // One texel with another alpha sends the whole run down the longer path.
    if (alphas.least == alpha_ && alphas.most == alpha_) return blendEach(run, atAlpha_, texels);
    // Has to precede the copy, so that the blend and the mix both start from the looked-up levels;
    // after_ then follows the mix.
    if (folds_) lookUp(run, before_);
    PixelRun top = run;
    blendChannels(top, blend_, texels);
    layByAlpha(run, top, texels);
    if (folds_) lookUp(run, after_);
}

int AlphaBlend::commonestAlpha(const Texture& texture) {
    if (texture.bytesPerTexel != 4) return 255;
    std::array<int, 256> counts{};
    for (int y = 0; y < texture.height; ++y) {
        const uint8_t* texel = texture.row(y);
        for (int x = 0; x < texture.width; ++x)
            ++counts[texel[4 * x + 3]];
    }
    // Among equal counts the lowest alpha wins, as max_element returns the first.
    return int(std::ranges::max_element(counts) - counts.begin());
}

ZVEResult PlaceTables::build(int places, FunctionRef<void(PixelRun&, int place)> steps) {
    ZVE_TRY(tables_.allocate(places, 3));
    for (int place = 0; place < places; ++place) {
        // Made afresh for each place, since the steps overwrite it. One run of greys serves all
        // three channels, so each channel's result may depend only on its own level.
        PixelRun levels(0, 0, 256);
        for (int level = 0; level < 256; ++level)
            levels.set(level, grey(level));
        steps(levels, place);
        for (int c = 0; c < 3; ++c) {
            Lut& table = tables_[3 * place + c];
            std::ranges::copy(levels.channel[c], table.entries.begin());
        }
    }
    return ZVE_OK;
}

void PlaceTables::lookUp(PixelRun& run, const int* places) const {
    for (int c = 0; c < 3; ++c) {
        int16_t* levels = run.channel[c];
        const Lut* tables = tables_.data() + c;
        // With tables already moved on by c, place 2 in blue reads table 3 * 2 + 2 = 8. Places are
        // not checked against the number built.
        for (int i = 0, count = run.count; i < count; ++i)
            levels[i] = int16_t(tables[3 * places[i]][levels[i]]);
    }
}

ZVEResult TexturePalette::build(const Texture& texture) {
    count_ = 0;
    places_.reset();
    // An open hash of the texels found so far, by their place plus one.
    constexpr int kSlots = 4 * kMostTexels;
    std::array<uint16_t, kSlots> slots{};
    int found = 0;
    const auto placeOf = [&](uint32_t word) {
        // The shift leaves 11 bits, 0 to 2047, which kSlots has to cover. At most a quarter of the
        // slots fill up, so the probing ends.
        for (uint32_t slot = word * 2654435761u >> 21;; slot = (slot + 1) % kSlots) {
            if (slots[slot] == 0) {
                if (found == kMostTexels) return -1;
                texels_[found] = word;
                // Stores the place plus one, as 0 marks an empty slot; the comparison below then
                // matches at once.
                slots[slot] = uint16_t(++found);
            }
            if (texels_[slots[slot] - 1] == word) return slots[slot] - 1;
        }
    };
    ZVE_TRY(places_.allocate(texture.width, texture.height));
    for (int y = 0; y < texture.height; ++y) {
        for (int x = 0; x < texture.width; ++x) {
            const Texel texel = texture.at(x, y);
            const int place = placeOf(uint32_t(texel.rgb.r | texel.rgb.g << 8 | texel.rgb.b << 16 | texel.alpha << 24));
            if (place < 0) {
                // Too many distinct texels is no error: the result is ZVE_OK with a count of 0 and
                // no places.
                places_.reset();
                return ZVE_OK;
            }
            places_[size_t(y) * size_t(texture.width) + size_t(x)] = uint32_t(place);
        }
    }
    count_ = found;
    width_ = texture.width;
    height_ = texture.height;
    return ZVE_OK;
}

Texture TexturePalette::places() const {
    // Presents each 32-bit place as a four-byte texel, its low byte first on a little-endian
    // machine. The pointer is into places_, which the next build resets.
    return {reinterpret_cast<const uint8_t*>(places_.data()), width_, height_, 4 * width_, 4};
}

void TexturePalette::placesIn(const PixelRun& run, const Texels& texels, int* places) {
    for (int i = 0, count = run.count, left = run.x; i < count; ++i) {
        const Rgb place = texels[left + i].rgb;
        // Place 300 arrives as red 44 and green 1: 44 + 256. The texels have to be unblended ones
        // from places(), as a mix of two numbers means nothing.
        places[i] = place.r | place.g << 8;
    }
}

}  // namespace ozve
