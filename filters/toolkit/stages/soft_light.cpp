#include "filters/toolkit/stages/soft_light.h"

#include "filters/toolkit/blends.h"

namespace ozve {

void SoftLightLayer::build() { softLight_.fill(softLightInteger); }

PixelRun SoftLightLayer::lit(const PixelRun& run, const Texels& layer) const {
    PixelRun result(run.x, run.y, run.count);
    for (int i = 0; i < run.count; ++i) {
        result.set(i, perChannel(softLight_, layer[run.x + i].rgb, run.at(i)));
    }
    return result;
}

void SoftLightLayer::lay(PixelRun& run, const Texels& layer) const {
    const PixelRun top = lit(run, layer);
    run.apply([&](Rgb pixel, int x) { return perChannel(alphaLayer255, top[x], pixel, layer[x].alpha); });
}

void SoftLightLayer::lay(PixelRun& run, const Texels& layer, int percent) const {
    const PixelRun top = lit(run, layer);
    run.apply([&](Rgb pixel, int x) {
        const Rgb layered = perChannel(alphaLayer255, top[x], pixel, layer[x].alpha);
        return perChannel(percentMixRounded, layered, pixel, percent);
    });
}

}  // namespace ozve
