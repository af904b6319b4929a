// Two more ways between full-range YUV and RGB, which round differently from the toolkit's.
#pragma once

#include "filters/toolkit/frames.h"

namespace ozve::point {

// Each chroma term is rounded down on its own. The samples Y, U, V are in the places of R, G, B, as in a run.
template <int kShift, int kRedV, int kGreenU, int kGreenV, int kBlueU>
constexpr Rgb addChromaTerms(Rgb samples) {
    const int u = samples.g - 128, v = samples.b - 128;
    return clampBytes(grey(samples.r) +
                      Rgb{kRedV * v >> kShift, -((kGreenU * u + kGreenV * v) >> kShift), kBlueU * u >> kShift});
}

struct YuvQ10 {
    static constexpr Rgb toRgb(Rgb samples) { return addChromaTerms<10, 1436, 352, 731, 1815>(samples); }

    static constexpr Rgb toSamples(Rgb p) {
        return clampBytes({(306 * p.r + 601 * p.g + 117 * p.b) >> 10, 128 - ((173 * p.r + 339 * p.g - 512 * p.b) >> 10),
                           128 + ((512 * p.r - 429 * p.g - 83 * p.b) >> 10)});
    }
};

// Its sums fit 16 bits, and saying so doubles the pixels in a vector.
struct YuvQ8 {
    static constexpr Rgb toRgb(Rgb samples) { return addChromaTerms<8, 359, 88, 183, 454>(samples); }

    static constexpr int luma(Rgb p) { return uint16_t(77 * p.r + 150 * p.g + 29 * p.b) >> 8; }

    static constexpr Rgb toSamples(Rgb p) {
        return clampBytes({luma(p), 128 - (int16_t(43 * p.r + 85 * p.g - 128 * p.b) >> 8),
                           128 + (int16_t(128 * p.r - 107 * p.g - 21 * p.b) >> 8)});
    }
};

// Runs paint() while `run`, which holds the image's own samples, is RGB.
template <class Conversion, class Paint>
void paintAsRgb(const EffectCtx& ctx, PixelRun& run, Paint&& paint) {
    const bool isYuv = !ctx.is(kAnyRgb);
    if (isYuv) run.apply([](Rgb samples) { return Conversion::toRgb(samples); });
    paint();
    if (isYuv) run.apply([](Rgb p) { return Conversion::toSamples(p); });
}

// forEachRun, by one of these conversions.
template <class Conversion>
ZVEResult forEachRunVia(const Band& band, RunFunction paint) {
    forEachSampleRun(band, ChromaFrom::FirstPixel,
                     [&](PixelRun& run) { paintAsRgb<Conversion>(band.ctx, run, [&] { paint(run); }); });
    return ZVE_OK;
}

}  // namespace ozve::point
