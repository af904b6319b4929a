#include "filters/toolkit/stages/soft_light.h"

#include "filters/toolkit/blends.h"
#include "filters/toolkit/stages/lanes.h"

namespace ozve {
namespace {

// As blends.h has them, in 16-bit lanes: every sum fits 16 bits unsigned.
Lanes alphaLayer255(Lanes top, Lanes base, Lanes alpha) {
    return over255(wrappingSum(wrappingProduct(top, alpha), wrappingProduct(base, 255 - alpha)));
}

Lanes percentMixRounded(Lanes top, Lanes base, int percent) {
    return over100(top * splat(percent) + base * splat(100 - percent) + 50);
}

}  // namespace

void SoftLightLayer::build() { softLight_.fill(softLightInteger); }

PixelRun SoftLightLayer::lit(const PixelRun& run, const Texels& layer, LaneRow& alphas) const {
    PixelRun result(run.x, run.y, run.count);
    for (int i = 0; i < run.count; ++i) {
        const Texel texel = layer[run.x + i];
        result.set(i, perChannel(softLight_, texel.rgb, run.at(i)));
        alphas.values[i] = int16_t(texel.alpha);
    }
    // The lanes past the run are mixed too, and must not hold what the stack held.
    for (int i = run.count; i % kLanes != 0; ++i) {
        alphas.values[i] = 0;
    }
    return result;
}

namespace {

// Mixes the lit layer into the run, by mix(lit, base, alpha) on each channel, eight pixels at a time.
template <class Mix>
void mixLit(PixelRun& run, PixelRun& top, const LaneRow& alphas, Mix mix) {
    const LaneRun pixels(run), tops(top);
    pixels.forEach([&](int i) {
        const LanePixels p = pixels.at(i), t = tops.at(i);
        const Lanes alpha = alphas.at(i);
        pixels.set(i, {mix(t.r, p.r, alpha), mix(t.g, p.g, alpha), mix(t.b, p.b, alpha)});
    });
}

}  // namespace

void SoftLightLayer::lay(PixelRun& run, const Texels& layer) const {
    LaneRow alphas;
    PixelRun top = lit(run, layer, alphas);
    mixLit(run, top, alphas, [](Lanes lit, Lanes base, Lanes alpha) { return alphaLayer255(lit, base, alpha); });
}

void SoftLightLayer::lay(PixelRun& run, const Texels& layer, int percent) const {
    LaneRow alphas;
    PixelRun top = lit(run, layer, alphas);
    mixLit(run, top, alphas, [percent](Lanes lit, Lanes base, Lanes alpha) {
        return percentMixRounded(alphaLayer255(lit, base, alpha), base, percent);
    });
}

}  // namespace ozve
