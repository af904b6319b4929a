#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "filters/toolkit/texel_layers.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// Black and white, printed out of register in red and cyan, under trails of coloured light.
struct ColorFullLightSteaks84 {
    static constexpr Rgb kRed{255, 0, 54}, kCyan{0, 255, 222};
    enum { kTrails, kHaze };

    int cyanShift, uninkedMargin, lightShift;  // in columns
    PairTable softLightAndCurve;
    SelectiveColour shadows;
    float opacity;
    Sampler trails, haze;

    ZVEResult prepare(EffectCtx& ctx) {
        cyanShift = toInt(ctx.srcWidth * 0.01);
        uninkedMargin = toInt(0.5 + ctx.srcWidth * 0.0083);
        lightShift = toInt(0.5 + ctx.srcWidth * 0.0033);
        const Lut curve = spline({{0, 31}, {72, 61}, {204, 220}, {255, 255}});
        softLightAndCurve.fill([&](int top, int base) { return curve[softLightFloat(top, base)]; });
        shadows.build({.blacks = {-6, -11, 4, -6}}, SelectiveColour::Form::Adjustment);
        opacity = std::min(opacityOf(ctx), 1.0f);

        ZVE_TRY(ctx.resources.decode({embedded::ColorFullLightStreaks84Data1, embedded::ColorFullLightStreaks84Data2}));
        ZVE_TRY(place(trails, ctx, kTrails));
        return place(haze, ctx, kHaze);
    }

    // The grey in red ink, times the grey from further left in cyan.
    void overprint(const Band& band, PixelRun& greys) const {
        PixelRun left(greys.x - cyanShift, greys.y, greys.count);
        readRun(band.ctx, band.src, left);
        left.apply(kUsualGrey);
        greys.apply([&](Rgb own, int x) {
            const int shifted = left[x - cyanShift].r;
            const Rgb cyan = perChannel(screen256, kCyan, x > cyanShift ? shifted : own.r);
            const bool isInked = x > std::min(cyanShift, uninkedMargin);
            return perChannel(multiply256, perChannel(screen256, kRed, own), isInked ? cyan : own);
        });
    }

    // The greys from further right; beyond the rectangle, the run's own.
    PixelRun lightFor(const Band& band, const PixelRun& greys) const {
        const PixelRun right = after(sourceToTheRight(band, greys, lightShift), kUsualGrey);
        PixelRun light = greys;
        for (int i = 0; i < right.count; ++i) {
            light.set(i, right.at(i));
        }
        return light;
    }

    void addLights(PixelRun& run) const {
        const auto alphaOf = [this](Texel texel) { return toByte(opacity * float(texel.alpha)); };
        const Texels mist = haze.under(run), light = trails.under(run);
        run.apply([&](Rgb pixel, int x) { return perChannel(alphaLayer256, mist[x].rgb, pixel, alphaOf(mist[x])); });
        run.apply([&](Rgb pixel, int x) {
            return perChannel(alphaLayer256, clampBytes(pixel + light[x].rgb), pixel, alphaOf(light[x]));
        });
    }

    ZVEResult process(const Band& band) const {
        forEachRun(band, [&](PixelRun& run) {
            run.apply(kUsualGrey);
            const PixelRun light = lightFor(band, run);
            overprint(band, run);
            blendChannels(run, softLightAndCurve, light);
            run.apply(shadows);
            addLights(run);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kColorFullLightSteaks84 = lookRow<ColorFullLightSteaks84>(
    ZVE_EFFECT_ColorFullLightSteaks84, ColorFullLightSteaks84_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(ColorFullLightSteaks84_RGB, softlight::ColorFullLightSteaks84)
