/*
 * Lays colours over a run of pixels, by luma, by opacity or by a texture's alpha, and fetches
 * source pixels from further right. The work buffers are arrays of PixelRun::kCapacity, which a
 * run's count must not exceed.
 */
#include "filters/looks/softlight/layers.h"

#include "filters/toolkit/colour_space.h"

namespace ozve::softlight {

PixelRun sourceToTheRight(const Band& band, const PixelRun& run, int shift) {
    // With the edge at 100, a run of 8 from column 90 shifted by 5 gets 100 - 90 - 5 = 5 pixels,
    // columns 95 to 99. Past the edge the count clamps to 0 and nothing is read.
    PixelRun shifted(run.x + shift, run.y, clampTo(band.rect.right - run.x - shift, 0, run.count));
    if (shifted.count > 0) readRun(band.ctx, band.src, shifted);
    return shifted;
}

void layByLuma(PixelRun& run, const LumaTables& tables) {
    // All lumas are taken before any level is written. Otherwise the new red would alter the luma
    // that green and blue are looked up by.
    int lumas[PixelRun::kCapacity];
    for (int i = 0; i < run.count; ++i)
        lumas[i] = luma150(run.at(i));
    for (int c = 0; c < 3; ++c) {
        int16_t* levels = run.channel[c];
        for (int i = 0; i < run.count; ++i)
            levels[i] = int16_t(tables[c](lumas[i], levels[i]));
    }
}

// At full opacity the mix is top * 1 + base * 0, which is the top exactly.
void mixAtOpacity(PixelRun& run, const PixelRun& top, float opacity) {
    if (opacity == 1) {
        run.apply([&](Rgb, int x) { return clampBytes(top[x]); });
        return;
    }
    const auto mix = [opacity](int upper, int base) { return toByte(opacityMix(upper, base, opacity)); };
    run.apply([&](Rgb pixel, int x) { return perChannel(mix, top[x], pixel); });
}

bool TintLayer::oneColour(const Texture& texture, Rgb& colour) {
    // An empty texture has no first texel to compare with, so it is left to the general layer.
    if (texture.width < 1 || texture.height < 1) return false;
    colour = texture.at(0, 0).rgb;
    for (int y = 0; y < texture.height; ++y) {
        for (int x = 0; x < texture.width; ++x) {
            // Only the colour is compared; the alphas may differ, since they index the tables.
            if (!(texture.at(x, y).rgb == colour)) return false;
        }
    }
    return true;
}

void TintLayer::lay(PixelRun& run, const Texels& texels) const {
    if (!tinted_) return general_.lay(run, texels);
    const AlphaRange range = alphaRange(texels, run);
    if (range.clear() && clearKeepsBase_) return;
    int alphas[PixelRun::kCapacity];
    const int count = run.count;
    // Texels are addressed by the picture's column, the run's own arrays from 0, hence the run.x.
    for (int i = 0; i < count; ++i)
        alphas[i] = texels[run.x + i].alpha;
    for (int c = 0; c < 3; ++c) {
        const PairTable& table = byAlpha_[c];
        int16_t* levels = run.channel[c];
        for (int i = 0; i < count; ++i)
            levels[i] = int16_t(table(alphas[i], levels[i]));
    }
}

}  // namespace ozve::softlight
