/*
 * Builds per-channel tables from stored curves and supplies the texture mapping and band loops
 * that the classic filters share. A filter reads its curves with bgrCurves or rgbaCurves, may
 * weaken them with atStrength, and then works from the finished tables.
 */
#include "filters/looks/multiformat/classic.h"

#include "filters/toolkit/blends.h"

namespace ozve::multiformat {

ChannelTables bgrCurves(const uint8_t* entries) {
    return tabulateChannels([=](Rgb p) { return Rgb{entries[3 * p.r + 2], entries[3 * p.g + 1], entries[3 * p.b]}; });
}

ChannelTables rgbaCurves(const uint8_t* entries) {
    return tabulateChannels([=](Rgb p) { return Rgb{entries[4 * p.r], entries[4 * p.g + 1], entries[4 * p.b + 2]}; });
}

int extrapolatingStrength(const EffectCtx& ctx, int strength) {
    // By here a difference of one level gives black or white, and the mix still fits an int.
    constexpr int kSaturated = 25600;
    return ctx.is(kAnyRgb) ? clampTo(strength, 0, 100) : clampTo(strength, -kSaturated, kSaturated);
}

ChannelTables atStrength(const ChannelTables& curves, int strength) {
    // The mix with the unchanged level is baked into the table, so strength adds no work per
    // pixel.
    return tabulateChannels([&](Rgb pixel) { return perChannel(strengthMix, curves(pixel), pixel, strength); });
}

ZVEResult stretchOverPicture(Sampler& sampler, const Texture& texture, const Band& band) {
    const AxisStretch across{0, band.ctx.srcWidth, 0, texture.width};
    const AxisStretch down{0, band.ctx.srcHeight, 0, texture.height};
    // Clearing the lowest bit makes columns 6 and 7 both read at 6.
    const int sharedColumn = band.ctx.is(kYuyv) ? ~1 : ~0;
    return sampler.map(
        texture, band.rect, [&](int x) { return across.inSteps(x & sharedColumn); },
        [&](int y) { return down.inSteps(y); });
}

ZVEResult toneLuma(const Band& band, const Lut& curve) {
    forEachSampleRun(band, ChromaFrom::FirstPixel, [&](PixelRun& run) {
        run.apply([&](Yuv pixel) { return Yuv{curve[pixel.y], 128, 128}; });
    });
    return ZVE_OK;
}

void forEachChainedPairRun(const Band& band, RunFunction paint) {
    forEachSampleRun(band, ChromaFrom::FirstPixel, [&](PixelRun& run) {
        // The first pass works on a copy because the second one needs the original luma again.
        PixelRun firstRound = run;
        paint(firstRound);
        // Visits the odd columns: from index 1 if run.x is even, from 2 if it is odd. In the odd
        // case index 0 has no predecessor in the run and keeps its chroma.
        for (int second = (run.x & 1) + 1; second < run.count; second += 2) {
            run.channel[1][second] = firstRound.channel[1][second - 1];
            run.channel[2][second] = firstRound.channel[2][second - 1];
        }
        paint(run);
    });
}

}  // namespace ozve::multiformat
