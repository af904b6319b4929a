#include "effects/setup/tables/spline.h"
#include "filters/looks/tone/family.h"
#include "filters/toolkit/look.h"

namespace ozve::tone {
namespace {

// Where two channels tie, the step between them is 0 and its weight does not matter.
constexpr int chalkGrey(Rgb p) {
    const int high = largest(p), low = smallest(p), mid = middle(p);
    const float primary = p.b == high ? 0.2f : 0.4f;
    const float secondary = p.g == low ? 0.8f : 0.6f;
    return int(float(mid - low) * secondary + float(high - mid) * primary + float(low));
}

// Black and white with hard contrast, like chalk on slate.
struct ChalkBoard {
    Lut contrast;

    ZVEResult prepare(const EffectCtx&) {
        contrast = spline({{0, 0}, {68, 48}, {124, 118}, {175, 199}, {255, 255}});
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply([](Rgb pixel) { return grey(chalkGrey(pixel)); });
        run.apply([&](Rgb pixel) { return grey(contrast[pixel.r]); });
    }
};

}  // namespace

constexpr Effect kChalkBoard = lookRow<ChalkBoard>(ZVE_EFFECT_ChalkBoard, ChalkBoard_RGB);

}  // namespace ozve::tone

uint32_t ApplyBlackAndWhiteForChalkBoard(uint32_t red, uint32_t green, uint32_t blue) {
    return uint32_t(ozve::tone::chalkGrey({uint8_t(red), uint8_t(green), uint8_t(blue)}));
}

ZVE_DEFINE_FILTER(ChalkBoard_RGB, tone::ChalkBoard)
