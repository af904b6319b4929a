#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"
#include "filters/toolkit/stages/saturation.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

// How far a hue is into the range `from` .. `to`, up to the 30 degrees over which an adjustment sets in.
constexpr int depthIn(int hue, int from, int to) { return clampTo(std::min(hue - from, to - hue), 0, 30); }

struct HueChange {
    int16_t saturation;  // in 1024ths
    int16_t degrees;
};

constexpr auto kByHue = [] {
    std::array<HueChange, 360> changes{};
    for (int hue = 0; hue < 360; ++hue) {
        const int yellow = depthIn(hue, 15, 105), green = depthIn(hue, 75, 165);
        changes[hue] = {int16_t(hueRamp(-10, green)), int16_t(-5 * yellow / 30 + -5 * green / 30)};
    }
    return changes;
}();

Rgb muteGreens(Rgb pixel) { return scaleSaturation(pixel, kByHue[hueInDegrees(pixel)].saturation); }

Rgb warmYellowsAndGreens(Rgb pixel) {
    const int hue = hueInDegrees(pixel);
    const int turn = kByHue[hue].degrees;
    return turn == 0 ? pixel : atHue(pixel, hue + turn);
}

// A cool, light grade under a soft glow, with muted greens.
struct A04 {
    static constexpr bool kEndsWithIntensityMix = true;

    ChannelTables cool, finish;
    Lut lift;

    ZVEResult prepare(EffectCtx& ctx) {
        cool = BuildLevelsRangeTables({0, -40, -20}, {0, -5, 0}, {5, 25, -10}, Balance::Relative).composed();
        lift = spline({{0, 0}, {93, 105}, {123, 141}, {158, 170}, {255, 255}});
        finish = BuildLevelsRangeTables({}, {2, 3, 0}, {}, Balance::Absolute).composed();
        return ctx.resources.decode({embedded::A04Texture});
    }

    ZVEResult process(const Band& band) const {
        Sampler glow;
        ZVE_TRY(glow.stretch(band.ctx.resources[0], band, {.overRectangle = true}));
        forEachRun(band, [&](PixelRun& run) {
            run.apply(cool);
            layTexture(run, glow, [](int top, int base, int alpha) {
                return alphaLayer255(overlay255(top, base), base, over100(70 * alpha));
            });
            run.apply(lift);
            run.apply([](Rgb pixel) { return muteGreens(pixel); });
            run.apply([](Rgb pixel) { return warmYellowsAndGreens(pixel); });
            run.apply(finish);
            run.apply([](Rgb pixel) { return scaleSaturation(pixel, -51); });
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kA04 = lookRow<A04>(ZVE_EFFECT_A04, A04_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(A04_RGB, layered::A04)
